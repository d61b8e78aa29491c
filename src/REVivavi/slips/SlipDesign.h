#pragma once
// What a slip window holds before it is filled, written as tables in the layout's own terms: the field
// grid of the three slip sections (one row per field, x, width, font and y given per section where they
// differ), the delivery receipt's fields, the rules and the cut lines. Each window keeps its design
// once and builds a fresh report from it per output.
#include <QLine>
#include <QRect>
#include <QString>
#include <span>
#include <vector>

#include "REVivavi/slips/page/SlipReport.h"

namespace revivavi::slips {

// The four bands of every slip window, in print order.
enum Secao : int { Entrega = 0, Recibo = 1, Ficha = 2, Compensacao = 3 };

enum class Forma {
    Rotulo,
    RotuloComMoldura,  // frame sides left and right
    RotuloSobreLogo,   // laid over the bank logos: its white ground fills the whole box
    Memo,
    Imagem,                // stretched into its box
    ImagemTamanhoProprio,  // drawn at its own size
    ImagemProporcional     // as large as the box allows, scaled alike both ways and centred
};

// One component of a design.
struct ComponentSpec {
    Secao secao;
    QString nome;
    QString chave;  // the field's name in every section
    Forma forma = Forma::Rotulo;
    QRect caixa;
    QString texto;  // caption, memo lines joined by "\n", or the bank word of a logo
    double fonte = 8;
    bool negrito = false;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    bool linha = false;  // a rule or a cut line, from caixa's top-left to its bottom-right
    bool pontilhada = false;
};

// A row of the field grid. Per-section values are written "R/F/C" (one value serves all three) and "-"
// marks a section without the field. The name is a base name that takes the section's suffix ("", "2",
// "3"), or "key=R/F/C" with each section's own name. Texts that differ are written "R|F|C", an empty
// part repeating the first.
struct LinhaGrade {
    const char* nome;
    const char* texto;
    const char* x;
    const char* largura;
    const char* fonte;        // points, "b" for bold ("10b"); "-" for images
    const char* alinhamento;  // L, C, R
    const char* y;
    const char* altura = nullptr;  // none: the font's line height
    Forma forma = Forma::Rotulo;
};

// A row of the delivery receipt; "key=name" names a field the slip sections also hold.
struct LinhaEntrega {
    const char* nome;
    const char* texto;
    int x;
    int y;
    int largura;
    const char* fonte;
    char alinhamento;
    int altura = 0;
    Forma forma = Forma::Rotulo;
};

// The rules of one slip section as the layout describes them.
struct RegrasSecao {
    std::vector<int> horizontaisInteiras;  // x 0 to 717
    std::vector<int> horizontaisDireita;   // x 512 to 717
    int molduraDe, molduraAte;             // frame sides at x 1 and x 717
    int bordaX, bordaDe, bordaAte;         // the border of the right column
    std::vector<QLine> outras;             // further vertical rules
};

struct WindowDesign {
    int alturas[4];
    std::vector<ComponentSpec> componentes;

    void Adicionar(std::vector<ComponentSpec> specs);
    // Components of the same name take the place of the old ones; new ones go after the others.
    void Substituir(std::vector<ComponentSpec> specs);
    void Remover(std::initializer_list<const char*> nomes);
    // Drops the rules and cut lines of the sections, for a window that draws its own.
    void RemoverLinhas(std::initializer_list<Secao> secoes);
};

// The line height of an Arial text of that size, in units.
int AlturaFonte(double pontos);

std::vector<ComponentSpec> Grade(std::span<const LinhaGrade> linhas);
// The components of the given keys, in their order.
std::vector<ComponentSpec> ComChaves(const std::vector<ComponentSpec>& specs,
                                     std::initializer_list<const char*> chaves);
std::vector<ComponentSpec> CamposEntrega(std::span<const LinhaEntrega> linhas);
std::vector<ComponentSpec> Regras(Secao secao, const RegrasSecao& regras);
std::vector<ComponentSpec> Segmentos(Secao secao, std::span<const QLine> segmentos);
// A dotted cut line 721 long.
ComponentSpec LinhaDeCorte(Secao secao, int x, int y);

// Builds the design's bands and components into an empty report, and keeps them as the report's design;
// rules are named "QRImage" and cut lines "QRShape" followed by their number in the design.
void Construir(const WindowDesign& design, SlipReport& report);

}  // namespace revivavi::slips
