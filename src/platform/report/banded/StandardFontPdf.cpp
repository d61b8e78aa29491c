/*
 * Builds a PDF in memory from the renderer's calls. Text and lines are collected per page as
 * drawing operators, already converted from millimetres to points and from top-down to PDF's
 * bottom-up coordinates. document() then wraps them in numbered objects with a cross-reference
 * table. Measuring and drawing share wrap() and the same font widths, so a memo's height matches
 * the lines that are later drawn.
 */
#include "platform/report/banded/StandardFontPdf.h"

#include <QStringList>
#include <algorithm>

namespace zeldu::report {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// A cut between two columns of figures is thinner than a blank of the smallest size used.
constexpr double kLineWidthPt = 0.5;

// A number of points with at most two decimals and no trailing zeros: the layout repeats itself
// from row to row, and short numbers let the compression find it.
QByteArray number(double value) {
    // Two decimals guarantee a point, where the removal of zeros stops: "100.00" becomes "100" and
    // not "1". A tiny negative such as -0.001 would end as "-0", hence the last step.
    QByteArray text = QByteArray::number(value, 'f', 2);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray literal(const QByteArray& winAnsi) {
    QByteArray out = "(";
    for (const char c : winAnsi) {
        // Parentheses delimit a PDF string and the backslash escapes, so these three need a
        // backslash in front.
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += c;
    }
    return out + ')';
}

double sizeInPoints(const QFont& font) {
    // A QFont sized in pixels reports no positive point size. Pixels count as 1/96 inch, so 12
    // pixels give 9 points, which is also the size used when neither is set.
    if (font.pointSizeF() > 0) return font.pointSizeF();
    return font.pixelSize() > 0 ? font.pixelSize() * 0.75 : 9;
}

// The longest part of the text that fits the width: its start, or its end for right-aligned text,
// as a box cuts off what overflows it on the side away from the alignment.
QByteArray cut(StandardFont font, double size, QByteArray text, double width, bool fromTheLeft) {
    // WinAnsi has one byte per character, so dropping a byte drops one whole character. The result
    // is empty when not even one character fits.
    while (!text.isEmpty() && textWidth(font, text, size) > width + 0.001) {
        if (fromTheLeft)
            text.remove(0, 1);
        else
            text.chop(1);
    }
    return text;
}

// The text in lines no wider than the width: broken at its own line breaks and at blanks; a word
// wider than the width alone is broken where it overflows.
std::vector<QByteArray> wrap(StandardFont font, double size, const QString& text, double width) {
    std::vector<QByteArray> lines;
    const auto fits = [&](const QByteArray& t) { return textWidth(font, t, size) <= width + 0.001; };
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& paragraph : normalized.split(u'\n')) {
        QByteArray current;
        // Skipping empty parts drops leading blanks and reduces runs of blanks to one.
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            QByteArray piece = toWinAnsi(word);
            const QByteArray joined = current.isEmpty() ? piece : current + ' ' + piece;
            if (fits(joined)) {
                current = joined;
                continue;
            }
            if (!current.isEmpty()) lines.push_back(current);
            current.clear();
            // With room for four equal characters, "ABCDEFGHIJ" gives the lines "ABCD" and "EFGH",
            // and "IJ" stays open for the next word to join.
            while (!fits(piece)) {
                QByteArray head = cut(font, size, piece, width, false);
                // Taking one character even if it is too wide keeps the loop moving.
                if (head.isEmpty()) head = piece.left(1);
                lines.push_back(head);
                piece.remove(0, head.size());
            }
            current = piece;
        }
        // Runs for a blank paragraph too, so empty text still gives one line; the callers' "lines
        // - 1" relies on that because the size is unsigned.
        lines.push_back(current);
    }
    return lines;
}

}  // namespace

StandardFontPdf::StandardFontPdf(const QSizeF& pageSizeMm) : pageSizeMm_(pageSizeMm), pages_(1) {}

void StandardFontPdf::newPage() { pages_.emplace_back(); }

void StandardFontPdf::place(StandardFont font, double sizePt, double xPt, double baselineFromTopPt,
                            const QByteArray& winAnsi) {
    if (winAnsi.isEmpty()) return;
    Page& page = pages_.back();
    // document() embeds just the fonts marked here, so text must reach a page through this method.
    used_[int(font)] = true;
    // The font operator is written when font or size differs from the last one on this page. The
    // memory belongs to the page because each content stream has to select its font anew.
    if (page.font != int(font) || page.size != sizePt) {
        page.texts += "/F" + QByteArray::number(int(font) + 1) + ' ' + number(sizePt) + " Tf\n";
        page.font = int(font);
        page.size = sizePt;
    }
    // PDF measures upwards from the bottom edge: on an A4 page 841.89 points high, a baseline 100
    // points from the top lands at 741.89. Tm sets an absolute position, so no text depends on the
    // one before.
    const double pageHeightPt = pageSizeMm_.height() * kPointsPerMm;
    page.texts += "1 0 0 1 " + number(xPt) + ' ' + number(pageHeightPt - baselineFromTopPt) + " Tm " +
                  literal(winAnsi) + " Tj\n";
}

