/*
 * Turns a number into display text: the format is split into sign sections, and the chosen one is
 * parsed into literal text and digit rules that are applied to the magnitude. FormatFloat picks
 * the section and places the sign. It tests for zero on the rounded text, so a tiny value can
 * still end in the zero section.
 */
#include "platform/core/DisplayFormat.h"

#include <QStringList>
#include <cmath>

namespace zeldu {
namespace {

// Splits at ';' outside quotes.
QStringList splitSections(const QString& format) {
    // Quotes stay in the sections, because parse still needs them to tell literal text from
    // placeholders. The list starts with one entry, so at(0) exists for any format.
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections << QString();
            continue;
        }
        sections.last() += c;
    }
    return sections;
}

struct NumberPattern {
    QString prefix, suffix;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
    bool hasNumber = false;
};

// "#,##0.00" gives minInteger 1, both decimal counts 2 and grouping; "0.0##" gives at least one
// decimal and at most three.
NumberPattern parse(const QString& section) {
    NumberPattern p;
    bool afterPoint = false;
    bool numberEnded = false;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (p.hasNumber ? p.suffix : p.prefix) += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            numberEnded = p.hasNumber;
            continue;
        }
        const bool placeholder = c == u'0' || c == u'#';
        if (!numberEnded && (placeholder || c == u'.' || c == u',')) {
            if (c == u',') {
                p.grouping = true;
            } else if (c == u'.') {
                afterPoint = true;
            } else if (afterPoint) {
                ++p.maxDecimals;
                if (c == u'0') p.minDecimals = p.maxDecimals;
            } else if (c == u'0') {
                ++p.minInteger;
            }
            p.hasNumber = p.hasNumber || placeholder;
            continue;
        }
        if (p.hasNumber) {
            // Closes the number, so a later 0 or # is plain suffix text.
            numberEnded = true;
            p.suffix += c;
        } else {
            p.prefix += c;
        }
    }
    return p;
}

// Expects a magnitude without sign, since padding and grouping go by the length of the integer
// text.
QString formatNumber(const NumberPattern& p, double magnitude, const TFormatSettings& fs) {
    QString digits = QString::number(magnitude, 'f', p.maxDecimals);
    QString integer = digits.section(u'.', 0, 0);
    QString decimals = digits.section(u'.', 1);
    while (decimals.size() > p.minDecimals && decimals.endsWith(u'0')) decimals.chop(1);
    if (integer == QStringLiteral("0") && p.minInteger == 0) integer.clear();
    while (integer.size() < p.minInteger) integer.prepend(u'0');
    if (p.grouping) {
        // Runs from the right, so an insertion never shifts a position still to come: 1234567 is
        // cut at 4, then at 1.
        for (int at = integer.size() - 3; at > 0; at -= 3) integer.insert(at, fs.ThousandSeparator);
    }
    QString text = integer;
    if (!decimals.isEmpty()) text += fs.DecimalSeparator + decimals;
    if (text.isEmpty()) text = QStringLiteral("0");
    return text;
}

}  // namespace

QString FormatFloat(const QString& format, double value, const TFormatSettings& fs) {
    if (format.isEmpty()) return FloatToStr(value, fs);
    const QStringList sections = splitSections(format);
    QString section = sections.at(0);
    bool signInPattern = false;
    // A negative section brings its own sign: -5 under "0.000;-0.000" takes the minus from the
    // prefix. Without one the minus goes before the whole text, so "Total:,0" gives "-Total:5".
    if (value < 0 && sections.size() > 1 && !sections.at(1).isEmpty()) {
        section = sections.at(1);
        signInPattern = true;
    }
    const NumberPattern pattern = parse(section);
    const double magnitude = std::fabs(value);
    QString number = pattern.hasNumber ? formatNumber(pattern, magnitude, fs) : QString();
    // Text made of zeros and separators alone counts as zero: -0.004 under "0.00" becomes "0.00".
    if (value == 0 || (pattern.hasNumber && number.count(u'0') + number.count(fs.ThousandSeparator) +
                                                    number.count(fs.DecimalSeparator) ==
                                                number.size())) {
        if (sections.size() > 2 && !sections.at(2).isEmpty()) {
            const NumberPattern zero = parse(sections.at(2));
            return zero.prefix + (zero.hasNumber ? formatNumber(zero, 0, fs) : QString()) + zero.suffix;
        }
        signInPattern = true;  // a value that rounds to zero shows no sign
    }
    const QString sign = (value < 0 && !signInPattern) ? QStringLiteral("-") : QString();
    return sign + pattern.prefix + number + pattern.suffix;
}

}  // namespace zeldu
