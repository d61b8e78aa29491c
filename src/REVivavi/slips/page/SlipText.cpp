/*
 * Measures and wraps slip texts, and reports what does not fit or has no letter in the font.
 * LayOutMemo turns each memo line into Characters, whose running widths let wrap measure a stretch
 * by one subtraction, and then places the pieces until the box is full. UnshownTexts walks the
 * placed bands and uses the same layout, so its findings match the lines LayOutMemo returns.
 * Positions and widths are in units of 1/96 inch; font sizes arrive in points and are converted
 * once.
 */
#include "REVivavi/slips/page/SlipText.h"

#include <algorithm>
#include <cmath>

#include "REVivavi/slips/page/PdfFont.h"

namespace revivavi::slips {
namespace {

// A 9 point font is 12 units high.
constexpr double kTextUnitsPerPoint = 96.0 / 72;
// What sums of widths may pass a limit by through rounding alone.
constexpr double kTolerance = 1e-6;

zeldu::pdf::StandardFont standardFont(bool bold) {
    return bold ? zeldu::pdf::StandardFont::HelveticaBold : zeldu::pdf::StandardFont::Helvetica;
}

// A text as its characters (a surrogate pair is one), composed as the PDF sets it, with the advances
// summed up to each of them, in units.
struct Characters {
    QString text;
    // Both vectors have one entry more than there are characters, so piece and width accept
    // count() as their end.
    std::vector<qsizetype> starts;  // where each character starts in the text, and the text's end
    std::vector<double> before;     // the advances before each character, and the whole width
    qsizetype count() const { return qsizetype(starts.size()) - 1; }
    double width(qsizetype first, qsizetype last) const { return before[last] - before[first]; }
    QString piece(qsizetype first, qsizetype last) const {
        return text.mid(starts[first], starts[last] - starts[first]);
    }
    bool blank(qsizetype i) const { return text[starts[i]] == u' '; }
};

template <class Each>
void forEachCharacter(const QString& text, Each each) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype start = i;
        char32_t c = text[i].unicode();
        // A surrogate without its partner passes as a character of its own.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        each(start, c);
    }
}

// The advances are summed as whole thousandths of the font size and scaled only when stored, so
// rounding does not build up along the line. Two Helvetica digits of 556 each at 12 units give
// 1112 * 12 / 1000 = 13.344.
Characters characters(QStringView source, double size, bool bold) {
    Characters t;
    // Composing comes first because starts indexes this text, not the source: a letter followed by
    // a combining accent becomes one character where Unicode has a composed form.
    t.text = source.toString().normalized(QString::NormalizationForm_C);
    t.starts.reserve(std::size_t(t.text.size()) + 1);
    t.before.reserve(std::size_t(t.text.size()) + 1);
    int thousandths = 0;
    forEachCharacter(t.text, [&](qsizetype start, char32_t c) {
        t.starts.push_back(start);
        t.before.push_back(thousandths * size / 1000);
        if (const unsigned char code = zeldu::pdf::winAnsiCode(c))
            thousandths += zeldu::pdf::advanceWidth(standardFont(bold), code);
    });
    t.starts.push_back(t.text.size());
    t.before.push_back(thousandths * size / 1000);
    return t;
}

// The characters of the text that the font has no letter for, each once.
QString missingCharacters(QStringView source) {
    const QString text = source.toString().normalized(QString::NormalizationForm_C);
    QString missing;
    forEachCharacter(text, [&](qsizetype, char32_t c) {
        if (c == U'?' || zeldu::pdf::winAnsiCode(c) != '?') return;
        const QString one = QString::fromUcs4(&c, 1);
        if (!missing.contains(one)) missing += one;
    });
    return missing;
}

// Counted as the layout counts them: composed, a surrogate pair one character.
qsizetype characterCount(QStringView source) {
    const QString text = source.toString().normalized(QString::NormalizationForm_C);
    return text.size() - std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

struct Piece {
    qsizetype first, last;  // characters
};

// The line wrapped to the width: at blanks (the blank where a line breaks belongs to neither), and
// inside a word only when the word alone is wider than the width.
std::vector<Piece> wrap(const Characters& t, double limit) {
    std::vector<Piece> pieces;
    Piece line{0, 0};
    bool holdsAWord = false;
    for (qsizetype i = 0;;) {
        qsizetype j = i;
        while (j < t.count() && !t.blank(j)) ++j;
        // The first word is accepted whatever its width; the loop below then splits it if it is
        // too wide.
        if (!holdsAWord || t.width(line.first, j) <= limit + kTolerance) {
            line.last = j;
            holdsAWord = true;
        } else {
            pieces.push_back(line);
            line = {i, j};
        }
        // Stops at a single character even if that is wider than the limit; otherwise the loop
        // would not end. What remains of a split word stays in line, so the next word may join it.
        while (t.width(line.first, line.last) > limit + kTolerance && line.last - line.first > 1) {
            // The most characters that fit, and at least one.
            const auto end = std::upper_bound(t.before.begin() + line.first + 1, t.before.begin() + line.last,
                                              t.before[line.first] + limit + kTolerance);
            // For "abcdef", 1 wide each, and a limit of 4, the search stops at index 5, the first
            // sum above 4, and the cut falls at 4: "abcd", then "ef".
            const qsizetype cut = std::max(line.first + 1, qsizetype(end - t.before.begin()) - 1);
            pieces.push_back({line.first, cut});
            line.first = cut;
        }
        if (j >= t.count()) break;
        i = j + 1;
    }
    pieces.push_back(line);
    return pieces;
}

// How many lines of the size fit whole in the height.
int linesThatFit(double height, double size) {
    const double glyphs = (pdf::kAscent + pdf::kDescent) * size;
    if (height + kTolerance < glyphs) return 0;
    return int(std::floor((height - glyphs) / (pdf::kLineSpacing * size) + kTolerance)) + 1;
}

}  // namespace

