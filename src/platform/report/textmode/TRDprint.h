#pragma once
// Text-mode report on pre-printed continuous forms: texts are placed at a line and a column of the
// current page in one of a few font sets, pages are started on request, and the whole report is
// kept as the list of placements in call order so it can be shown as text, written to PDF or sent
// to a printer afterwards. Mistakes of the caller (a position off the page, no open report) are
// reported through the error handler and never thrown: a layout goes on printing as it would on
// a form printer. A text that runs past the page's last column is placed whole and reported, as the
// printed form loses what does not fit.
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>

namespace zeldu {

// Font sets as the layouts pass them (option sets of the component, by their numeric value).
namespace FonteRD {
inline constexpr int Expandido = 8;       // double-width normal print, 5 characters per inch
inline constexpr int Normal = 16;         // 10 characters per inch
inline constexpr int Comprimido17 = 64;   // compressed, 17 characters per inch
inline constexpr int Comprimido20 = 128;  // compressed, 20 characters per inch
}  // namespace FonteRD

// Default font of the component (`FonteTamanhoPadrao`), by ordinal: the pitch of the texts placed
// with Imp.
enum class TamanhoFonte : uint8_t { S10cpp = 0, S12cpp = 1, S15cpp = 2, S17cpp = 3, S20cpp = 4 };
// Line spacing (`TamanhoQteLPP`), by ordinal: six or eight lines per inch.
enum class LinhasPorPolegada : uint8_t { Seis = 0, Oito = 1 };

struct RDPlacement {
    int pagina = 1;
    int linha = 0;
    int coluna = 0;
    int fonte = 0;  // font set as passed; 0 for Imp (the component's default font)
    QString texto;
    bool operator==(const RDPlacement&) const = default;
};

class TRDprint {
  public:
    using ErrorHandler = std::function<void(const QString& mensagem)>;
    using NewPageHandler = std::function<void(TRDprint& sender, int pagina)>;

    static constexpr int kLimitePosicao = 1000;  // lines and columns from here on are refused

    // Page settings the host (or a layout) writes before the first placement.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    LinhasPorPolegada TamanhoQteLPP = LinhasPorPolegada::Seis;
    TamanhoFonte FonteTamanhoPadrao = TamanhoFonte::S10cpp;
    // The page's column grid, set by the host that opens the report: the pitch the form's columns
    // were laid out for. It does not follow the default font, so a layout that changes its default
    // font changes how its Imp texts print, not where its columns stand.
    double ColunasPorPolegada = 10.0;
    QString Titulo;

    // Starts an empty report on page 1. Opening an open report starts it again.
    void Abrir();
    // Ends the report; its placements stay available for rendering until the next Abrir.
    void Fechar();
    bool aberto() const { return aberto_; }

    // Places the text with its first character at the line and column of the current page, as the
    // form shows it (see TextoSemControles).
    void ImpF(int linha, int coluna, const QString& texto, int fonte, uint32_t cor = 0);
    // As ImpF, in the component's default font.
    void Imp(int linha, int coluna, const QString& texto);
    // Closes the current page and starts the next; runs the new-page handler; returns the new
    // page number (0 when refused).
    int NovaPagina();

    int paginaAtual() const { return pagina_; }
    int quantidadePaginas() const { return aberto_ || !placements_.isEmpty() ? pagina_ : 0; }
    const QVector<RDPlacement>& placements() const { return placements_; }
    QVector<RDPlacement> placementsDaPagina(int pagina) const;
    const QStringList& erros() const { return erros_; }

    // Errors go to the handler; without one they are only collected in erros().
    void setOnErro(ErrorHandler handler) { onErro_ = std::move(handler); }
    // The host's own new-page event.
    void setOnNewPage(NewPageHandler handler) { onNewPage_ = std::move(handler); }

    // Characters per inch of a font set as recorded (0: the default font).
    double caracteresPorPolegada(int fonte) const;
    double caracteresPorPolegadaPadrao() const;
    double linhasPorPolegada() const { return TamanhoQteLPP == LinhasPorPolegada::Oito ? 8.0 : 6.0; }
    double colunasPorPolegada() const { return ColunasPorPolegada > 0.0 ? ColunasPorPolegada : 10.0; }
    // How many characters of the font set fit from the column to the end of the page's last column.
    int caracteresQueCabem(int coluna, int fonte) const;

  private:
    void reportaErro(const QString& mensagem);

    bool aberto_ = false;
    int pagina_ = 0;
    QVector<RDPlacement> placements_;
    QStringList erros_;
    ErrorHandler onErro_;
    NewPageHandler onNewPage_;
};

}  // namespace zeldu
