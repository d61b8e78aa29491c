#pragma once
// The transit guides printed on either of two pre-printed papers (Glumark, Wennoc): the host's
// window chooses the paper with its SegundoFormulario flag. One engine; each paper is a table of
// its item area, item columns and lower block. The lower block stands right under the item area,
// at lines counted from the current line when it is printed, and a full page ends with
// "CONTINUA..." on the line where the block leaves the current line.
#include "printing/common/PaginaLayout.h"
#include "printing/common/Rodape.h"

namespace zeldu::printing {

struct PapelGuia {
    int primeiraLinha;    // the first item line
    int linhasPorPagina;  // item and observation lines of a page
    ColunasItem itens;    // the observation and fill lines start at the description's column
    // Lines counted from the current line when the block starts; the block leaves the current
    // line `avancoDoRodape` lines further down.
    TabelaRodape rodape;
    int avancoDoRodape;
    RegrasRodape regras;
};

struct LayoutDoisFormularios {
    const char* nome;
    PapelGuia primeiroFormulario;
    PapelGuia segundoFormulario;
    int larguraObservacao;  // observation pieces and fill lines
};

extern const LayoutDoisFormularios kGuiaGlumark;
extern const LayoutDoisFormularios kGuiaWennoc;

// The paper the window asks for: the second one when its SegundoFormulario is set.
const PapelGuia& papelEscolhido(const hostwin::TF_CertificadoInspecao& janela,
                                const LayoutDoisFormularios& layout);

void imprimeDoisFormularios(hostwin::TF_CertificadoInspecao& janela, const LayoutDoisFormularios& layout);

}  // namespace zeldu::printing
