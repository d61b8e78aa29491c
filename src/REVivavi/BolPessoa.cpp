/*
 * Holds the bank, account, person and Cedente data of a slip, with copying and comparison. Each
 * level hands its plain fields to a Dados base and its nested objects to their own Assign and ==,
 * so a nested member added here must go into both methods of its class.
 */
#include "REVivavi/BolPessoa.h"

#include <algorithm>

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolFormatacao.h"

namespace revivavi {

// Stores either an empty text or three characters: "1" becomes "001", "12345" keeps "345", and an
// empty code or "000" ends up empty.
void TBolBanco::setCodigo(const QString& codigo) {
    // The stored code is in its final form already; a remittance run sets the same bank title after title.
    if (codigo == codigo_) return;
    // Three digits would come out of FormatarCampo unchanged, so that call is skipped for them.
    const bool jaFormatado = codigo.size() == 3 && std::all_of(codigo.begin(), codigo.end(), [](QChar c) {
                                 return c >= u'0' && c <= u'9';
                             });
    const QString formatted = jaFormatado ? codigo : FormatarCampo(codigo, 3, false, u'0');
    codigo_ = formatted == QStringLiteral("000") ? QString() : formatted;
}

QString TBolBanco::Digito() const {
    // "237" gives remainder 9 and so "2". A letter in the code survives setCodigo but raises
    // EConvertError here.
    return codigo_.isEmpty() ? QString() : CalcularModulo11(codigo_, PesoMaximo::Ate9, Modulo11::Digito);
}

QString TBolBanco::Nome() const {
    // The name is not stored but looked up from the current code on each call.
    return PluginDoCodigo(codigo_, QStringLiteral("O banco %1 não está disponível")).GetNomeBanco();
}

TBolContaBancaria::TBolContaBancaria() = default;
TBolContaBancaria::~TBolContaBancaria() = default;

void TBolContaBancaria::Assign(const TBolContaBancaria& AContaBancaria) {
    if (&AContaBancaria == this) return;
    banco_.Assign(AContaBancaria.banco_);
    DadosContaBancaria::operator=(AContaBancaria);
}

bool TBolContaBancaria::operator==(const TBolContaBancaria& outra) const {
    return DadosContaBancaria::operator==(outra) && banco_ == outra.banco_;
}

TBolPessoa::TBolPessoa() = default;
TBolPessoa::~TBolPessoa() = default;

void TBolPessoa::Assign(const TBolPessoa& APessoa) {
    if (&APessoa == this) return;
    DadosPessoa::operator=(APessoa);
    // The lambda makes the copy go through Assign of the nested class.
    endereco_.CopiarDe(APessoa.endereco_, [](TBolEndereco& a, const TBolEndereco& b) { a.Assign(b); });
    contaBancaria_.CopiarDe(APessoa.contaBancaria_,
                            [](TBolContaBancaria& a, const TBolContaBancaria& b) { a.Assign(b); });
}

bool TBolPessoa::operator==(const TBolPessoa& outra) const {
    // Plain fields are compared first; a difference there skips the nested objects.
    return DadosPessoa::operator==(outra) && endereco_ == outra.endereco_ &&
           contaBancaria_ == outra.contaBancaria_;
}

void TBolCedente::Assign(const TBolCedente& ACedente) {
    if (&ACedente == this) return;
    // The person part and the DadosCedente fields are separate bases, so each needs its own copy
    // step.
    TBolPessoa::Assign(ACedente);
    DadosCedente::operator=(ACedente);
}

bool TBolCedente::operator==(const TBolCedente& outro) const {
    return TBolPessoa::operator==(outro) && DadosCedente::operator==(outro);
}

}  // namespace revivavi
