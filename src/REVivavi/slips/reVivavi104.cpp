/*
 * Builds the window design of bank 104 and completes its service memo. Design starts from the
 * general window's delivery receipt and grid, removes fields, replaces others from the two tables,
 * and adds the ruled and cut lines. TBoleto021 copies this design, so a change here reaches that
 * window too unless it overrides the part. The constructor edits one text per window, which is why
 * it keeps the design again afterwards.
 */
#include "REVivavi/slips/reVivavi104.h"

#include "REVivavi/slips/RegrasFichas.h"
#include "REVivavi/slips/reVivavi5.h"
#include "platform/core/Settings.h"

namespace revivavi::slips {
namespace {

// clang-format off
// Where this window's grid departs from the general window's:
// name | design text | x | w | pt | align | y R/F/C | height | kind
const LinhaGrade kGrade104[] = {
    {"logo=imgNomeBanco/imgNomeBanco2/imgNomeBanco3", "CAIXA", "1", "134/132/132", "-", "-", "2/-1/2", "32",
     Forma::Imagem},
    {"txtNomeBanco", "txtNomeBanco", "0", "136", "10b", "C", "10/1/10"},
    {"txtCodigoBanco", "000-0", "136", "84", "18b", "C", "5/1/6"},
    {"lblReciboSacado", "Recibo do Pagador", "581", "125", "9", "R", "1/-/-"},
    {"txtLinhaDigitavel=txtLinhaDigitavel4/-/txtLinhaDigitavel3",
     "00000.0000 00000.000000 00000.000000 0 00000000000000", "224", "481", "12", "C", "16/-/17"},
    {"lblFichaCaixa", "Ficha de Registro", "222", "483", "12", "R", "-/11/-"},
    {"lblLocalPagamento", "Local de Pagamento", "2/3/2", "510", "6", "L", "37/33/37"},
    {"txtLocalPagamento", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO", "8", "502", "8", "L", "45/42/47"},
    {"lblDataDocumento", "Data do Documento", "2/3/2", "99/107/106", "6", "L", "84/81/85"},
    {"txtDataDocumento", "Data documento", "1/8/8", "100", "8", "C", "96/92/96"},
    {"lblNumeroDocumento", "Número do Documento", "113", "95", "6", "L", "84/81/85"},
    {"txtNumeroDocumento", "Nr. documento", "113", "103", "8", "C", "96/92/96"},
    {"txtAceite", "N", "310", "71", "8", "C", "96/92/96"},
    {"lblCarteira", "Carteira", "114/114/116", "45/45/46", "6", "L", "109/105/109"},
    {"txtCarteira", "Carteira", "113", "53", "8", "C", "120/116/120"},
    {"lblEspecieMoeda", "Espécie Moeda", "172", "55", "6", "L", "109/105/109"},
    {"txtEspecieMoeda", "R$", "172", "55", "8", "C", "120/116/120"},
    {"lblQuantidadeMoeda", "Quantidade Moeda ", "233/234/234", "68/143/143", "6", "L", "110/105/109"},
    {"lblValorMoeda", "xValor", "386", "117", "6", "L", "109/105/109"},
    {"txtInstrucoes", "Linha 1\nLinha 2\nLinha 3\nLinha 4\nLinha 5\nLinha 6\nLinha 7\nLinha 8\nLinha 9", "7/8/8",
     "500", "6", "L", "144/140/145", "105", Forma::Memo},
    {"lblValorDescontoAbatimento", "(-) Desconto", "516", "190", "6", "L", "133/129/133"},
    {"lblOutrasDeducoes", "(-) Outras Deduções/Abatimentos", "516", "190", "6", "L", "157/155/159"},
    {"lblValorMoraMulta=lblValorMoraMulta/lblMoraMulta2/lblMoraMulta3", "(+) Mora/Multa/Juros", "516", "190", "6",
     "L", "181/177/181"},
    {"imgCodigoBarras=-/-/imgCodigoBarras3", "", "21", "413", "-", "-", "-/-/316", "50", Forma::Imagem},
    {"QRMemo1", "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
     "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\nOuvidoria: 0800 725 7474", "43", "633", "7",
     "C", "343/-/-", "36", Forma::Memo},
};

// Delivery receipt: name | design text | x | y | w | pt | align | height | kind
const LinhaEntrega kEntrega104[] = {
    {"logo=imgNomeBancoEntrega", "CAIXA", 3, 3, 136, "-", 'L', 32, Forma::Imagem},
    {"txtNomeBanco=txtNomeBancoEntrega", "txtNomeBanco", 3, 15, 137, "9b", 'C'},
    {"txtCodigoBanco=txtCodigoBancoEntrega", "000-0", 141, 7, 84, "16b", 'C'},
    {"QRLabel7", "Comprovante de Entrega", 226, 15, 481, "11", 'R'},
    {"txtSacadoNomeEntrega", "NOME DO PAGADOR", 3, 73, 291, "7", 'L'},
};

// Each entry is x1, y1, x2, y2: horizontals first, then the two outer sides, then the inner
// verticals. The horizontals at 61 and 84 stop at 441, where a vertical stands, so the area to its
// right stays one open box from 37 to 109. Inner verticals run one unit past the rule they meet,
// as 110 against 109, so the corner has no gap.
const QLine kRegrasEntrega104[] = {
    {0, 0, 717, 0}, {0, 37, 717, 37}, {0, 109, 717, 109}, {0, 134, 717, 134}, {0, 160, 717, 160},
    {0, 61, 441, 61}, {0, 84, 441, 84},
    {1, 0, 1, 160}, {717, 0, 717, 160},
    {301, 37, 301, 110}, {441, 38, 441, 135}, {86, 85, 86, 110}, {204, 85, 204, 110},
    {144, 110, 144, 135}, {233, 110, 233, 135}, {530, 110, 530, 135}, {618, 134, 618, 160},
};
// clang-format on

}  // namespace

// The setting is read on each call, with the default used when it is absent.
QString SiteBanco104() {
    return zeldu::Settings::value(QStringLiteral("boleto104.site"), QStringLiteral("www.caixa.gov.br"));
}

const WindowDesign& TBoleto104::Design() {
    // One shared design for all windows; text that depends on a setting is therefore left to the
    // constructor and not put in here.
    static const WindowDesign design = [] {
        // The four section heights, and an item list that is still empty.
        WindowDesign d{{187, 390, 339, 380}, {}};
        d.Adicionar(EntregaJanelaGeral());
        d.Adicionar(GradeJanelaGeral());
        // No CIP box, no QR image and no choice of the typeable line on the payer's receipt.
        d.Remover({"lblReciboPagador", "txtLinhaDigitavel", "QRLabel1", "QRLabel2", "QRLabel3", "txtCIP",
                   "txtCip2", "txtCIP3", "ImgQRCode", "ImgQRCode2", "ImgQRCode3"});
        d.Substituir(CamposEntrega(kEntrega104));
        // Values split by slashes go to Recibo, Ficha and Compensacao in that order, and a single
        // value serves all three. lblDataDocumento, with x 2/3/2 and y 84/81/85, stands at (3, 81)
        // on Ficha. A dash means the section has none, as for the bar code, which only Compensacao
        // carries.
        d.Substituir(Grade(kGrade104));
        // The delivery receipt has its own segment table; the three other sections get theirs from
        // RegrasFichas.
        d.Adicionar(Segmentos(Entrega, kRegrasEntrega104));
        for (Secao secao : {Recibo, Ficha, Compensacao}) {
            // These columns must agree with the grid: txtCarteira runs from 113 to 166, between
            // 111 and 169, and txtEspecieMoeda starts at 172. Moving one without the other would
            // put a rule through a text.
            d.Adicionar(RegrasFichas(
                secao, {.carteira = 111, .moeda = 169, .caixaCIP = false, .fichaDobrada = false}));
        }
        d.Adicionar(
            {LinhaDeCorte(Entrega, 1, 173), LinhaDeCorte(Recibo, 1, 380), LinhaDeCorte(Ficha, 1, 333)});
        return d;
    }();
    return design;
}

TBoleto104::TBoleto104() : TJanelaBoleto(Design()) {
    if (auto* atendimento = Find<SlipMemo>(QStringLiteral("QRMemo1"))) {
        // Index 2 is the last of the three lines in QRMemo1's design text, so that text must keep
        // at least three lines. The site is read once per window; a setting changed later shows
        // only in windows created after it.
        atendimento->Lines[2] = QStringLiteral("Ouvidoria: 0800 725 7474    ") + SiteBanco104();
    }
    // Has to follow the edit: the line with the site then belongs to the design, so RestoreDesign
    // returns to it.
    KeepDesign();
}

}  // namespace revivavi::slips
