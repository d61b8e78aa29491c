#pragma once
// The forms that keep lines for the observation at the foot of their item area (the Quenrat
// family of certificates and the single-procedure transit guides): one engine, one table per
// layout. A page is one pre-printed form: F is its first item line and N its item lines; the
// observation takes the last R of them, the lines between the last row and the observation get
// "x" fill lines, and every page ends with its lower block and its own totals.
//
// The print: the edible check chooses the form; the header is read from the first row; the
// observation (memo and the row's certificate observation) reserves R lines by its length; each
// row stamps its lots and is placed, a full page starting the next one; the observation stands
// under the rows of the first page as soon as they reach it, and again, rebuilt from the last row,
// at the foot of the last page.
#include <QString>

#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/PaginaLayout.h"
#include "printing/common/PropriedadesPagina.h"
#include "printing/common/Rodape.h"

namespace zeldu::printing {

// The lower blocks of one form. A form that places a text elsewhere at some moment has a table of
// its own for it; an empty table means the form's usual one.
struct RodapesReserva {
    TabelaRodape padrao;
    TabelaRodape quebraNosItens = {};  // at a page break between two rows
    TabelaRodape finalComDados = {};   // the last block, when IMPRIME_DADOS_CERTIFICADO is 1
    TabelaRodape ultimaPagina = {};    // the last block otherwise
};

// The observation joins the memo and the row's certificate observation with one blank and is
// trimmed; most forms trim the memo on its own first.
enum class MemoNaObservacao { Aparado, ComoDigitado };

struct FormaReserva {
    int primeiraLinha;    // F
    int linhasPorPagina;  // N
    ColunasItem itens;
    RodapesReserva rodape;
};

// An observation longer than the eight pieces that can be reserved.
enum class ObservacaoLonga {
    SemReserva,         // reserves nothing: its pieces follow the rows, page after page
    CortaNaUltimaPeca,  // reserves eight lines and is cut after the eighth piece, which ends in "..."
};

struct LayoutReserva {
    const char* nome;
    FormaReserva comestivel;  // COMESTIVEL = 1
    FormaReserva outros;
    RegrasRodape rodape;
    FormaCarimbo carimbo;         // per row, with the layout's program tag
    QString tagComestiveis = {};  // program tag of the edible check, or empty
    int larguraPeca = 120;        // W: observation pieces and "x" fill lines
    int deslocamentoColunas = 0;  // added to every column of the page, the lower block's too
    const PropriedadesPagina* propriedades = nullptr;  // written on RDprint1 before anything else
    ObservacaoLonga observacaoLonga = ObservacaoLonga::SemReserva;
    MemoNaObservacao memo = MemoNaObservacao::Aparado;
    // The page settings go after the edible check, so a print that stops there leaves the host's.
    bool propriedadesAposVerificacao = false;
    int colunaObservacao = 8;  // observation pieces and "x" fill lines (the column base is added)
    bool colocaLinhaVazia = true;  // an observation line left blank still gets an empty text
};

inline constexpr int kPecasReservaveis = 8;

// Lines kept for the observation at the foot of the item area, and the last line that may take an
// "x" fill line (the observation takes the lines after it up to F + N - 1).
struct ReservaObservacao {
    int linhas;      // R
    int limiteFill;  // E
    bool operator==(const ReservaObservacao&) const = default;
};
ReservaObservacao reservaObservacao(int comprimento, int primeiraLinha, int linhasPorPagina,
                                    int largura = 120, ObservacaoLonga longa = ObservacaoLonga::SemReserva);

// Prints the layout on the window's RDprint1.
void imprimeComReserva(hostwin::TF_CertificadoInspecao& janela, const LayoutReserva& layout);

}  // namespace zeldu::printing
