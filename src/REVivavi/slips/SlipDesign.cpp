/*
 * Turns compact layout tables into component specs, and the specs into a report's bands and
 * components. Grade expands one row into up to three specs, one for each slip section, while
 * CamposEntrega, Regras, Segmentos and LinhaDeCorte make the delivery section's fields, the solid
 * rules and the dotted cut line. A WindowDesign gathers the specs and edits them by name or
 * section; Construir then walks them in their stored order and ends by keeping the result as the
 * design that later fills start from. A row with an unreadable coordinate or a missing name raises
 * logic_error instead of giving a misplaced component.
 */
#include "REVivavi/slips/SlipDesign.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "REVivavi/slips/BankLogos.h"

namespace revivavi::slips {
namespace {

// Indexed by Secao: the delivery band first, then the three sections Grade numbers 1 to 3.
// WindowDesign::alturas follows the same order.
const char* const kBandas[] = {"QRBandComprovanteEntrega", "QRSubDetail1", "QRFichaRegistro", "bandDetalhe"};
const QString kSufixos[] = {QString(), QStringLiteral("2"), QStringLiteral("3")};

[[noreturn]] void erroTabela(const char* nome, const char* motivo) {
    throw std::logic_error(std::string("slip layout row ") + nome + ": " + motivo);
}

// "7/8/8" gives each section its part; a single value serves all three.
QString parte(const char* texto, int secao, char separador = '/') {
    // A list that is too short gives an empty string, as "7/8" does for section 2; Grade raises on
    // it for the coordinates and sizes, and falls back for text and alignment.
    const QStringList partes = QString::fromUtf8(texto).split(QLatin1Char(separador));
    if (partes.size() == 1) return partes[0];
    return partes.value(secao);
}

int numero(const char* linha, const QString& texto) {
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok) erroTabela(linha, "number expected");
    return valor;
}

Qt::Alignment alinhamento(QChar letra) {
    if (letra == u'C') return Qt::AlignHCenter;
    if (letra == u'R') return Qt::AlignRight;
    return Qt::AlignLeft;
}

void aplicarFonte(ComponentSpec& spec, const QString& fonte) {
    // A dash keeps the spec's default font; "8b" means 8 points bold.
    if (fonte == QStringLiteral("-")) return;
    spec.negrito = fonte.endsWith(u'b');
    spec.fonte = (spec.negrito ? fonte.chopped(1) : fonte).toDouble();
}

// "key=name" (or "key=R/F/C" in a grid row) gives the key apart; a plain name is its own key.
std::pair<QString, QString> chaveENome(const char* linha) {
    const QString nome = QString::fromUtf8(linha);
    const qsizetype igual = nome.indexOf(u'=');
    return igual < 0 ? std::pair{nome, nome} : std::pair{nome.left(igual), nome.mid(igual + 1)};
}

int alturaPadrao(const ComponentSpec& spec, int altura) {
    return altura > 0 ? altura : AlturaFonte(spec.fonte);
}

}  // namespace

// Points to pixels at 96 per inch, times 1.15, rounded up: 8 points give 12.27 and so 13.
int AlturaFonte(double pontos) { return int(std::ceil(pontos * 96 / 72 * 1.15)); }

void WindowDesign::Adicionar(std::vector<ComponentSpec> specs) {
    for (ComponentSpec& spec : specs) componentes.push_back(std::move(spec));
}

void WindowDesign::Substituir(std::vector<ComponentSpec> specs) {
    for (ComponentSpec& spec : specs) {
        // A replaced component keeps its place in the order, a new one goes last. The match is by
        // name, which Segmentos leaves unset, so rules belong in Adicionar.
        const auto it = std::find_if(componentes.begin(), componentes.end(),
                                     [&](const ComponentSpec& c) { return c.nome == spec.nome; });
        if (it != componentes.end()) {
            *it = std::move(spec);
        } else {
            componentes.push_back(std::move(spec));
        }
    }
}

void WindowDesign::Remover(std::initializer_list<const char*> nomes) {
    for (const char* nome : nomes) {
        const QString alvo = QString::fromUtf8(nome);
        const auto antes = componentes.size();
        std::erase_if(componentes, [&](const ComponentSpec& c) { return c.nome == alvo; });
        // Raising here shows up a misspelt or renamed component instead of silently leaving it in
        // the window.
        if (componentes.size() == antes) erroTabela(nome, "nothing to remove");
    }
}

