// Filling of the bank-104 window: the bank's logo and never its name, its own instruction captions and
// the typeable line always on the payer's receipt.
#include "REVivavi/slips/PreenchimentoBoleto.h"
#include "REVivavi/slips/PrepararBoleto.h"

namespace revivavi::slips {
namespace {

// Only an exact "S" in BoletoResponsabilidade selects the drawer/guarantor caption; an empty or
// other value gives the beneficiary's, alike in all sections. With "S" the registration copy
// differs from the others by the full stop before its closing parenthesis.
QString tituloInstrucoes(const TBolTitulo& titulo, Secao secao) {
    if (titulo.Cedente().ContaBancaria().BoletoResponsabilidade != QStringLiteral("S")) {
        return QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
    }
    return secao == Ficha ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                          : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)");
}

}  // namespace

void PrepararBoleto104(TBolTitulo& titulo, TBoleto104& boleto) {
    const ValoresBoleto valores = CalcularValores(titulo, {.agenciaSoCodigoCedente = false,
                                                           .digitoNossoNumero = true,
                                                           .instrucoesDoTituloPrimeiro = false,
                                                           .cessao = LinhasCessao::Tres});
    boleto.ReportTitle = TituloRelatorio(titulo, titulo.Cedente().ContaBancaria().Banco().Nome());
    // One computation serves both the typeable line and the bars written after the loop, so the
    // two cannot disagree.
    const auto codigoBarras = titulo.CodigoBarra();

    for (Secao secao : SecoesImpressas(boleto, titulo)) {
        const SecaoBoleto s(boleto, secao);
        // These three boxes are set ahead of the delivery test, so they hold for that section too.
        s.Texto("txtNomeBanco", QString());
        s.Texto("lblLocalPagamento", QStringLiteral("Local de Pagamento"));
        s.Texto("txtCodigoBanco", CodigoComDigito(titulo));
        // The delivery section has its own filling; none of the boxes below are set in it.
        if (secao == Entrega) {
            PreencherEntrega(
                s, titulo, valores,
                {titulo.LocalPagamento.toUpper(), NomeCedenteEntrega(titulo), QStringLiteral("R$")});
            continue;
        }
        TextosFicha textos = TextosPadrao(titulo, valores);
        textos.tituloInstrucoes = tituloInstrucoes(titulo, secao);
        PreencherFicha(s, titulo, textos);
        PreencherEnderecoCedente(s, titulo.Cedente().EnderecoCedente);
        if (secao != Ficha) PreencherAvalista(s, titulo);
    }
    // Outside the loop, so the receipt gets its line whatever sections SecoesImpressas returned.
    SecaoBoleto(boleto, Recibo).Texto("txtLinhaDigitavel", codigoBarras->LinhaDigitavel());
    PreencherCodigoBarras(SecaoBoleto(boleto, Compensacao), *codigoBarras);
}

}  // namespace revivavi::slips
