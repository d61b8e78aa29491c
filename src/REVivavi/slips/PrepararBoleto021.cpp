// Filling of the bank-021 window: the general window's boxes with the bank's logo, the CIP box and the
// ASBACE key in every slip section.
#include "REVivavi/slips/PreenchimentoBoleto.h"
#include "REVivavi/slips/PrepararBoleto.h"

namespace revivavi::slips {

void PrepararBoleto021(TBolTitulo& titulo, TBoleto021& boleto) {
    const ValoresBoleto valores = CalcularValores(titulo, {.agenciaSoCodigoCedente = false,
                                                           .digitoNossoNumero = true,
                                                           .instrucoesDoTituloPrimeiro = false,
                                                           .cessao = LinhasCessao::Nenhuma});
    boleto.ReportTitle = TituloRelatorio(titulo, titulo.Cedente().ContaBancaria().Banco().Nome());
    // The ASBACE key is part of the bar code's free field, known only once the bar code is computed.
    // Filled in the order the sections print, a payee that does not print the typeable line on the
    // receipt would get "CHAVE ASBACE: " and nothing on every section, though the same fill computes
    // the key a moment later for the bar code: computing it first gives every section the key.
    const auto codigoBarras = titulo.CodigoBarra();
    const QString chaveASBACE = QStringLiteral("CHAVE ASBACE: ") + titulo.ChaveASBACE;

    for (Secao secao : SecoesImpressas(boleto, titulo)) {
        const SecaoBoleto s(boleto, secao);
        s.Texto("txtCodigoBanco", CodigoComDigito(titulo));
        if (secao == Entrega) {
            PreencherEntrega(
                s, titulo, valores,
                {titulo.LocalPagamento.toUpper(), titulo.Cedente().Nome.toUpper(), QStringLiteral("R$")});
            continue;
        }
        TextosFicha textos = TextosPadrao(titulo, valores);
        textos.tituloInstrucoes = TituloInstrucoesGeral(titulo);
        if (secao != Ficha) textos.nomeCedente = titulo.Cedente().Nome.toUpper();
        PreencherFicha(s, titulo, textos);
        // The compensation slip never shows the payee's address.
        PreencherEnderecoCedente(s, secao == Compensacao ? QString() : titulo.Cedente().EnderecoCedente);
        s.Texto("txtCIP", valores.cip);
        s.Texto("txtChaveASBACE", chaveASBACE);
        if (secao == Recibo) PreencherLinhaDigitavelRecibo(s, titulo, codigoBarras->LinhaDigitavel());
        if (secao != Ficha) PreencherAvalista(s, titulo);
    }
    PreencherCodigoBarras(SecaoBoleto(boleto, Compensacao), *codigoBarras);
}

}  // namespace revivavi::slips