void WindowDesign::RemoverLinhas(std::initializer_list<Secao> secoes) {
    std::erase_if(componentes, [&](const ComponentSpec& c) {
        // Dotted cut lines count as lines too, so they go with the rules; new ones must be added
        // after this call.
        return c.linha && std::find(secoes.begin(), secoes.end(), c.secao) != secoes.end();
    });
}

std::vector<ComponentSpec> Grade(std::span<const LinhaGrade> linhas) {
    std::vector<ComponentSpec> specs;
    for (const LinhaGrade& linha : linhas) {
        const auto [chave, nomes] = chaveENome(linha.nome);
        // Without "=" the key is the name and the sections are told apart by suffix: "txtA" gives
        // "txtA", "txtA2" and "txtA3". "txtA=p/q/r" names them p, q and r, all under the key txtA.
        const bool porSecao = nomes != chave;
        for (int s = 0; s < 3; ++s) {
            const QString y = parte(linha.y, s);
            if (y.isEmpty()) erroTabela(linha.nome, "y missing for a section");
            // A dash leaves the component out of this section, whereas an empty y is an error.
            if (y == QStringLiteral("-")) continue;
            ComponentSpec spec;
            spec.secao = Secao(s + 1);
            spec.nome = porSecao ? nomes.split(u'/').value(s) : chave + kSufixos[s];
            if (spec.nome.isEmpty() || spec.nome == QStringLiteral("-")) erroTabela(linha.nome, "no name");
            spec.chave = chave;
            spec.forma = linha.forma;
            // Texts are split at "|", so a caption may contain a slash. An empty part takes the
            // first: "A||C" gives the second section "A".
            const QString texto = parte(linha.texto, s, '|');
            spec.texto = texto.isEmpty() ? parte(linha.texto, 0, '|') : texto;
            // Must come before the box, whose height is derived from this font when the row gives
            // none.
            aplicarFonte(spec, parte(linha.fonte, s));
            const QString letra = parte(linha.alinhamento, s);
            spec.alinhamento = alinhamento(letra.isEmpty() ? QChar(u'L') : letra[0]);
            const int altura = linha.altura ? numero(linha.nome, parte(linha.altura, s)) : 0;
            spec.caixa = QRect(numero(linha.nome, parte(linha.x, s)), numero(linha.nome, y),
                               numero(linha.nome, parte(linha.largura, s)), alturaPadrao(spec, altura));
            specs.push_back(std::move(spec));
        }
    }
    return specs;
}

// Copies come out grouped in the order of the keys asked for, not of the table; one key can bring
// a component for each section.
std::vector<ComponentSpec> ComChaves(const std::vector<ComponentSpec>& specs,
                                     std::initializer_list<const char*> chaves) {
    std::vector<ComponentSpec> escolhidos;
    for (const char* chave : chaves) {
        const QString alvo = QString::fromUtf8(chave);
        const auto antes = escolhidos.size();
        for (const ComponentSpec& spec : specs)
            if (spec.chave == alvo) escolhidos.push_back(spec);
        if (escolhidos.size() == antes) erroTabela(chave, "no component with this key");
    }
    return escolhidos;
}

std::vector<ComponentSpec> CamposEntrega(std::span<const LinhaEntrega> linhas) {
    std::vector<ComponentSpec> specs;
    for (const LinhaEntrega& linha : linhas) {
        ComponentSpec spec;
        spec.secao = Entrega;
        // One section only, so the part after "=" is the whole name and no suffix is added.
        std::tie(spec.chave, spec.nome) = chaveENome(linha.nome);
        spec.forma = linha.forma;
        spec.texto = QString::fromUtf8(linha.texto);
        aplicarFonte(spec, QString::fromUtf8(linha.fonte));
        spec.alinhamento = alinhamento(QChar(linha.alinhamento));
        spec.caixa = QRect(linha.x, linha.y, linha.largura, alturaPadrao(spec, linha.altura));
        specs.push_back(std::move(spec));
    }
    return specs;
}

