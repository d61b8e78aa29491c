#pragma once
// The page state of a layout while it prints (first item line F, item lines per page N, current
// line L, last item line K, column base C, page totals) and the blocks that work on it: item
// line, page continuation, the observation forms and the fills.
#include <QString>
#include <functional>
#include <optional>

#include "platform/hostwin/TF_CertificadoInspecao.h"
#include "platform/hostwin/TF_CertificadoInspecaoAvulsa.h"
#include "platform/report/textmode/TRDprint.h"

namespace zeldu::printing {

// Where a full page writes "CONTINUA..." after its lower block.
struct Continuacao {
    enum class Linha { Nenhuma, UltimoItem, AposUltimoItem, Atual };  // none, K, K + 1, L
    Linha linha = Linha::Nenhuma;
    int coluna = 0;
    bool comImp = false;  // placed with Imp (the component's default font) instead of compressed 17
};

class PaginaLayout {
    TRDprint& rd_;

  public:
    PaginaLayout(TRDprint& rd, int primeiraLinha, int linhasPorPagina, int colunaBase = 0)
        : rd_(rd), F(primeiraLinha), N(linhasPorPagina), C(colunaBase), L(primeiraLinha), K(primeiraLinha) {}

    TRDprint& rd() { return rd_; }
    const int F;
    const int N;
    const int C;
    int L;
    int K;
    double quantidadePagina = 0.0;
    double pesoPagina = 0.0;

    // The layout's lower block, printed at every page end.
    std::function<void()> imprimeRodape;
    Continuacao continuacao;

    bool cheia() const { return L - F >= N; }
    // Lower block, "CONTINUA..." where the layout writes it, then novaPagina.
    void continuaPagina();
    // New page, L = F, page totals 0 (a layout that closes the page itself, without the mark).
    void novaPagina();
    void continuaSeCheia() {
        if (cheia()) continuaPagina();
    }
    // Places at a column of the layout (the column base is added).
    void impF(int linha, int coluna, const QString& texto, int fonte = FonteRD::Comprimido17);
    void imp(int linha, int coluna, const QString& texto);
};

struct ColunasItem {
    int descricao;
    int peso;
    int quantidade;
    int natureza;
    int larguraPeso = 15;
    int larguraQuantidade = 9;
    int larguraDescricao = 0;    // the description cut to this many characters; 0: whole
    bool valoresComImp = false;  // weight, quantity and kind of volume placed with Imp
};

// One item line on L: description, weight ",0.000" and quantity ",0.00" right-aligned in their
// widths, kind of volume.
void ImprimeItem(PaginaLayout& pagina, const ColunasItem& colunas, const QString& descricao, double peso,
                 double quantidade, const QString& natureza);
// Page totals, K = L, L = L + 1.
void AcumulaItem(PaginaLayout& pagina, double quantidade, double peso);

// What the layouts whose lower block the window prints (or a printer of their own reading the
// window) leave in the window after every item: the consignee and destination they print.
struct TextosImpressos {
    QString consignatario;
    QString destino;
};
// AcumulaItem of the report query's current row: its QUANTIDADE and PESO join the page totals,
// K = L, L = L + 1; with `impressos`, the window's ConsignatarioImpresso, DestinoImpresso,
// QuantidadeAcumulada and PesoAcumulado (the page totals) are written; then the query moves to its
// next row and VerificaDiversos runs on the window.
void AcumulaItemRelatorio(PaginaLayout& pagina, hostwin::TF_CertificadoInspecao& janela,
                          const TextosImpressos* impressos = nullptr);

// Loop form: pieces of W characters at the column, each filled up to W with the fill character
// when there is one; a full page continues first.
void ImprimeObservacaoEmLaco(PaginaLayout& pagina, QString observacao, int largura, int coluna,
                             std::optional<QChar> preenchimento);
// Three fixed pieces of W characters: the first when the trimmed text is longer than 1, the second
// when longer than W, the third when longer than 2W + 1; each trimmed and without line breaks.
// Returns how many pieces were printed.
int ImprimeObservacaoTresPartes(PaginaLayout& pagina, const hostwin::TF_CertificadoInspecao& janela,
                                const QString& observacao, int largura, int coluna, bool comImp = false);
// Padded loop, while the text has more than one character left or the page has room: the text,
// filled up with "X" to W characters when shorter, gives its first W characters trimmed and without
// line breaks to line L. So the last piece ends in "X" and the rest of the page gets lines of W "X".
// A full page with text left continues on the next page, but a single character left over on a
// full page is not printed; a form whose observation must stay in its item area cuts the text there
// instead, and its last line ends in "..." to show the cut.
enum class FimDaArea { ContinuaNaPagina, Corta };
void ImprimeObservacaoPreenchida(PaginaLayout& pagina, const hostwin::TF_CertificadoInspecao& janela,
                                 QString observacao, int largura, int coluna,
                                 FimDaArea fim = FimDaArea::ContinuaNaPagina);
void ImprimeObservacaoPreenchida(PaginaLayout& pagina, const hostwin::TF_CertificadoInspecaoAvulsa& janela,
                                 QString observacao, int largura, int coluna,
                                 FimDaArea fim = FimDaArea::ContinuaNaPagina);

// Lines of the character to the end of the item area.
void PreencheAteFimDaPagina(PaginaLayout& pagina, QChar caractere, int quantidade, int coluna,
                            int fonte = FonteRD::Comprimido17);
// One separator line when there is an observation or room on the page: continues a full page
// first, then prints the line unless the page has just started.
void PreencheLinhaSeparadora(PaginaLayout& pagina, bool haObservacao, QChar caractere, int quantidade,
                             int coluna, int fonte, bool comImp = false);

// The date line's texts: day "DD", Portuguese month name, year "YYYY" or "YY".
enum class FormaAno { QuatroDigitos, DoisDigitos };
QString TextoDia(double data);
QString TextoMes(double data);
QString TextoAno(double data, FormaAno forma);

}  // namespace zeldu::printing
