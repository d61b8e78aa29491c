/*
 * Turns the report of slip texts that were cut or lack characters in the font into Portuguese
 * notices. AvisosTextos() takes each UnshownText, skips those that are not the title's, words it
 * with descricao() and finds its section by band; notices with equal field and wording are merged.
 * Each line gives field, sections and description, in order of first appearance.
 */
#include "REVivavi/slips/AvisosBoleto.h"

#include <algorithm>
#include <vector>

#include "REVivavi/slips/page/SlipText.h"
#include "platform/core/TextoSemControles.h"

namespace revivavi::slips {
namespace {

// Indexed by the number secao() returns, so the order must match Secao from Entrega to
// Compensacao.
const char* const kSecoes[] = {"comprovante de entrega", "recibo do pagador", "ficha de registro",
                               "ficha de compensação"};

// The bank's name and code are the system's texts, not the title's: a bank name longer than its box is
// nothing the title could change.
bool textoDoTitulo(const SlipComponent& campo) {
    const QString& chave = campo.key();
    return chave.startsWith(QStringLiteral("txt")) && chave != QStringLiteral("txtNomeBanco") &&
           chave != QStringLiteral("txtCodigoBanco");
}

QString linhasDeFora(int primeira, int total) {
    return primeira == total ? QStringLiteral("ficou de fora a linha %1").arg(total)
                             : QStringLiteral("ficaram de fora as linhas %1 a %2").arg(primeira).arg(total);
}

QString faltantes(const QString& caracteres) {
    QStringList lista;
    // UCS-4 keeps a character beyond the BMP whole instead of as two surrogates; "€" is listed as
    // U+20AC.
    for (const char32_t c : caracteres.toUcs4()) {
        lista << QStringLiteral("\"%1\" (U+%2)")
                     .arg(QString::fromUcs4(&c, 1),
                          QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    return lista.join(QStringLiteral(", "));
}

QString descricao(const UnshownText& t) {
    // Quoted composed, as the layout counts the characters it tells of: one text, one length.
    const QString citado = zeldu::ValorCitado(t.text.normalized(QString::NormalizationForm_C));
    switch (t.why) {
        case UnshownText::Why::TooWide:
            return QStringLiteral("o texto não coube na largura do campo: ") + citado;
        case UnshownText::Why::MissingCharacters: {
            const QString linha = t.line < 0 ? QString() : QStringLiteral("linha %1: ").arg(t.line + 1);
            return linha + QStringLiteral("a fonte do boleto não tem %1: ").arg(faltantes(t.missing)) +
                   citado;
        }
        case UnshownText::Why::LinesLeftOut: {
            const int linha = t.line + 1;
            if (t.shown == 0) {
                return QStringLiteral("%1 de %2 linhas; %3: ")
                           .arg(t.line == 1 ? QStringLiteral("coube 1")
                                            : QStringLiteral("couberam %1").arg(t.line))
                           .arg(t.lineCount)
                           .arg(linhasDeFora(linha, t.lineCount)) +
                       citado;
            }
            QString texto = QStringLiteral("a linha %1 de %2 coube só até o caractere %3 de %4")
                                .arg(linha)
                                .arg(t.lineCount)
                                .arg(t.shown)
                                .arg(t.length);
            if (linha < t.lineCount) texto += QStringLiteral(", e ") + linhasDeFora(linha + 1, t.lineCount);
            return texto + QStringLiteral(": ") + citado;
        }
    }
    return QString();
}

// Bands are matched by address, so banda must belong to this same boleto; an unmatched one counts
// as Recibo.
int secao(const TJanelaBoleto& boleto, const SlipBand* banda) {
    for (int s = Entrega; s <= Compensacao; ++s)
        if (&boleto.Banda(Secao(s)) == banda) return s;
    return Recibo;
}

}  // namespace

QStringList AvisosTextos(const TJanelaBoleto& boleto) {
    // The same text cut alike in several sections is told once, naming them all.
    struct Aviso {
        QString chave;
        QString descricao;
        QStringList secoes;
    };
    std::vector<Aviso> avisos;
    for (const UnshownText& t : UnshownTexts(boleto)) {
        if (!textoDoTitulo(*t.field)) continue;
        const QString d = descricao(t);
        const QString s = QString::fromUtf8(kSecoes[secao(boleto, t.band)]);
        // A cut at a different line or character is worded differently and so stays a separate
        // notice.
        auto mesmo = std::find_if(avisos.begin(), avisos.end(), [&](const Aviso& a) {
            return a.chave == t.field->key() && a.descricao == d;
        });
        if (mesmo == avisos.end()) {
            avisos.push_back({t.field->key(), d, {s}});
        } else if (!mesmo->secoes.contains(s)) {
            mesmo->secoes << s;
        }
    }
    QStringList linhas;
    // One arg() call fills the three places in a single pass, so a "%1" inside the title's text is
    // not taken for a placeholder.
    for (const Aviso& a : avisos)
        linhas
            << QStringLiteral("%1 (%2): %3").arg(a.chave, a.secoes.join(QStringLiteral(", ")), a.descricao);
    return linhas;
}

}  // namespace revivavi::slips
