#include "REVivavi/banks/TableBank.h"

#include "REVivavi/BolDigitos.h"
#include "REVivavi/BolTitulo.h"
#include "REVivavi/banks/BradescoFamily.h"

namespace revivavi::banks {

TBolBancoTabela::TBolBancoTabela(RegrasTabela regras)
    : TBolBancoPlugin(regras.codigo, regras.arquivos), regras_(std::move(regras)) {}

QString TBolBancoTabela::GetNomeBanco() const { return regras_.nome; }

QString TBolBancoTabela::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    const Pecas* base = &regras_.baseDigito;
    if (regras_.correspondentesBradesco) {
        if (const CorrespondenteBradesco* linha = CorrespondenteDe(ATitulo);
            linha && !linha->baseDigito.empty()) {
            base = &linha->baseDigito;
        }
    }
    const QString x = Montar(*base, Campos(ATitulo), Destino::Codigo, [] { return QString(); });
    return regras_.digito == DigitoTabela::ComP ? DigitoComP(x) : CalcularModulo10(x);
}

QString TBolBancoTabela::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    const Pecas* pecas = &regras_.campoLivre;
    if (regras_.correspondentesBradesco) {
        if (const CorrespondenteBradesco* linha = CorrespondenteDe(ATitulo);
            linha && !linha->campoLivre.empty()) {
            pecas = &linha->campoLivre;
        }
    }
    return Montar(*pecas, Campos(ATitulo), Destino::Codigo,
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
