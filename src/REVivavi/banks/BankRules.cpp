/*
 * Runs the steps the banks share and leaves the rules themselves to the virtual methods. Each
 * request for a digit, a free field or slip boxes goes through Encaixar, which calls Digito and
 * then CampoLivre and raises when either cannot be built. FormatarBoleto then fills the boxes from
 * the bank's row and hands them to CaixasProprias for what the row cannot express.
 */
#include "REVivavi/banks/BankRules.h"

#include "REVivavi/BolTitulo.h"

namespace revivavi::banks {

// The base class is initialised before linha_, so it reads the code and file answer while linha
// still holds them; the move comes after.
TBolBancoRegras::TBolBancoRegras(LinhaBanco linha)
    : TBolBancoPlugin(linha.codigo, linha.arquivos), linha_(std::move(linha)) {}

QString TBolBancoRegras::GetNomeBanco() const { return linha_.nome; }

TBolBancoRegras::Encaixe TBolBancoRegras::Encaixar(const CamposTitulo& campos) const {
    Encaixe encaixe;
    // The digit must come first because CampoLivre receives it and may place it inside the free
    // field.
    encaixe.digito = Digito(campos);
    encaixe.campoLivre = CampoLivre(campos, encaixe.digito);
    // A bar code has exactly 25 places for the free field, so a bank whose pieces add up to
    // another length is stopped here.
    if (encaixe.campoLivre.size() != 25) {
        throw Exception(QStringLiteral("O campo livre do código de barras do banco %1 tem %2 caracteres em "
                                       "vez de 25")
                            .arg(Codigo())
                            .arg(encaixe.campoLivre.size()));
    }
    return encaixe;
}

QString TBolBancoRegras::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const {
    // The free field is built too, although it is not returned, so a title that fails there is
    // refused here as well.
    return Encaixar(CamposTitulo(ATitulo, Codigo())).digito;
}

QString TBolBancoRegras::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const {
    return Encaixar(CamposTitulo(ATitulo, Codigo())).campoLivre;
}

void TBolBancoRegras::FormatarBoleto(const TBolTitulo& ATitulo, TBolCaixasBoleto& ACaixas) const {
    const CamposTitulo campos(ATitulo, Codigo());
    // This runs before any box is written, so a title that does not fit leaves ACaixas untouched.
    const QString digito = Encaixar(campos).digito;
    // Copied before the first assignment below, because ACaixas is both input and output and
    // CaixasProprias may need what a box held at the start.
    const TBolCaixasBoleto doChamador = ACaixas;
    const CaixasDoBanco& caixas = linha_.caixas;
    const TBolContaBancaria& conta = ATitulo.Cedente().ContaBancaria();

    if (!caixas.agenciaCodigoCedente.empty())
        ACaixas.AgenciaCodigoCedente = MontarCaixa(caixas.agenciaCodigoCedente, campos, digito);
    if (!caixas.nossoNumero.empty()) ACaixas.NossoNumero = MontarCaixa(caixas.nossoNumero, campos, digito);
    if (!caixas.carteira.empty()) ACaixas.Carteira = MontarCaixa(caixas.carteira, campos, digito);

    switch (caixas.especie) {
        case EspecieRegra::DM:
            ACaixas.EspecieDocumento = QStringLiteral("DM");
            break;
        case EspecieRegra::Vazia:
            ACaixas.EspecieDocumento = QString();
            break;
        case EspecieRegra::DaTabelaOuVazia:
            ACaixas.EspecieDocumento = EspecieDaTabela(caixas.especies, ATitulo.EspecieDocumento).value_or(QString());
            break;
        case EspecieRegra::DaTabelaOuIntocada:
            if (const auto especie = EspecieDaTabela(caixas.especies, ATitulo.EspecieDocumento))
                ACaixas.EspecieDocumento = *especie;
            break;
    }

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
        case UsoBancoTabela::Largura10:
            ACaixas.UsoBanco = Campo(conta.UsoBanco, 10);
            break;
        case UsoBancoTabela::Intocado:
            break;
    }
    // Last, so that the bank's own code can replace what the row has just filled in.
    CaixasProprias(campos, digito, doChamador, ACaixas);
}

void TBolBancoRegras::CaixasProprias(const CamposTitulo&, const QString&, const TBolCaixasBoleto&,
                                     TBolCaixasBoleto&) const {}

}  // namespace revivavi::banks
