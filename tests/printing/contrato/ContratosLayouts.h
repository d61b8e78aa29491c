#pragma once
// What the contract test expects of each built printing procedure, one row per layout, written
// from the layout's Part: the report component it prints on, whether it checks for edible
// products, whether it stamps the production lots, and a few prints condensed to page summaries.
// The stand-alone window's layouts have rows of their own.
#include <QString>
#include <ostream>
#include <string_view>
#include <vector>

#include "../support/KitLayout.h"

namespace zeldu::testsupport {

struct CasoResumo {
    int itens;         // items of one new order
    int observacao;    // characters of its certificate observation
    bool comestivel;   // its products' class
    AreaItens area;    // the form the print lands on
    QString esperado;  // resumoPaginas of the print
    int segundoFormulario = 0;  // the window's SegundoFormulario for the print
};

struct ContratoLayout {
    std::string_view procedimento;
    TRDprint hostwin::TF_CertificadoInspecao::*componente;
    bool verificaComestiveis;
    bool carimbaLotes;
    std::vector<CasoResumo> resumos;
    bool escreveNoOutroComponente = false;  // a text of its lower block goes to the other report
};

const std::vector<ContratoLayout>& contratosLayouts();

// The layouts of the stand-alone window: no order, no lot; a few prints of products and a memo.
struct CasoResumoAvulso {
    int produtos;      // rows of the window's product grid
    int memo;          // characters typed into its memo
    AreaItens area;
    QString esperado;  // resumoPaginas of the print
};

struct ContratoAvulso {
    std::string_view procedimento;
    std::vector<CasoResumoAvulso> resumos;
};

const std::vector<ContratoAvulso>& contratosAvulsos();

inline void PrintTo(const ContratoLayout& contrato, std::ostream* os) { *os << contrato.procedimento; }
inline void PrintTo(const ContratoAvulso& contrato, std::ostream* os) { *os << contrato.procedimento; }

}  // namespace zeldu::testsupport
