// One row per built printing procedure, from its form: the block table of the certificate layouts
// (component, edible-products check, batch stamp, F / N) and worked cases of its page breaks.
#include "ContratosLayouts.h"

namespace zeldu::testsupport {

namespace {

using J = hostwin::TF_CertificadoInspecao;

// The Quenrat family's item area: observation pieces and lines of 120 "x" at column 8.
AreaItens areaQuenrat(int primeiraLinha, int linhasPorPagina) {
    return {primeiraLinha, linhasPorPagina, 8, {{QString(120, u'x'), u'X'}}};
}

// The classic family's item area (lines 11 to 22): descriptions, observation pieces and fill lines at
// column 9; "S" a line of stars, "X" a line of 126 "X".
AreaItens areaClassica() {
    // Two widths of stars share the letter "S", so a summary doesn't tell which of them was
    // printed. With 12 items and 7 characters of observation, page 1 holds ten items on 11 to 20,
    // stars on 21 and the observation on 22; the other two items go to page 2, where stars and
    // observation print again before "X" fills 15 to 22. Without an observation, 12 items take the
    // whole area and expect neither a star line nor a second page.
    return {11, 12, 9, {{QString(73, u'*'), u'S'}, {QString(126, u'*'), u'S'}, {QString(126, u'X'), u'X'}}};
}

// Doravin's and Doravin_Kelvo's: descriptions, observation pieces, the star line and the "Temp.: "
// line at the form's text column. Kestulo's star line stands left of its text column, as an item.
AreaItens areaDoravin(int linhasPorPagina, int coluna) { return {15, linhasPorPagina, coluna, {{QString(73, u'*'), u'S'}}}; }
// The list of marked texts is empty on purpose: with no "S" to match, the star line is counted
// with the items. Eleven items therefore expect ten lines on page 1 (12 to 21) and I12-13 on page
// 2, which is the eleventh item plus the stars. Three items likewise read I12-15. Adding a star
// entry here would make those expected strings wrong.
AreaItens areaKestulo() { return {12, 10, 4, {}}; }

// A classic guide's item area: descriptions from the column; "S" the fill line of "*" (which
// starts at that column too), "X" a line of 126 "X". Observation lines print right of the column
// and count as item lines.
AreaItens areaGuiaClassica(int primeiraLinha, int linhasPorPagina, int coluna, int estrelas = 74) {
    return {primeiraLinha, linhasPorPagina, coluna,
            {{QString(estrelas, u'*'), u'S'}, {QString(126, u'*'), u'S'}, {QString(126, u'X'), u'X'}}};
}

// Tesquin's: pieces and lines of 131 "x" at column 1 (8, shifted 7 to the left).
AreaItens areaTesquin() { return {17, 14, 1, {{QString(131, u'x'), u'X'}}}; }

// The stand-alone guide's: rows on lines 12 to 26, then one line of 74 "*" and lines of 126 "X"
// at column 5.
AreaItens areaAvulsoTolvane() {
    return {12, 15, 5, {{QString(74, u'*'), u'S'}, {QString(126, u'X'), u'X'}}};
}

// The forms whose lower block works on the print's page state: descriptions, observation pieces
// and lines of W "*" at column c; "S" a line of stars.
AreaItens areaAninhada(int primeiraLinha, int linhasPorPagina, int coluna, int largura) {
    return {primeiraLinha, linhasPorPagina, coluna, {{QString(largura, u'*'), u'S'}}};
}

// The forms whose lower block the window prints: items from F, one separator line of stars ("S")
// at the area's column; Brunzo's memo lines (the order's observation joins its memo) at column 6.
AreaItens areaBlocoJanela(int primeiraLinha, int linhasPorPagina, int coluna, int estrelas) {
    return {primeiraLinha, linhasPorPagina, coluna, {{QString(estrelas, u'*'), u'S'}}};
}

// The two-paper guides': observation pieces and lines of W "*" at the description's column.
AreaItens areaDoisFormularios(int primeiraLinha, int linhasPorPagina, int coluna, int largura) {
    // The stars carry the letter "X" here, not "S", because they fill the rest of the area and
    // don't just close the items. The caller must pair the area with the paper: Glumark's cases
    // use (15, 9) for the first form and (16, 12) with a trailing 1 for the second, while Wennoc's
    // two forms share (12, 12). On Glumark's first form, 10 items with 200 characters leave one
    // item for page 2, then two observation lines, then filler on 18 to 23.
    return {primeiraLinha, linhasPorPagina, coluna, {{QString(largura, u'*'), u'X'}}};
}

// The stand-alone certificate's: rows on lines 11 to 22, then one line of 73 "*" and lines of
// 126 "X" at column 9.
AreaItens areaCertificadoAvulso() {
    // Unlike the stand-alone guide, the filler here reaches the last line of the area, 11 + 12 - 1
    // = 22. The star line closes the products and isn't repeated for a memo that moves on: 11
    // products with 300 characters expect I11-21 S22 on page 1, then O11-13 X14-22 on page 2 with
    // no "S". A print without products has no star line at all, only "X" from 11 to 22.
    return {11, 12, 9, {{QString(73, u'*'), u'S'}, {QString(126, u'X'), u'X'}}};
}

}  // namespace

// Each case reads: items, observation characters, edible or not, area, expected summary, and
// optionally the second form. Where verificaComestiveis is true the product class can change the
// form, so area and class must be changed together: Quenrat's certificate uses (16, 18) for edible
// products and (19, 14) for the others. Rows with verificaComestiveis false give only edible
// cases. In a summary, ranges include both ends, " | " separates pages and every page closes with
// "R".
const std::vector<ContratoLayout>& contratosLayouts() {
    // The table is built once, on the first call, and later calls share it; C++ makes that first
    // build safe across threads. The component is a pointer to member, so no window has to exist
    // when the rows are built, and a test applies it to the window it has. Designated initializers
    // must follow the declaration order of ContratoLayout, which is why escreveNoOutroComponente
    // stands after resumos. Only Lasmera's row sets it, and the others keep the default of false.
    static const std::vector<ContratoLayout> contratos{
        {.procedimento = "ImprimeCertificadoSanitarioQuenrat",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {5, 300, true, areaQuenrat(16, 18), "p1: I16-20 X21-30 O31-33 R"},
                 {20, 150, true, areaQuenrat(16, 18), "p1: I16-31 O32-33 R | p2: I16-19 X20-31 O32-33 R"},
                 {15, 0, false, areaQuenrat(19, 14), "p1: I19-32 R | p2: I19 X20-32 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioQuenratParvose",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {5, 300, false, areaQuenrat(17, 12), "p1: I17-21 X22-25 O26-28 R"},
                 {13, 0, true, areaQuenrat(17, 12), "p1: I17-28 R | p2: I17 X18-28 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioQuenratBrunzo",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {3, 0, false, areaQuenrat(16, 18), "p1: I16-18 X19-33 R"},
                 {18, 121, true, areaQuenrat(16, 18), "p1: I16-31 O32-33 R | p2: I16-17 X18-31 O32-33 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioQuenratLumbrec",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {5, 300, true, areaQuenrat(20, 16), "p1: I20-24 X25-32 O33-35 R"},
                 {20, 150, false, areaQuenrat(20, 16), "p1: I20-33 O34-35 R | p2: I20-25 X26-33 O34-35 R"},
                 {30, 150, true, areaQuenrat(20, 16),
                  "p1: I20-33 O34-35 R | p2: I20-35 R | p3: X20-33 O34-35 R"},
                 {2, 0, true, areaQuenrat(20, 16), "p1: I20-21 X22-35 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioHollam",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {3, 0, false, {18, 14, 12, {{QString(120, u'x'), u'X'}}}, "p1: I18-20 X21-31 R"},
                 {20, 150, true, {18, 16, 12, {{QString(120, u'x'), u'X'}}},
                  "p1: I18-31 O32-33 R | p2: I18-23 X24-31 O32-33 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioFenwic",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {5, 200, false, areaQuenrat(24, 11), "p1: I24-28 X29-32 O33-34 R"},
                 {9, 200, false, areaQuenrat(24, 11), "p1: I24-32 O33-34 R"},
                 {12, 0, false, areaQuenrat(24, 11), "p1: I24-34 R | p2: I24 X25-34 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioMirrasco",
         .componente = &J::RDprint2,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {12, 0, true, areaClassica(), "p1: I11-22 R"},
                 {13, 0, true, areaClassica(), "p1: I11-22 R | p2: I11 S12 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioMirrascoNorte",
         .componente = &J::RDprint2,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {3, 0, true, areaClassica(), "p1: I11-13 S14 R"},
                 {14, 0, true, areaClassica(), "p1: I11-22 R | p2: I11-12 S13 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioTolvane",
         .componente = &J::RDprint2,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {3, 0, true, areaClassica(), "p1: I11-13 S14 R"},
                 {3, 7, true, areaClassica(), "p1: I11-13 S14 O15 X16-22 R"},
                 {12, 7, true, areaClassica(), "p1: I11-20 S21 O22 R | p2: I11-12 S13 O14 X15-22 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioDoravin",
         .componente = &J::RDprint1,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {11, 0, true, areaDoravin(10, 6), "p1: I15-24 R | p2: I15 S16 O17 R"},
                 {3, 130, true, areaDoravin(10, 6), "p1: I15-17 S18 O19-21 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioDoravinKelvo",
         .componente = &J::RDprint2,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {15, 0, true, areaDoravin(14, 4), "p1: I15-28 R | p2: I15 S16 O17 R"},
                 {14, 5, true, areaDoravin(14, 4), "p1: I15-28 R | p2: O15-16 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioKestulo",
         .componente = &J::RDprint1,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {11, 0, true, areaKestulo(), "p1: I12-21 R | p2: I12-13 R"},
                 {3, 100, true, areaKestulo(), "p1: I12-15 O16-17 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoTesquin",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {3, 131, true, areaTesquin(), "p1: I17-19 X20-29 O30 R"},
                 {3, 132, false, areaTesquin(), "p1: I17-19 X20-28 O29-30 R"},
                 {15, 0, true, areaTesquin(), "p1: I17-30 R | p2: I17 X18-30 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoQuenrat",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {17, 0, true, areaQuenrat(17, 18), "p1: I17-33 X34 R"},
                 {17, 0, false, areaQuenrat(17, 17), "p1: I17-33 R"},
                 {18, 0, true, areaQuenrat(17, 18), "p1: I17-34 R"},
                 {18, 0, false, areaQuenrat(17, 17), "p1: I17-33 R | p2: I17 X18-33 R"},
                 {5, 300, true, areaQuenrat(17, 18), "p1: I17-21 X22-31 O32-34 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoQuenratParvose",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {5, 121, false, areaQuenrat(17, 12), "p1: I17-21 X22-26 O27-28 R"},
                 {13, 0, true, areaQuenrat(17, 12), "p1: I17-28 R | p2: I17 X18-28 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoQuenratBrunzo",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {3, 0, false, areaQuenrat(16, 18), "p1: I16-18 X19-33 R"},
                 {19, 250, true, areaQuenrat(16, 18), "p1: I16-30 O31-33 R | p2: I16-19 X20-30 O31-33 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioGlumark",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {10, 0, true, areaAninhada(14, 10, 5, 132), "p1: I14-23 R"},
                 {10, 20, true, areaAninhada(14, 10, 5, 132), "p1: I14-23 R | p2: O14 S15-23 R"},
                 {3, 127, true, areaAninhada(14, 10, 5, 132), "p1: I14-16 O17 S18-23 R"},
                 {3, 128, false, areaAninhada(14, 10, 5, 132), "p1: I14-16 O17-18 S19-23 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioWennoc",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {11, 0, true, areaAninhada(12, 11, 7, 130), "p1: I12-22 R"},
                 {12, 0, true, areaAninhada(12, 11, 7, 130), "p1: I12-22 R | p2: I12 S13-22 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioPeldoro",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {10, 0, true, areaAninhada(15, 10, 4, 132), "p1: I15-24 R"},
                 {12, 0, false, areaAninhada(12, 12, 4, 132), "p1: I12-23 R"},
                 {13, 0, false, areaAninhada(12, 12, 4, 132), "p1: I12-23 R | p2: I12 S13-23 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioCorvisa",
         .componente = &J::RDprint1,
         .verificaComestiveis = false,
         .carimbaLotes = true,
         .resumos =
             {
                 {22, 0, true, areaAninhada(15, 22, 7, 150), "p1: I15-36 R"},
                 {23, 0, true, areaAninhada(15, 22, 7, 150), "p1: I15-36 R | p2: I15 S16-36 R"},
                 {3, 50, true, areaAninhada(15, 22, 7, 150), "p1: I15-17 S18-36 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoPeldoro",
         .componente = &J::RDprint1,
         .verificaComestiveis = true,
         .carimbaLotes = true,
         .resumos =
             {
                 {10, 0, true, areaAninhada(15, 10, 5, 132), "p1: I15-24 R"},
                 {11, 0, false, areaAninhada(15, 10, 5, 132), "p1: I15-24 R | p2: I15 S16-24 R"},
                 {2, 127, true, areaAninhada(15, 10, 5, 132), "p1: I15-16 O17 S18-24 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoCorvisa",
         .componente = &J::RDprint1,
         .verificaComestiveis = false,
         .carimbaLotes = true,
         .resumos =
             {
                 {21, 0, true, areaAninhada(15, 22, 7, 150), "p1: I15-35 S36 R"},
                 {22, 0, true, areaAninhada(15, 22, 7, 150), "p1: I15-36 R | p2: I15 S16-36 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoSentrimVintarro",
         .componente = &J::RDprint1,
         .verificaComestiveis = false,
         .carimbaLotes = true,
         .resumos =
             {
                 {12, 0, true, areaAninhada(11, 12, 2, 76), "p1: I11-22 R"},
                 {3, 0, true, areaAninhada(11, 12, 2, 76), "p1: I11-13 S14 R"},
                 {13, 0, true, areaAninhada(11, 12, 2, 76), "p1: I11-22 R | p2: I11 S12 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoMirrasco",
         .componente = &J::RDprint2,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {3, 0, true, areaGuiaClassica(12, 15, 5), "p1: I12-14 S15 R"},
                 {15, 0, true, areaGuiaClassica(12, 15, 5), "p1: I12-26 R"},
                 {16, 0, true, areaGuiaClassica(12, 15, 5), "p1: I12-26 R | p2: I12 S13 R"},
             }},
        // The filler of its observation gives eight memo lines to every print, "OBS:" and the first
        // at the column, so they count as observation lines.
        {.procedimento = "ImprimeGuiaTransitoMirrascoNorte",
         .componente = &J::RDprint2,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {3, 0, true, areaGuiaClassica(11, 12, 9), "p1: I11-13 S14 O15-22 R"},
                 {12, 0, true, areaGuiaClassica(11, 12, 9), "p1: I11-22 R | p2: O11-18 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoTolvane",
         .componente = &J::RDprint2,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {3, 0, true, areaGuiaClassica(12, 15, 5), "p1: I12-14 S15 R"},
                 {15, 0, true, areaGuiaClassica(12, 15, 5), "p1: I12-26 R"},
                 {16, 0, true, areaGuiaClassica(12, 15, 5), "p1: I12-26 R | p2: I12 S13 R"},
             }},
        // Its fill line starts left of the descriptions and its memo lines right of them: both count
        // as item lines here. The order's observation joins the memo.
        {.procedimento = "ImprimeGuiaTransitoVostrel",
         .componente = &J::RDprint2,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {3, 0, true, areaGuiaClassica(19, 19, 4, 78), "p1: I19-22 R"},
                 {19, 0, true, areaGuiaClassica(19, 19, 4, 78), "p1: I19-37 R"},
                 {3, 100, true, areaGuiaClassica(19, 19, 4, 78), "p1: I19-24 R"},
                 {19, 10, true, areaGuiaClassica(19, 19, 4, 78), "p1: I19-37 R | p2: I19 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoLasmera",
         .componente = &J::RDprint2,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {3, 0, true, areaGuiaClassica(14, 10, 6), "p1: I14-16 S17 R"},
                 {10, 0, true, areaGuiaClassica(14, 10, 6), "p1: I14-23 R"},
                 {11, 0, true, areaGuiaClassica(14, 10, 6), "p1: I14-23 R | p2: I14 S15 R"},
             },
         .escreveNoOutroComponente = true},
        {.procedimento = "ImprimeGuiaTransitoDoravin",
         .componente = &J::RDprint2,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {3, 0, true, areaGuiaClassica(15, 10, 6), "p1: I15-17 S18 R"},
                 {11, 0, true, areaGuiaClassica(15, 10, 6), "p1: I15-24 R | p2: I15 S16 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoDoravinKelvo",
         .componente = &J::RDprint2,
         .verificaComestiveis = false,
         .carimbaLotes = false,
         .resumos =
             {
                 {3, 0, true, areaGuiaClassica(15, 14, 4), "p1: I15-17 S18 R"},
                 {15, 0, true, areaGuiaClassica(15, 14, 4), "p1: I15-28 R | p2: I15 S16 R"},
             }},
        {.procedimento = "ImprimeCertificadoSanitarioPendralo",
         .componente = &J::RDprint1,
         .verificaComestiveis = false,
         .carimbaLotes = true,
         .resumos =
             {
                 {3, 0, true, areaBlocoJanela(12, 10, 15, 89), "p1: I12-14 S15 R"},
                 {10, 0, true, areaBlocoJanela(12, 10, 15, 89), "p1: I12-21 R"},
                 {11, 0, true, areaBlocoJanela(12, 10, 15, 89), "p1: I12-21 R | p2: I12 S13 R"},
             }},
        // The demo company prints the alternative block, whose first line is Sentrim's last item line.
        {.procedimento = "ImprimeGuiaTransitoSentrim",
         .componente = &J::RDprint1,
         .verificaComestiveis = false,
         .carimbaLotes = true,
         .resumos =
             {
                 {3, 0, true, areaBlocoJanela(11, 12, 8, 73), "p1: I11-13 S14 I22 R"},
                 {12, 0, true, areaBlocoJanela(11, 12, 8, 73), "p1: I11-22 R"},
                 {13, 0, true, areaBlocoJanela(11, 12, 8, 73), "p1: I11-22 R | p2: I11 S12 I22 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoPendralo",
         .componente = &J::RDprint1,
         .verificaComestiveis = false,
         .carimbaLotes = true,
         .resumos =
             {
                 {3, 0, true, areaBlocoJanela(13, 9, 8, 73), "p1: I13-15 S16 R"},
                 {10, 0, true, areaBlocoJanela(13, 9, 8, 73), "p1: I13-21 R | p2: I13 S14 R"},
             }},
        // No page break: rows past the ninth run on below the item area.
        {.procedimento = "ImprimeGuiaTransitoBrunzo",
         .componente = &J::RDprint1,
         .verificaComestiveis = false,
         .carimbaLotes = true,
         .resumos =
             {
                 {3, 0, true, areaBlocoJanela(15, 9, 6, 73), "p1: I15-17 S18 R"},
                 {3, 10, true, areaBlocoJanela(15, 9, 6, 73), "p1: I15-17 S18 O19 R"},
                 {9, 0, true, areaBlocoJanela(15, 9, 6, 73), "p1: I15-23 R"},
                 {11, 0, true, areaBlocoJanela(15, 9, 6, 73), "p1: I15-23 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoGlumark",
         .componente = &J::RDprint1,
         .verificaComestiveis = false,
         .carimbaLotes = true,
         .resumos =
             {
                 {9, 0, true, areaDoisFormularios(15, 9, 8, 128), "p1: I15-23 R"},
                 {10, 200, true, areaDoisFormularios(15, 9, 8, 128), "p1: I15-23 R | p2: I15 O16-17 X18-23 R"},
                 {1, 0, true, areaDoisFormularios(16, 12, 8, 128), "p1: I16 X17-27 R", 1},
                 {12, 1, true, areaDoisFormularios(16, 12, 8, 128), "p1: I16-27 R | p2: O16 X17-27 R", 1},
             }},
        {.procedimento = "ImprimeGuiaTransitoWennoc",
         .componente = &J::RDprint1,
         .verificaComestiveis = false,
         .carimbaLotes = true,
         .resumos =
             {
                 {13, 0, true, areaDoisFormularios(12, 12, 13, 125), "p1: I12-23 R | p2: I12 X13-23 R"},
                 {2, 300, true, areaDoisFormularios(12, 12, 13, 125), "p1: I12-13 O14-16 X17-23 R", 1},
             }},
    };
    // The caller gets a reference to the static table, not a copy. Because the vector is const and
    // never grows after it is built, references and pointers to its rows stay valid until the
    // statics are destroyed at program exit.
    return contratos;
}

// These rows carry no component, edible check or batch flag, because ContratoAvulso has no fields
// for them. Zero products is a valid input here, and each layout starts with that case: it expects
// one page of filler, not an empty print.
const std::vector<ContratoAvulso>& contratosAvulsos() {
    // The cases are filled by position, and the first two values are both int, so swapping
    // products and memo length still compiles: {3, 10, ...} means three products and ten
    // characters. The page breaks follow the two areas: the certificate holds 12 rows, so 13
    // products leave one for page 2, and the guide holds 15, so 16 do the same. A memo of 300
    // characters takes three lines in both layouts.
    static const std::vector<ContratoAvulso> contratos{
        {.procedimento = "ImprimeCertificadoSanitarioAvulsoTolvane",
         .resumos =
             {
                 {0, 0, areaCertificadoAvulso(), "p1: X11-22 R"},
                 {3, 10, areaCertificadoAvulso(), "p1: I11-13 S14 O15 X16-22 R"},
                 {13, 0, areaCertificadoAvulso(), "p1: I11-22 R | p2: I11 S12 X13-22 R"},
                 {11, 300, areaCertificadoAvulso(), "p1: I11-21 S22 R | p2: O11-13 X14-22 R"},
             }},
        {.procedimento = "ImprimeGuiaTransitoAvulsoTolvane",
         .resumos =
             {
                 {0, 0, areaAvulsoTolvane(), "p1: X12-25 R"},
                 {3, 10, areaAvulsoTolvane(), "p1: I12-14 S15 O16 X17-25 R"},
                 {16, 0, areaAvulsoTolvane(), "p1: I12-26 R | p2: I12 S13 X14-25 R"},
                 {2, 300, areaAvulsoTolvane(), "p1: I12-13 S14 O15-17 X18-25 R"},
             }},
    };
    // As with the order layouts, this hands out the one shared table, and its rows keep their
    // addresses for as long as the static lives.
    return contratos;
}

}  // namespace zeldu::testsupport
