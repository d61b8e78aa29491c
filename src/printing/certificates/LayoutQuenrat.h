#pragma once
// The Quenrat family of certificates: one engine (MotorQuenrat) and one table per layout. A page is
// one pre-printed form: F is its first item line and N its item lines; below them the lower block.
#include <QString>

#include "printing/common/BlocosLayout.h"
#include "printing/common/PaginaLayout.h"
#include "printing/common/Rodape.h"

namespace zeldu::printing {

struct GeometriaQuenrat {
    int primeiraLinha;    // F
    int linhasPorPagina;  // N
    ColunasItem itens;    // weight right-aligned in 15, quantity in 10
    TabelaRodape rodape;  // the lower block, the same at every page end
};

struct LayoutQuenrat {
    const char* nome;
    GeometriaQuenrat comestivel;  // COMESTIVEL = 1
    GeometriaQuenrat outros;
    RegrasRodape rodape;   // vehicle column, issue date when the edit holds none
    FormaCarimbo carimbo;  // per row, with the layout's program tag
};

extern const LayoutQuenrat kQuenrat;
extern const LayoutQuenrat kQuenratParvose;
extern const LayoutQuenrat kQuenratBrunzo;

// Observation lines reserved at the foot of the item area by the observation's length, and the
// last line that may receive an "x" fill line.
struct ReservaObservacao {
    int linhas;      // R
    int limiteFill;  // E
    bool operator==(const ReservaObservacao&) const = default;
};
ReservaObservacao reservaObservacao(int comprimento, int primeiraLinha, int linhasPorPagina);

// Prints the certificate of the layout on the window's RDprint1.
void imprimeQuenrat(hostwin::TF_CertificadoInspecao& janela, const LayoutQuenrat& layout);

}  // namespace zeldu::printing
