/*
 * Supplies the text of each item in a stand-alone form's footer and places a form's table of items
 * on a page. A catalogue is built over the window and the form's rules; imprime then walks a
 * table, asks texto for each item and hands the result to the page with its line, column and font.
 * Four edit texts are copied at construction, while the other edits and the page totals are read
 * at each call.
 */
#include "printing/common/RodapeAvulso.h"

#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/db/TField.h"
#include "printing/common/Formatos.h"
#include "printing/common/Rotinas.h"

namespace zeldu::printing {

// Keeps janela and regras by reference, so both must outlive the catalogue; later typing in these
// four edits does not reach the copies.
CatalogoRodapeAvulso::CatalogoRodapeAvulso(const hostwin::TF_CertificadoInspecaoAvulsa& janela,
                                           const RegrasRodapeAvulso& regras)
    : janela_(janela),
      regras_(regras),
      consignatario_(janela.Edit2.text()),
      destino_(janela.Edit4.text()),
      remetente_(janela.Edit13.text()),
      embarcador_(janela.Edit15.text()) {}

QString CatalogoRodapeAvulso::texto(ItemRodapeAvulso item, const PaginaLayout& pagina) const {
    const auto& j = janela_;
    const auto hoje = [] { return toDateSerial(Clock::now()); };
    switch (item) {
        case ItemRodapeAvulso::NotaFiscal:
            return j.Edit8.text();
        case ItemRodapeAvulso::Serie:
            return j.Edit9.text();
        case ItemRodapeAvulso::PesoPagina:
            // AlinhaDireita pads but does not cut to the width: a nine-character weight gets six
            // blanks at the default width of 15, and a longer one than 15 keeps its full length.
            return AlinhaDireita(FormataPeso(pagina.pesoPagina), regras_.larguraPeso);
        case ItemRodapeAvulso::VolumePagina:
            return AlinhaDireita(FormataQuantidade(pagina.quantidadePagina), regras_.larguraVolume);
        case ItemRodapeAvulso::Temperatura:
            return j.Edit10.text() + u' ' + j.Edit11.text();
        case ItemRodapeAvulso::PontoEmbarque:
            return j.Edit12.text();
        case ItemRodapeAvulso::Remetente:
            return remetente_;
        case ItemRodapeAvulso::CarimboOficial:
            return QStringLiteral("CARIMBO OFICIAL");
        case ItemRodapeAvulso::Consignatario:
            return consignatario_;
        case ItemRodapeAvulso::EstabelecimentoOrigem:
            return j.Edit14.text();
        case ItemRodapeAvulso::Embarcador:
            return embarcador_;
        case ItemRodapeAvulso::MeioTransporte:
            return j.Edit3.text();
        case ItemRodapeAvulso::Destino:
            return destino_;
        case ItemRodapeAvulso::HoraLacre:
            return j.Edit5.text();
        case ItemRodapeAvulso::LacreEOrigem:
            return j.Edit6.text() + QStringLiteral(" / ") + j.Edit14.text();
        case ItemRodapeAvulso::Vias:
            return j.Edit7.text();
        case ItemRodapeAvulso::Cidade:
            return j.Q_Empresa.FieldByName(QStringLiteral("DESCRICAO_CIDADE")).AsString();
        case ItemRodapeAvulso::Dia:
            return TextoDia(hoje());
        case ItemRodapeAvulso::Mes:
            return TextoMes(hoje());
        case ItemRodapeAvulso::Ano:
            return TextoAno(hoje(), regras_.ano);
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return {};
}

// The page's weight and volume are taken as they stand now, so they must be complete before this
// runs. An empty text is passed to impF like any other.
void CatalogoRodapeAvulso::imprime(TabelaRodapeAvulso tabela, PaginaLayout& pagina) const {
    for (const PosicaoRodapeAvulso& posicao : tabela)
        pagina.impF(posicao.linha, posicao.coluna, texto(posicao.item, pagina), posicao.fonte);
}

}  // namespace zeldu::printing
