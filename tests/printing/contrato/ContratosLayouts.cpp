// One row per built printing procedure, from its Part: the block table of the certificate layouts
// (component, edible-products check, batch stamp, F / N) and worked cases of its page breaks.
#include "ContratosLayouts.h"

namespace zeldu::testsupport {

namespace {

using J = hostwin::TF_CertificadoInspecao;

// The Quenrat family's item area: observation pieces and lines of 120 "x" at column 8.
AreaItens areaQuenrat(int primeiraLinha, int linhasPorPagina) {
    return {primeiraLinha, linhasPorPagina, 8, {{QString(120, u'x'), u'X'}}};
}

}  // namespace

const std::vector<ContratoLayout>& contratosLayouts() {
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
    };
    return contratos;
}

}  // namespace zeldu::testsupport
