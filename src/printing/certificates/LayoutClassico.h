#pragma once
// The classic family of certificates: Mirrasco, the layouts built on it and the forms of the same
// make (Doravin, Doravin_Kelvo, Kestulo). One engine (MotorClassico) and one table per layout. A
// page is one pre-printed form: N item lines from line F, the lower block under them, "CONTINUA..."
// after the lower block of a full page. The observation follows the items, or, in the layouts that
// print one certificate per invoice, stands under each invoice's items.
#include <QStringList>

#include "printing/common/BlocosLayout.h"
#include "printing/common/PaginaLayout.h"
#include "printing/common/PropriedadesPagina.h"
#include "printing/common/Rodape.h"

namespace zeldu::printing {

using ComponenteRD = TRDprint hostwin::TF_CertificadoInspecao::*;

enum class ObservacaoClassica {
    // After the items: one star line, then the observation in three pieces of W.
    TresPartesAposItens,
    // After the items: one star line, then the observation in as many pieces of W as it takes.
    EmLacoAposItens,
    // Under each invoice's items: 126 "*", "Obs:" with the memo and the order's observation, the
    // last piece and the rest of the item area in "X"; its lines are reserved by its length.
    PorNota,
};

// The form's page (Mirrasco's by default): the component it prints on, the item area, the item
// columns.
struct PaginaClassica {
    ComponenteRD componente = &hostwin::TF_CertificadoInspecao::RDprint2;
    int primeiraLinha = 11;    // F
    int linhasPorPagina = 12;  // N
    ColunasItem itens{9, 76, 97, 110, 15, 10};
};

// Settings a form writes on a report component before its first text (not always the component
// it prints on).
struct AjusteComponente {
    ComponenteRD componente;
    PropriedadesPagina propriedades;
};

// The observation after the items (Mirrasco's by default).
struct ObservacaoAposItens {
    // The memo as typed; or the memo, one blank and the certificate observation of Q_Pedidos'
    // current row, the whole trimmed.
    enum class Texto { MemoComoDigitado, MemoEPedido };
    // The star line is printed when the memo has a line, or when the observation is not empty
    // (either way also while the page has room).
    enum class Separador { MemoComLinhas, ObservacaoNaoVazia };
    Texto texto = Texto::MemoComoDigitado;
    int largura = 126;  // W
    int coluna = 9;
    bool comImp = false;  // pieces placed with Imp instead of compressed 17
    Separador separador = Separador::MemoComLinhas;
    int colunaSeparador = 9;
    int estrelas = 73;
    int fonteSeparador = FonteRD::Normal;
    bool separadorComImp = false;
    // The line after a third piece gets edGrau1, one blank and edGrau2.
    bool temperaturaAposTerceiraParte = false;
    // "Temp.: ", edGrau1, one blank and edGrau2 on the line after the observation, not counted as a
    // line of the page; 0 for none.
    int colunaLinhaTemperatura = 0;
};

// The lower block of the form, and the tables of the moments where a layout places otherwise.
struct RodapePorMomento {
    TabelaRodape base;
    TabelaRodape quebraNoPreenchimento = {};  // the page that only the memo's observation breaks
    TabelaRodape quebras = {};                // every page break (the last page prints the base)
    TabelaRodape para(MomentoRodape momento) const {
        if (momento == MomentoRodape::QuebraNoPreenchimento && !quebraNoPreenchimento.empty())
            return quebraNoPreenchimento;
        if (momento != MomentoRodape::UltimaPagina && !quebras.empty()) return quebras;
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
    PaginaClassica pagina = {};
    const AjusteComponente* ajuste = nullptr;
    ObservacaoClassica observacao = ObservacaoClassica::TresPartesAposItens;
    ObservacaoAposItens aposItens = {};
    Continuacao continuacao;
    RodapePorMomento rodape;
    RegrasRodape regras;
};

extern const LayoutClassico kMirrasco;
extern const LayoutClassico kMirrascoNorte;
extern const LayoutClassico kTolvane;
extern const LayoutClassico kDoravin;
extern const LayoutClassico kDoravinKelvo;
extern const LayoutClassico kKestulo;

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
