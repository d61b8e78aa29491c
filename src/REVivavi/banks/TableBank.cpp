#include "REVivavi/banks/TableBank.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/banks/BradescoFamily.h"

namespace revivavi::banks {

TBolBancoTabela::TBolBancoTabela(RegrasTabela regras)
    : TBolBancoPlugin(regras.codigo, regras.arquivos), regras_(std::move(regras)) {}

QString TBolBancoTabela::GetNomeBanco() const { return regras_.nome; }

const Pecas& TBolBancoTabela::pecasDoTitulo(const TBolTitulo& titulo, Pecas RegrasTabela::*proprias,
                                            Pecas CorrespondenteBradesco::*doCorrespondente) const {
    if (regras_.correspondentesBradesco) {
        const CorrespondenteBradesco* linha = CorrespondenteDe(titulo);
        if (linha != nullptr && !(linha->*doCorrespondente).empty()) return linha->*doCorrespondente;
    }
    return regras_.*proprias;
}

QString TBolBancoTabela::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const Pecas& base =
        pecasDoTitulo(ATitulo, &RegrasTabela::baseDigito, &CorrespondenteBradesco::baseDigito);
    const QString x = Montar(base, Campos(ATitulo), Destino::Codigo, [] { return QString(); });
    return regras_.digito == DigitoTabela::ComP ? DigitoComP(x) : CalcularModulo10(x);
}

QString TBolBancoTabela::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const Pecas& pecas =
        pecasDoTitulo(ATitulo, &RegrasTabela::campoLivre, &CorrespondenteBradesco::campoLivre);
    return Montar(pecas, Campos(ATitulo), Destino::Codigo,
                  [&] { return CalcularDigitoNossoNumero(ATitulo); });
}

QString TBolBancoTabela::Caixa(const Pecas& pecas, const TBolTitulo& titulo) const {
    return Montar(pecas, Campos(titulo), Destino::Caixa, [&] { return CalcularDigitoNossoNumero(titulo); });
}

void TBolBancoTabela::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CaixasTabela& caixas = regras_.caixas;
    const TBolContaBancaria& conta = ATitulo.Cedente().ContaBancaria();
    ACaixas.AgenciaCodigoCedente = Caixa(caixas.agenciaCodigoCedente, ATitulo);
    ACaixas.NossoNumero = Caixa(caixas.nossoNumero, ATitulo);
    ACaixas.Carteira = Caixa(caixas.carteira, ATitulo);
    ACaixas.EspecieDocumento = QStringLiteral("DM");
    switch (caixas.usoBanco) {
        case UsoBancoTabela::ComoInformado:
            ACaixas.UsoBanco = conta.UsoBanco;
            break;
        case UsoBancoTabela::Aparado:
            ACaixas.UsoBanco = UsoBancoAparado(conta);
            break;
        case UsoBancoTabela::SeInformado7:
            UsoBancoSeInformado(conta, 7, ACaixas);
            break;
    }
}

}  // namespace revivavi::banks
