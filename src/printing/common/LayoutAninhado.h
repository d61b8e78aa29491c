#pragma once
// The forms whose lower block is printed by a printer that works on the print's own page state
// (current line, page totals, the first row's texts, the column shift): the Glumark, Wennoc,
// Peldoro and Corvisa certificates and the Peldoro, Corvisa and SentrimVintarro transit guides.
// One engine (MotorAninhado.cpp) and one table per layout.
//
// The print: the edible check where the form has one; the header read from the first row; the
// lots of all printed orders stamped once; the rows page by page, each page closed by its lower
// block and, where the form has one, "CONTINUA..."; the observation after the rows, going on to
// new pages like them; the free lines filled; the lower block of the last page.
#include <QString>
#include <optional>
#include <span>

#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "printing/common/BlocosLayout.h"
#include "printing/common/PaginaLayout.h"
#include "printing/common/Rodape.h"

namespace zeldu::printing {

// What a part of the lower block does before its rows.
enum class AcaoRodape {
    Nenhuma,
    ReabreSIF,           // closes and opens the window's Q_SIF again (SifDaImpressao)
    ListaSIF,            // Q_SIF reopened and its registration numbers listed (ListaRegistros)
    ObservacaoDoPedido,  // under "METODO_C": the row's certificate observation (ObservacaoNoRodape)
};

// A part of the lower block: the current line first moves down by `avanco` (and stays there, the
// main loop sees it), then the action runs, then the rows are placed. The rows' lines count from
// the current line in the forms whose block moves with it, and from the page's top otherwise.
struct TrechoRodape {
    int avanco = 0;
    AcaoRodape acao = AcaoRodape::Nenhuma;
    TabelaRodape posicoes = {};
};
using BlocoRodape = std::span<const TrechoRodape>;

struct FormaAninhada {
    int primeiraLinha;     // F
    int linhasItens;       // a row is placed while L - F is below this
    int linhasObservacao;  // an observation line or a fill line likewise
    ColunasItem itens;
    BlocoRodape rodape;
    BlocoRodape rodapeMetodoC = {};  // under the billing method "METODO_C"; empty: the same
};

// Where "CONTINUA..." stands after the lower block of a full page.
enum class LinhaContinua {
    Nenhuma,
    Atual,           // the current line, as the lower block left it
    UltimaImpressa,  // the line above it: the last item line or its expiry line
};
struct ContinuaAninhado {
    int coluna = 0;
    LinhaContinua itens = LinhaContinua::Nenhuma;
    LinhaContinua observacao = LinhaContinua::Nenhuma;
};

// How the observation is made and printed.
enum class FonteObservacao {
    ObsMemoPedidoComBranco,  // edObsGeral, Memo1, DBMemo1 trimmed, one blank between; "OBS: "
    ObsMemoPedidoJuntos,     // the same with nothing between; "OBS: "
    SoMemo,                  // Memo1 trimmed; "OBS: "
    LinhasDoMemo,            // one line of "*", then Memo1's lines as shown, "OBS : " in front
};

// The establishment of origin outside the transfer split: ESTABELECIMENTO_ORIGEM, or MARCA,
// " - S.I.F " and SIF when that is empty; always, or only under one billing method.
enum class OrigemAninhada { Sempre, SalvoMetodoC, SoMetodoC };

// The company's city at the date line.
enum class CidadeAninhada {
    Empresa30,    // CIDADE of Q_Empresa followed by ",", right-aligned in 30
    Relatorio24,  // CIDADE of the report row, right-aligned in 24
};

// The registration numbers of Q_SIF on one line, each 5 columns right of the one before: the
// column shift moves while they are listed and is set back afterwards.
struct ListaRegistros {
    int linha = 0;
    int colunaRotulo = 0;           // "S.I.F." in front, outside "METODO_C"
    int colunaPrimeiro = 0;         // a blank and the number
    int colunaPrimeiroMetodoC = 0;  // a comma and the number
};

// The report row's certificate observation in two pieces on two lines of the lower block.
struct ObservacaoNoRodape {
    int linha = 0;
    int coluna = 0;
    int largura = 0;
};

struct LayoutAninhado {
    const char* nome;
    std::optional<QString> tagComestiveis = {};  // the all-orders edible check with its tag, or none
    FormaCarimbo carimbo;
    FormaAninhada comestivel;  // COMESTIVEL = 1, or the only form
    FormaAninhada outros;
    ContinuaAninhado continua = {};
    // Observation pieces and fill lines: width, column (as placed), character, font.
    FonteObservacao observacao = FonteObservacao::ObsMemoPedidoComBranco;
    int larguraObservacao = 132;
    int colunaObservacao = 0;
    int fonteObservacao = FonteRD::Comprimido17;
    int colunaLinhasMemo = 0;        // LinhasDoMemo: "OBS : " and the memo's lines
    int colunaDeslocamento = 0;      // the print's column shift; the tables hold columns as placed
    bool rodapeNaLinhaAtual = true;  // the block's lines count from the current line, not the top
    RegrasRodape regras;
    // The differences of the lower blocks.
    bool quantidadeTresCasas = true;  // the quantity total ",0.000" instead of ",0.00"
    bool linhaDoRelatorio = false;    // sender and shipper from the current row, not the header
    int larguraConsignatario = 0;     // the consignee (header and override) cut to it; 0: whole
    OrigemAninhada origem = OrigemAninhada::Sempre;
    CidadeAninhada cidade = CidadeAninhada::Empresa30;
    std::optional<FormaAno> anoMetodoC = {};  // the year under "METODO_C", when it differs
    bool totaisDaJanelaMetodoC = false;  // under "METODO_C" the window's totals replace the page's
    bool linhaValidade = false;          // producao_validade_produto under each row (CheckBox1)
    ListaRegistros registros = {};
    ObservacaoNoRodape observacaoNoRodape = {};
};

// Prints the layout on the window's RDprint1.
void imprimeAninhado(hostwin::TF_CertificadoInspecao& janela, const LayoutAninhado& layout);

}  // namespace zeldu::printing