double TextWidth(QStringView text, double points, bool bold) {
    return zeldu::pdf::textWidth(standardFont(bold), zeldu::pdf::toWinAnsi(text),
                                 points * kTextUnitsPerPoint);
}

MemoLayout LayOutMemo(const SlipMemo& memo) {
    MemoLayout layout;
    layout.size = memo.FontSize * kTextUnitsPerPoint;
    // As a QRectF, right() is left plus width; QRect::right() would be one unit less and shift
    // right-aligned lines.
    const QRectF box(memo.Bounds);
    const std::size_t room = std::size_t(linesThatFit(box.height(), layout.size));
    for (qsizetype source = 0; source < memo.Lines.size(); ++source) {
        const Characters t = characters(memo.Lines[source], layout.size, false);
        const std::vector<Piece> pieces = wrap(t, box.width());
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            // Tested before a piece is placed, so firstCut is set only when something is really
            // left over. With no room at all it is 0 and no character is shown.
            if (layout.lines.size() == room) {
                layout.firstCut = int(source);
                // The end of the last placed piece, counted from the start of the memo line, so
                // blanks dropped at earlier breaks are included. If "ab cde" wraps after "ab" and
                // only one line fits, this is 2.
                layout.shownOfCut = p == 0 ? 0 : pieces[p - 1].last;
                return layout;
            }
            const Piece& piece = pieces[p];
            double x = box.left();
            const double width = t.width(piece.first, piece.last);
            if (memo.Alignment & Qt::AlignHCenter)
                x += (box.width() - width) / 2;
            else if (memo.Alignment & Qt::AlignRight)
                x = box.right() - width;
            const double top = box.top() + double(layout.lines.size()) * pdf::kLineSpacing * layout.size;
            layout.lines.push_back({t.piece(piece.first, piece.last), x, top + pdf::kAscent * layout.size});
        }
    }
    return layout;
}

std::vector<UnshownText> UnshownTexts(const SlipReport& report) {
    std::vector<UnshownText> unshown;
    for (const BandPlacement& placement : report.Layout()) {
        const SlipBand& band = *placement.band;
        // The returned reference points into the vector and holds only until the next entry is
        // added, so callers finish filling it first.
        const auto tell = [&](UnshownText::Why why, const SlipComponent& field,
                              const QString& text) -> UnshownText& {
            UnshownText& told = unshown.emplace_back();
            told.why = why;
            told.band = &band;
            told.field = &field;
            told.text = text;
            told.length = characterCount(text);
            return told;
        };
        const auto lacking = [&](const SlipComponent& field, const QString& text, int line, int lineCount) {
            const QString missing = missingCharacters(text);
            if (missing.isEmpty()) return;
            UnshownText& told = tell(UnshownText::Why::MissingCharacters, field, text);
            told.line = line;
            told.lineCount = lineCount;
            told.missing = missing;
        };
        for (const SlipComponent* field : band.Fields()) {
            if (!field->Visible || field->AsDesigned()) continue;
            if (const auto* label = dynamic_cast<const SlipLabel*>(field)) {
                if (label->Caption.isEmpty()) continue;
                if (TextWidth(label->Caption, label->FontSize, label->Bold) >
                    label->Bounds.width() + kTolerance)
                    tell(UnshownText::Why::TooWide, *field, label->Caption);
                // A label can be reported twice, once for its width and once for its letters; line
                // -1 marks that the text is not from a memo.
                lacking(*field, label->Caption, -1, 0);
            } else if (const auto* memo = dynamic_cast<const SlipMemo*>(field)) {
                const MemoLayout layout = LayOutMemo(*memo);
                const int lineCount = int(memo->Lines.size());
                const int shownLines =
                    layout.firstCut < 0 ? lineCount : layout.firstCut + (layout.shownOfCut > 0 ? 1 : 0);
                for (int line = 0; line < shownLines; ++line)
                    lacking(*field, memo->Lines[line], line, lineCount);
                // One entry stands for everything left out: it names the first line cut, and the
                // lines after it get no entry.
                if (layout.firstCut >= 0) {
                    UnshownText& told =
                        tell(UnshownText::Why::LinesLeftOut, *field, memo->Lines[layout.firstCut]);
                    told.line = layout.firstCut;
                    told.lineCount = lineCount;
                    told.shown = layout.shownOfCut;
                }
            }
        }
    }
    return unshown;
}

}  // namespace revivavi::slips