std::vector<ComponentSpec> Segmentos(Secao secao, std::span<const QLine> segmentos) {
    std::vector<ComponentSpec> specs;
    for (const QLine& segmento : segmentos) {
        ComponentSpec spec;
        spec.secao = secao;
        spec.linha = true;
        // The box merely carries the two end points: Construir reads them back as topLeft and
        // bottomRight, so its width and height have no meaning here.
        spec.caixa = QRect(segmento.p1(), segmento.p2());
        specs.push_back(std::move(spec));
    }
    return specs;
}

std::vector<ComponentSpec> Regras(Secao secao, const RegrasSecao& regras) {
    std::vector<QLine> segmentos;
    for (int y : regras.horizontaisInteiras) segmentos.emplace_back(0, y, 717, y);
    for (int y : regras.horizontaisDireita) segmentos.emplace_back(512, y, 717, y);
    segmentos.emplace_back(1, regras.molduraDe, 1, regras.molduraAte);
    segmentos.emplace_back(717, regras.molduraDe, 717, regras.molduraAte);
    segmentos.emplace_back(regras.bordaX, regras.bordaDe, regras.bordaX, regras.bordaAte);
    segmentos.insert(segmentos.end(), regras.outras.begin(), regras.outras.end());
    return Segmentos(secao, segmentos);
}

ComponentSpec LinhaDeCorte(Secao secao, int x, int y) {
    ComponentSpec spec;
    spec.secao = secao;
    spec.linha = true;
    spec.pontilhada = true;
    spec.caixa = QRect(QPoint(x, y), QPoint(x + 721, y));
    return spec;
}

void Construir(const WindowDesign& design, SlipReport& report) {
    SlipBand* bandas[4];
    for (int b = 0; b < 4; ++b) bandas[b] = report.AddBand(QString::fromUtf8(kBandas[b]), design.alturas[b]);
    int regras = 0;
    int cortes = 0;
    for (const ComponentSpec& spec : design.componentes) {
        SlipBand& banda = *bandas[spec.secao];
        if (spec.linha) {
            // Rules and cut lines are numbered separately, across all bands in stored order, so
            // inserting a line renames those of its sort after it.
            const QString nome = spec.pontilhada ? QStringLiteral("QRShape%1").arg(++cortes)
                                                 : QStringLiteral("QRImage%1").arg(++regras);
            banda.Add(std::make_unique<SlipLine>(nome, QLine(spec.caixa.topLeft(), spec.caixa.bottomRight()),
                                                 spec.pontilhada));
            continue;
        }
        switch (spec.forma) {
            case Forma::Rotulo:
            case Forma::RotuloComMoldura:
            case Forma::RotuloSobreLogo: {
                auto* rotulo = banda.Add(std::make_unique<SlipLabel>(spec.nome, spec.chave, spec.caixa));
                rotulo->Caption = spec.texto;
                rotulo->FontSize = spec.fonte;
                rotulo->Bold = spec.negrito;
                rotulo->Alignment = spec.alinhamento;
                rotulo->FrameLeft = rotulo->FrameRight = spec.forma == Forma::RotuloComMoldura;
                rotulo->GroundFillsBox = spec.forma == Forma::RotuloSobreLogo;
                break;
            }
            case Forma::Memo: {
                auto* memo = banda.Add(std::make_unique<SlipMemo>(spec.nome, spec.chave, spec.caixa));
                memo->Lines = spec.texto.split(u'\n');
                memo->FontSize = spec.fonte;
                memo->Alignment = spec.alinhamento;
                break;
            }
            case Forma::Imagem:
            case Forma::ImagemTamanhoProprio:
            case Forma::ImagemProporcional: {
                auto* imagem = banda.Add(std::make_unique<SlipImage>(spec.nome, spec.chave, spec.caixa));
                // Three ways to size a picture: as it is, stretched to the box, or stretched with
                // its proportions kept.
                imagem->Stretch = spec.forma != Forma::ImagemTamanhoProprio;
                imagem->KeepAspect = spec.forma == Forma::ImagemProporcional;
                // For an image the text names a bank logo instead of a caption; left empty, the
                // picture waits for the filling step.
                if (!spec.texto.isEmpty()) imagem->Picture = LogoBanco(spec.texto, spec.caixa.size());
                break;
            }
        }
    }
    // Last, so that the kept state includes each component; RestoreDesign brings a reused window
    // back to it.
    report.KeepDesign();
}

}  // namespace revivavi::slips
