#pragma once
// The classic family of certificates: Mirrasco and the layouts built on it. One engine
// (MotorClassico) and one table per layout. A page is one pre-printed form on RDprint2: twelve item
// lines from line 11, the lower block from line 24, "CONTINUA..." after the lower block of a full
// page. The observation follows the items, or, in the layouts that print one certificate per
// invoice, stands under each invoice's items.
#include <QStringList>

#include "printing/common/BlocosLayout.h"
#include "printing/common/PaginaLayout.h"
#include "printing/common/Rodape.h"

namespace zeldu::printing {

enum class ObservacaoClassica {
    // After the items: one line of 73 "*" (font 16), then the memo in three pieces of 126.
    TresPartesAposItens,
    // Under each invoice's items: 126 "*", "Obs:" with the memo and the order's observation, the
    // last piece and the rest of the item area in "X"; its lines are reserved by its length.
    PorNota,
};

// The lower block of the form, and the table of the one moment where a layout places more.
struct RodapePorMomento {
    TabelaRodape base;
    TabelaRodape quebraNoPreenchimento = {};  // the page that only the memo's observation breaks
    TabelaRodape para(MomentoRodape momento) const {
        if (momento == MomentoRodape::QuebraNoPreenchimento && !quebraNoPreenchimento.empty())
            return quebraNoPreenchimento;
        return base;
    }
};

struct LayoutClassico {
    const char* nome;
    // The layout's own report statement, put into the window's report query before the print (it
    // stays there); null for the host's query.
    QStringList (*consulta)() = nullptr;
    bool recarregaClausula = false;   // clause key 0 refilled from the orders selected in DBGrid2
    bool certificadoPorNota = false;  // a new invoice closes the page and starts its own
    ObservacaoClassica observacao = ObservacaoClassica::TresPartesAposItens;
    Continuacao continuacao;
    RodapePorMomento rodape;
    RegrasRodape regras;
};

extern const LayoutClassico kMirrasco;
extern const LayoutClassico kMirrascoNorte;
extern const LayoutClassico kTolvane;

// The report statements of the layouts that print one certificate per invoice: one row per
// invoice, product and certificate-composition part of the orders of clause key 0, ordered by
// invoice and product; Tolvane's adds each invoice's row count and the order's observation.
QStringList sqlRelatorioMirrascoNorte();
QStringList sqlRelatorioTolvane();

// Lines of the observation under an invoice's items (R): 0 without one, else the 126-character
// lines that 126 "*", "Obs:" and the text fill.
int linhasObservacaoPorNota(const QString& observacao);

void imprimeClassico(hostwin::TF_CertificadoInspecao& janela, const LayoutClassico& layout);

}  // namespace zeldu::printing
