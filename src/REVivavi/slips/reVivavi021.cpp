/*
 * Builds the window design of bank 021 from that of bank 104. Design copies the finished 104
 * design, removes what this bank does not show, takes a set of fields back from the general
 * window, and then applies its own two tables. The ruled lines of three sections are rebuilt at
 * the end to suit the new columns. The constructor in the header passes the result to
 * TJanelaBoleto.
 */
#include "REVivavi/slips/reVivavi021.h"

#include "REVivavi/slips/RegrasFichas.h"
#include "REVivavi/slips/reVivavi104.h"
#include "REVivavi/slips/reVivavi5.h"

namespace revivavi::slips {
namespace {

// clang-format off
// Where this window departs from the bank-104 window besides the fields it shares with the general one:
// name | design text | x | w | pt | align | y R/F/C | height | kind
const LinhaGrade kGrade021[] = {
    {"logo=imgNomeBancoBanestes1/imgNomeBancoBanestes2/imgNomeBancoBanestes3", "BANESTES", "2/1/4", "131/132/128",
     "-", "-", "2/0/5", "32/28/26", Forma::Imagem},
    {"lblReciboPagador", "Recibo do Pagador", "224", "481", "10", "R", "0/-/-"},
    {"txtCodigoBanco=txtCodigoBanco/-/-", "000-0", "135", "84", "18b", "C", "6/-/-"},
    {"txtInstrucoes", "Linha 1\nLinha 2\nLinha 3\nLinha 4\nLinha 5\nLinha 6\nLinha 7\nLinha 8\nLinha 9", "7/8/8",
     "502", "7", "L", "144/140/145", "96/96/95", Forma::Memo},
    {"txtChaveASBACE=txtChaveASBACE1/txtChaveASBACE2/txtChaveASBACE3", "CHAVE ASBACE", "5", "504", "6b", "L",
     "240/236/239"},
};

// The columns are those of bank 104's delivery table: x 2, y 3, width 136, height 32.
const LinhaEntrega kEntrega021[] = {
    {"logo=imgNomeBancoEntregaBanestes", "BANESTES", 2, 3, 136, "-", 'L', 32, Forma::Imagem},
};
// clang-format on

}  // namespace

const WindowDesign& TBoleto021::Design() {
    // Built on the first call and shared by every window afterwards; C++ runs the initialiser once
    // even if threads race for it.
    static const WindowDesign design = [] {
        // A copy, so nothing below changes the design bank 104's windows use.
        WindowDesign d = TBoleto104::Design();
        d.alturas[Recibo] = 367;
        d.alturas[Compensacao] = 378;
        // These are names of single components, so each section's variant is listed separately.
        // QRMemo1, the service memo that TBoleto104's constructor completes, goes too.
        d.Remover({"txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3", "txtNomeBancoEntrega", "QRMemo1",
                   "txtLinhaDigitavel4", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3",
                   "imgNomeBancoEntrega"});
        d.Substituir(ComChaves(EntregaJanelaGeral(), {"txtSacadoNomeEntrega"}));
        d.Substituir(CamposEntrega(kEntrega021));
        // txtLinhaDigitavel and txtCIP, which bank 104 removes, are asked for again here; txtCIP
        // goes with caixaCIP = true below.
        d.Substituir(ComChaves(GradeJanelaGeral(), {"lblReciboSacado",
                                                    "txtLinhaDigitavel",
                                                    "lblLocalPagamento",
                                                    "lblDataDocumento",
                                                    "txtDataDocumento",
                                                    "lblNumeroDocumento",
                                                    "txtNumeroDocumento",
                                                    "txtAceite",
                                                    "lblCIP",
                                                    "txtCIP",
                                                    "lblCarteira",
                                                    "txtCarteira",
                                                    "lblEspecieMoeda",
                                                    "txtEspecieMoeda",
                                                    "lblQuantidadeMoeda",
                                                    "lblValorMoeda",
                                                    "lblValorDescontoAbatimento",
                                                    "lblOutrasDeducoes",
                                                    "lblValorMoraMulta",
                                                    "imgCodigoBarras"}));
        d.Substituir(Grade(kGrade021));
        // Bank 104's rules stand at other columns (111 and 169 against 126 and 181 here), so they
        // must go before the new ones are added, or both sets would be drawn. Entrega is not
        // listed and keeps its rules.
        d.RemoverLinhas({Recibo, Ficha, Compensacao});
        for (Secao secao : {Recibo, Ficha, Compensacao}) {
            d.Adicionar(RegrasFichas(
                secao, {.carteira = 126, .moeda = 181, .caixaCIP = true, .fichaDobrada = false}));
        }
        // Added after the removal above so that they survive it. Recibo's value drops from bank
        // 104's 380 to 343 because the section is now only 367 high.
        d.Adicionar({LinhaDeCorte(Recibo, 1, 343), LinhaDeCorte(Ficha, 1, 333)});
        return d;
    }();
    return design;
}

}  // namespace revivavi::slips