void StandardFontPdf::text(const QRectF& boxMm, int flags, const QString& text, const QFont& font) {
    const StandardFont standard = standardFontFor(font);
    const double size = sizeInPoints(font);
    const QRectF box(boxMm.x() * kPointsPerMm, boxMm.y() * kPointsPerMm, boxMm.width() * kPointsPerMm,
                     boxMm.height() * kPointsPerMm);
    const bool right = flags & Qt::AlignRight;
    const bool centre = flags & Qt::AlignHCenter;
    std::vector<QByteArray> lines;
    if (flags & Qt::TextWordWrap)
        lines = wrap(standard, size, text, box.width());
    else
        lines.push_back(
            cut(standard, size, toWinAnsi(QString(text).replace(u'\n', u' ')), box.width(), right));
    const double spacing = kStandardLineSpacing * size;
    // The first line takes ascent plus descent, and each further line adds one line spacing.
    // wrappedHeightMm uses the same formula and must stay in step with it.
    const double height = (kStandardAscent + kStandardDescent) * size + spacing * double(lines.size() - 1);
    double top = box.top();
    if (flags & Qt::AlignBottom)
        top = box.bottom() - height;
    else if (flags & Qt::AlignVCenter)
        top = box.top() + (box.height() - height) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double width = textWidth(standard, lines[i], size);
        // Lines are aligned one by one by their own width, and right alignment wins if both flags
        // are set.
        const double x = right    ? box.right() - width
                         : centre ? box.left() + (box.width() - width) / 2
                                  : box.left();
        place(standard, size, x, top + kStandardAscent * size + spacing * double(i), lines[i]);
    }
}

void StandardFontPdf::line(const QPointF& fromMm, const QPointF& toMm) {
    const double pageHeightPt = pageSizeMm_.height() * kPointsPerMm;
    pages_.back().lines +=
        number(fromMm.x() * kPointsPerMm) + ' ' + number(pageHeightPt - fromMm.y() * kPointsPerMm) + " m " +
        number(toMm.x() * kPointsPerMm) + ' ' + number(pageHeightPt - toMm.y() * kPointsPerMm) + " l S\n";
}

double StandardFontPdf::wrappedHeightMm(double widthMm, const QString& text, const QFont& font) const {
    const StandardFont standard = standardFontFor(font);
    const double size = sizeInPoints(font);
    const size_t lines = wrap(standard, size, text, widthMm * kPointsPerMm).size();
    return ((kStandardAscent + kStandardDescent) * size + kStandardLineSpacing * size * double(lines - 1)) /
           kPointsPerMm;
}

// An object's number is its index plus one. The first four slots are reserved so that pages can
// refer to objects 2 and 3 before these are filled in at the end.
QByteArray StandardFontPdf::document() const {
    // Objects: 1 catalogue, 2 page tree, 3 resources, 4 document information, then the fonts used,
    // then a page and its content for each page.
    std::vector<QByteArray> objects(4);
    QByteArray fonts;
    for (int f = 0; f < kStandardFontCount; ++f) {
        if (!used_[f]) continue;
        objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /" +
                          QByteArray(postScriptName(StandardFont(f))) +
                          " /Encoding /WinAnsiEncoding /FirstChar 32 /LastChar 255 /Widths " +
                          pdf::widthsArray(StandardFont(f)) + " >>");
        // The name must match the one place() writes; the size after the push is the number of the
        // font object just added.
        fonts += "/F" + QByteArray::number(f + 1) + ' ' + QByteArray::number(objects.size()) + " 0 R ";
    }
    const QByteArray mediaBox = "[0 0 " + number(pageSizeMm_.width() * kPointsPerMm) + ' ' +
                                number(pageSizeMm_.height() * kPointsPerMm) + ']';
    QByteArray kids;
    for (const Page& page : pages_) {
        // The page refers to its content before that exists, so the content must be pushed
        // directly after it. With two fonts, the first page is object 7 and its content 8, the
        // next 9 and 10.
        const int pageObject = int(objects.size()) + 1;
        kids += QByteArray::number(pageObject) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /Resources 3 0 R /MediaBox " + mediaBox +
                          " /Contents " + QByteArray::number(pageObject + 1) + " 0 R >>");
        // Lines stand outside BT and ET because path operators are not allowed in a text object;
        // the texts are painted over them.
        QByteArray content = number(kLineWidthPt) + " w\n" + page.lines;
        if (!page.texts.isEmpty()) content += "BT\n" + page.texts + "ET\n";
        // qCompress puts the length in front of the zlib stream PDF's Flate filter reads.
        const QByteArray compressed = qCompress(content, 9).mid(4);
        objects.push_back("<< /Length " + QByteArray::number(compressed.size()) +
                          " /Filter /FlateDecode >>\nstream\n" + compressed + "\nendstream");
    }
    objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    objects[1] =
        "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " + QByteArray::number(pages_.size()) + " >>";
    objects[2] = "<< /ProcSet [/PDF /Text] /Font << " + fonts + ">> >>";
    objects[3] = "<< /Creator (Zeldu) >>";

    QByteArray out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<qsizetype> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Offsets count bytes from the start of the file, so each is taken before its object is
        // appended; the first object starts at byte 15, after the two header lines.
        offsets.push_back(out.size());
        out += QByteArray::number(qsizetype(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    // The count is one higher than the number of objects because entry 0 heads the list of free
    // entries.
    out += "xref\n0 " + QByteArray::number(qsizetype(objects.size() + 1)) + "\n0000000000 65535 f \n";
    // Entries must be exactly 20 bytes long, which the padding to ten digits and the blank before
    // the line break ensure: 15 becomes 0000000015.
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(qsizetype(objects.size() + 1)) +
           " /Root 1 0 R /Info 4 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

}  // namespace zeldu::report
