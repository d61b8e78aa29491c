// Filling of the window of bank 399's unregistered titles: no check digit on the nosso número, the
// installment box, the payee's address lines on the payer's receipt and empty registration boxes.
#include "REVivavi/slips/PreenchimentoBoleto.h"
#include "REVivavi/slips/PrepararBoleto.h"

namespace revivavi::slips {
namespace {

// The tax number joins the name only when it is filled in and the correspondent bank is not 707;
// otherwise the name is the one the delivery section prints. A payee "Loja Sul" numbered 123 comes
// out as "LOJA SUL      CNPJ: 123", the number as stored.
QString nomeCedente(const TBolTitulo& titulo) {
    const TBolCedente& c = titulo.Cedente();
    if (c.ContaBancaria().BancoCorrespondente == QStringLiteral("707") || c.NumeroCPFCGC.isEmpty()) {
        return NomeCedenteEntrega(titulo);
    }
    return c.Nome.toUpper() + QStringLiteral("      CNPJ: ") + c.NumeroCPFCGC;
}

}  // namespace

void PrepararBoletoSemRegistro(TBolTitulo& titulo, TBoletoSemRegistro& boleto) {
    const ValoresBoleto valores = CalcularValores(titulo, {.agenciaSoCodigoCedente = true,
                                                           .digitoNossoNumero = false,
                                                           .instrucoesDoTituloPrimeiro = false,
                                                           .cessao = LinhasCessao::SemAviso});
    const QString nomeBanco = titulo.Cedente().ContaBancaria().Banco().Nome();
    // The control-character treatment runs over the joined text, so the document number, the bank
    // name and the payer's name are covered alike.
    boleto.ReportTitle = zeldu::TextoSemControles(QStringLiteral("Cobrança - ") + titulo.NumeroDocumento +
                                                  QStringLiteral(" - ") + nomeBanco +
                                                  QStringLiteral(" - Sacado: ") + titulo.Sacado().Nome);
    // Computed ahead of the loop: if it raises, ReportTitle is set but no box has been written
    // yet.
    const auto codigoBarras = titulo.CodigoBarra();
    const QString especieMoeda = QStringLiteral("REAL");

    for (Secao secao : SecoesImpressas(boleto, titulo)) {
        const SecaoBoleto s(boleto, secao);
        s.Texto("txtNomeBanco", nomeBanco);
        // Only the picture is taken from the compensation slip; the registration copy's logo keeps
        // its own box.
        if (secao == Ficha)
            s.Imagem("logo").Picture = SecaoBoleto(boleto, Compensacao).Imagem("logo").Picture;
        s.Texto("lblLocalPagamento",
                QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)"));
        s.Texto("txtCodigoBanco", CodigoComDigito(titulo));
        if (secao == Entrega) {
            PreencherEntrega(s, titulo, valores,
                             {titulo.LocalPagamento.toUpper(), NomeCedenteEntrega(titulo), especieMoeda});
            continue;
        }
        // Set past the delivery branch, so that section gets no installment.
        s.Texto("txtParcela", titulo.Parcela);
        TextosFicha textos = TextosPadrao(titulo, valores);
        textos.nomeCedente = nomeCedente(titulo);
        textos.tituloInstrucoes = TituloInstrucoesGeral(titulo);
        // Emptied after TextosPadrao and before PreencherFicha: cleared any later, the change
        // would no longer reach the window.
        textos.aceite.clear();
        textos.especieDocumento.clear();
        textos.dataProcessamento.clear();
        textos.codigoBaixa.clear();
        textos.especieMoeda = especieMoeda;
        PreencherFicha(s, titulo, textos);
        if (secao == Recibo) {
            // As stored: the second line carries the complement, whatever its design text says.
            s.Texto("txtCedenteRuaNumeroComplementoBairro", titulo.Cedente().Endereco().Rua);
            s.Texto("txtCedenteCEPEstado", titulo.Cedente().Endereco().Complemento);
        }
        // The registration copy alone goes without the guarantor.
        if (secao != Ficha) PreencherAvalista(s, titulo);
    }
    PreencherCodigoBarras(SecaoBoleto(boleto, Compensacao), *codigoBarras);
}

}  // namespace revivavi::slips
