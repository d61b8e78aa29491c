#include "REVivavi/BolPessoa.h"

#include <algorithm>

#include "REVivavi/BolBancoPlugin.h"
#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolFormatacao.h"

namespace revivavi {

void TBolBanco::setCodigo(const QString& codigo) {
    const bool jaFormatado = codigo.size() == 3 && std::all_of(codigo.begin(), codigo.end(), [](QChar c) {
                                 return c >= u'0' && c <= u'9';
                             });
    const QString formatted = jaFormatado ? codigo : FormatarCampo(codigo, 3, false, u'0');
    codigo_ = formatted == QStringLiteral("000") ? QString() : formatted;
}

QString TBolBanco::Digito() const {
    return codigo_.isEmpty() ? QString() : CalcularModulo11(codigo_, 9, false);
}

QString TBolBanco::Nome() const {
    return PluginDoCodigo(codigo_, QStringLiteral("O banco %1 não está disponível")).GetNomeBanco();
}

TBolContaBancaria::TBolContaBancaria() : banco_(std::make_unique<TBolBanco>()) {}
TBolContaBancaria::~TBolContaBancaria() = default;

void TBolContaBancaria::Assign(const TBolContaBancaria& AContaBancaria) {
    if (&AContaBancaria == this) return;
    banco_->Assign(*AContaBancaria.banco_);
    CodigoAgencia = AContaBancaria.CodigoAgencia;
    DigitoAgencia = AContaBancaria.DigitoAgencia;
    PostoAgencia = AContaBancaria.PostoAgencia;
    NumeroConta = AContaBancaria.NumeroConta;
    DigitoConta = AContaBancaria.DigitoConta;
    BancoCorrespondente = AContaBancaria.BancoCorrespondente;
    CodigoAgenciaCorrespondente = AContaBancaria.CodigoAgenciaCorrespondente;
    DigitoAgenciaCorrespondente = AContaBancaria.DigitoAgenciaCorrespondente;
    NumeroContaCorrespondente = AContaBancaria.NumeroContaCorrespondente;
    DigitoContaCorrespondente = AContaBancaria.DigitoContaCorrespondente;
    CIP = AContaBancaria.CIP;
    NomeCliente = AContaBancaria.NomeCliente;
    TipoConta = AContaBancaria.TipoConta;
    UsoBanco = AContaBancaria.UsoBanco;
    TipoContrato = AContaBancaria.TipoContrato;
    NumeroContrato = AContaBancaria.NumeroContrato;
    DigitoContrato = AContaBancaria.DigitoContrato;
    ImprimirDigitoBoleto = AContaBancaria.ImprimirDigitoBoleto;
    NossoNumeroRegraPadrao = AContaBancaria.NossoNumeroRegraPadrao;
    BoletoResponsabilidade = AContaBancaria.BoletoResponsabilidade;
}

TBolPessoa::TBolPessoa()
    : endereco_(std::make_unique<TBolEndereco>()), contaBancaria_(std::make_unique<TBolContaBancaria>()) {}
TBolPessoa::~TBolPessoa() = default;

void TBolPessoa::Assign(const TBolPessoa& APessoa) {
    if (&APessoa == this) return;
    TipoInscricao = APessoa.TipoInscricao;
    NumeroCPFCGC = APessoa.NumeroCPFCGC;
    Nome = APessoa.Nome;
    EnderecoCedente = APessoa.EnderecoCedente;
    RazaoSocial = APessoa.RazaoSocial;
    endereco_->Assign(*APessoa.endereco_);
    contaBancaria_->Assign(*APessoa.contaBancaria_);
}

void TBolCedente::Assign(const TBolCedente& ACedente) {
    if (&ACedente == this) return;
    TBolPessoa::Assign(ACedente);
    CodigoConvenio = ACedente.CodigoConvenio;
    IdentificacaoEmpresa = ACedente.IdentificacaoEmpresa;
    CodigoEmpresaBanco = ACedente.CodigoEmpresaBanco;
    CodigoCedente = ACedente.CodigoCedente;
    DigitoCodigoCedente = ACedente.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = ACedente.LinhaDigitavelRecibPagador;
    Cedente7posicoes = ACedente.Cedente7posicoes;
}

}  // namespace revivavi
