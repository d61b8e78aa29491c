#include "platform/oracle/OracleFormats.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/core/DateSerial.h"
#include "platform/core/TextoSemControles.h"
#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

QString numberToText(double value, const NlsSettings& nls) {
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
    QString text =
        QString::number(value, 'f', 15 - std::max(0, int(std::floor(std::log10(std::fabs(value)))) + 1));
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    text.replace(u'.', nls.decimal);
    return text;
}

namespace {

// A number's NLS parameter, as TO_CHAR and TO_NUMBER take it: NAME = 'value' settings apart by
// blanks, of NLS_NUMERIC_CHARACTERS (a decimal and a group character, two different ones that are
// no digit, sign or angle bracket), NLS_CURRENCY and NLS_ISO_CURRENCY (whose elements the stand-in
// does not print). Anything else is ORA-12702, as Oracle refuses it, not a parameter ignored.
NlsSettings withParameter(const NlsSettings& nls, const QString& parameter) {
    NlsSettings out = nls;
    if (parameter.trimmed().isEmpty()) return out;
    const auto refuse = [&] {
        throw OracleError(
            QStringLiteral("ORA-12702: string de parâmetro NLS inválida usada na função SQL (%1)")
                .arg(ValorCitado(parameter, 60)),
            12702);
    };
    static const QRegularExpression setting(
        QStringLiteral(
            "\\G\\s*(NLS_NUMERIC_CHARACTERS|NLS_CURRENCY|NLS_ISO_CURRENCY)\\s*=\\s*(?:'([^']*)'|(\\w+))\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    qsizetype at = 0;
    while (at < parameter.size()) {
        const QRegularExpressionMatch m = setting.match(parameter, at);
        if (!m.hasMatch()) refuse();
        at = m.capturedEnd();
        if (m.captured(1).compare(QLatin1String("NLS_NUMERIC_CHARACTERS"), Qt::CaseInsensitive) != 0)
            continue;
        const QString characters = m.captured(2);
        static const QString notAllowed = QStringLiteral("0123456789+-<>");
        if (characters.size() != 2 || characters[0] == characters[1] || notAllowed.contains(characters[0]) ||
            notAllowed.contains(characters[1]))
            refuse();
        out.decimal = characters[0];
        out.group = characters[1];
    }
    return out;
}

[[noreturn]] void invalidNumberModel(const QString& model, const QString& why = QString()) {
    QString text =
        QStringLiteral("ORA-01481: modelo de formato de número inválido (%1)").arg(ValorCitado(model, 60));
    if (!why.isEmpty()) text += QStringLiteral(": ") + why;
    throw OracleError(text, 1481);
}

// Elements of Oracle's number models that the stand-in does not print.
constexpr const char* kNumberElementsNotCarried[] = {"EEEE", "MI", "PR", "RN", "TM", "$",
                                                     "B",    "C",  "L",  "S",  "U",  "V"};

// A model of decimal digits: 9 and 0, the group separators G and ",", one decimal character D or
// ".". Anything else is refused, naming the element when it is one of Oracle's that the stand-in
// does not print; a model that is no number's at all ('DD/MM/YYYY') is refused as it stands.
void checkDecimalModel(const QString& model, const QString& written) {
    const QString elements = QStringLiteral("90G,D.");
    QString notCarried;
    for (int i = 0; i < model.size(); ++i) {
        if (elements.contains(model[i])) continue;
        const char* element = nullptr;
        for (const char* known : kNumberElementsNotCarried)
            if (QStringView(model).mid(i).startsWith(QLatin1String(known))) element = known;
        if (!element) invalidNumberModel(written);
        if (notCarried.isEmpty()) notCarried = QLatin1String(element);
        i += int(qstrlen(element)) - 1;
    }
    if (!notCarried.isEmpty())
        invalidNumberModel(written,
                           QStringLiteral("o banco substituto não tem o elemento %1").arg(notCarried));
    bool digits = false, decimal = false;
    for (const QChar e : model) {
        if (e == u'9' || e == u'0') {
            digits = true;
        } else if (e == u'G' || e == u',') {
            if (decimal) invalidNumberModel(written, QStringLiteral("separador de grupo depois do decimal"));
        } else {  // D or "."
            if (decimal) invalidNumberModel(written, QStringLiteral("dois caracteres decimais"));
            decimal = true;
        }
    }
    if (!digits) invalidNumberModel(written);
}

// TO_CHAR(n, 'XX'): the hexadecimal digits of n rounded to a whole number, in the case of the
// model's X. Leading 0s of the model give leading zeros; otherwise the digits stand right-aligned
// after one blank, which FM drops with the padding. Digits the model has no room for, or a negative
// number, give '#' across the width.
QString formatHex(double value, const QString& model, bool fillMode) {
    const qsizetype zeros = model.count(u'0');
    const qsizetype width = model.size();
    const double rounded = std::round(value);
    if (rounded < 0 || rounded >= 9.2e18) return QString(width + 1, u'#');
    QString digits = QString::number(qulonglong(rounded), 16);
    if (model.back().isUpper()) digits = digits.toUpper();
    if (digits.size() > width) return QString(width + 1, u'#');
    if (zeros > 0) return digits.rightJustified(width, u'0');
    return fillMode ? digits : QStringLiteral(" ") + digits.rightJustified(width, u' ');
}

bool isHexModel(const QString& model) {
    static const QRegularExpression hex(QStringLiteral("^0*[Xx]+$"));
    return hex.match(model).hasMatch();
}

// The digits of a magnitude rounded to `decimals` places, "1.01", as many places as asked.
QString roundedDecimal(double magnitude, int decimals) {
    const QString digits = cutDecimal(decimalText(magnitude), decimals, NumberCut::Round);
    if (decimals == 0) return digits;
    return digits.section(u'.', 0, 0) + u'.' + digits.section(u'.', 1, 1).leftJustified(decimals, u'0');
}

}  // namespace

QString formatNumber(double value, const QString& modelIn, const NlsSettings& sessionNls,
                     const QString& nlsParameter) {
    const NlsSettings nls = withParameter(sessionNls, nlsParameter);
    QString written = modelIn;
    const bool fillMode = written.startsWith(QLatin1String("FM"), Qt::CaseInsensitive);
    if (fillMode) written.remove(0, 2);
    if (isHexModel(written)) return formatHex(value, written, fillMode);
    QString model = written.toUpper();
    checkDecimalModel(model, modelIn);
    int point = model.indexOf(u'D');
    if (point < 0) point = model.indexOf(u'.');
    const QString integerModel = point < 0 ? model : model.left(point);
    const QString fractionModel = point < 0 ? QString() : model.mid(point + 1);
    const int decimals = int(fractionModel.count(u'9') + fractionModel.count(u'0'));
    const QString digits = roundedDecimal(std::fabs(value), decimals);
    const bool rounded = digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString intDigits = digits.section(u'.', 0, 0);
    QString fracDigits = digits.section(u'.', 1, 1);
    // FM drops the trailing zeros that 9 positions print; a 0 position keeps its zero and those
    // before it.
    if (fillMode)
        while (!fracDigits.isEmpty() && fracDigits.back() == u'0' &&
               fractionModel[fracDigits.size() - 1] == u'9')
            fracDigits.chop(1);
    const int intPositions = int(integerModel.count(u'9') + integerModel.count(u'0'));
    if (intDigits == QLatin1String("0") && (decimals > 0 || intPositions == 0)) intDigits.clear();
    if (intDigits.size() > intPositions) return QString(model.size() + 1, u'#');
    const int firstZero = integerModel.indexOf(u'0');
    QString out;
    int digitIndex = int(intDigits.size()) - 1;
    for (int m = int(integerModel.size()) - 1; m >= 0; --m) {
        const QChar e = integerModel[m];
        if (e == u'9' || e == u'0') {
            if (digitIndex >= 0)
                out.prepend(intDigits[digitIndex--]);
            else if (firstZero >= 0 && m >= firstZero)
                out.prepend(u'0');
            else
                out.prepend(u' ');
        } else {  // G or ","
            const bool more = digitIndex >= 0 || (firstZero >= 0 && m > firstZero);
            out.prepend(more ? (e == u'G' ? nls.group : QChar(u',')) : QChar(u' '));
        }
    }
    // A number shows one digit at least: 0 prints "0", with FM '999.99' "0.".
    if (fracDigits.isEmpty() && out.trimmed().isEmpty() && !out.isEmpty()) out[out.size() - 1] = u'0';
    if (point >= 0) {
        out += model[point] == u'D' ? nls.decimal : QChar(u'.');
        out += fracDigits;
    }
    // The sign takes the position just before the first printed character.
    int firstPrinted = 0;
    while (firstPrinted < out.size() && out[firstPrinted] == u' ') ++firstPrinted;
    out.insert(firstPrinted, value < 0 && rounded ? u'-' : u' ');
    return fillMode ? out.trimmed() : out;
}

void refuseDateOutOfRange() {
    throw OracleError(
        QStringLiteral("ORA-01841: o ano (completo) deve estar entre -4713 e +9999 e não ser 0"), 1841);
}

namespace {

// The serials of Oracle's DATE: after the day before Julian day 1 (-4712-01-01) and before the
// first instant that prints as 01/01/10000, its time rounded to the millisecond as printed (see
// fromDateSerial). Past either end the engine's day numbers go on.
constexpr double kLastSerialBefore = double(1 - kSerialEpochJulianDay) - 1;
constexpr double kFirstSerialAfter = double(5373485 - kSerialEpochJulianDay) - 0.5 / 86400000;

}  // namespace

double withinDateRange(double serial) {
    if (!(serial > kLastSerialBefore && serial < kFirstSerialAfter)) refuseDateOutOfRange();  // NaN too
    return serial;
}

QString dateRangeCondition(const QString& column) {
    // Numbers sort before texts, so a text is past every number: one that a statement writes as it
    // came (not through a bind or a column list the adapter reads) must read as a date in the
    // session's format, with Oracle's error for one that does not, or one past the range.
    return QStringLiteral("%1 > %2 AND (%1 < %3 OR (%1 >= '' AND ora_bind_date(%1) IS NOT NULL))")
        .arg(column, QString::number(kLastSerialBefore, 'g', 17),
             QString::number(kFirstSerialAfter, 'g', 17));
}

bool isDateModel(const QString& model) {
    static const QRegularExpression numberModel(
        QStringLiteral("^(FM)?(0*X+|[$BCDEGLMIPRSTUVX90,.]*[90][$BCDEGLMIPRSTUVX90,.]*|TM[9E]?|RN)$"),
        QRegularExpression::CaseInsensitiveOption);
    return !numberModel.match(model).hasMatch();
}

std::optional<double> parseNumber(const QString& textIn, const NlsSettings& nls) {
    QString text = textIn.trimmed();
    if (text.isEmpty()) return std::nullopt;
    if (text.contains(nls.decimal) && nls.decimal != u'.') {
        if (text.contains(u'.')) return std::nullopt;
        text.replace(nls.decimal, u'.');
    }
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!re.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

namespace {

bool allDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// TO_NUMBER of a hexadecimal model: hexadecimal digits, no more than the model has, which may go past
// 64 bits (and past NUMBER's range, which the caller refuses).
std::optional<double> parseHex(const QString& text, const QString& model) {
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
    if (text.size() > model.size() || !hex.match(text).hasMatch()) return std::nullopt;
    double value = 0;
    for (const QChar digit : text) value = value * 16 + QString(digit).toInt(nullptr, 16);
    return value;
}

// The integer part's digits read from the right against the model's: a group separator in the text
// stands where the model has one, between digits; one the text leaves out is taken as left out.
std::optional<QString> integerDigits(const QString& text, const QString& model, QChar group) {
    QString digits;
    int m = int(model.size()) - 1;
    for (int t = int(text.size()) - 1; t >= 0; --t) {
        const QChar c = text[t];
        if (c.isDigit()) {
            while (m >= 0 && model[m] != u'9' && model[m] != u'0') --m;
            if (m < 0) return std::nullopt;  // more digits than the model has
            digits.prepend(c);
        } else {
            const QChar separator = m >= 0 && model[m] == u'G' ? group : QChar(u',');
            const bool between =
                t > 0 && t + 1 < text.size() && text[t - 1].isDigit() && text[t + 1].isDigit();
            if (m < 0 || (model[m] != u'G' && model[m] != u',') || c != separator || !between)
                return std::nullopt;
        }
        --m;
    }
    return digits;
}

}  // namespace

std::optional<double> parseNumber(const QString& textIn, const QString& modelIn,
                                  const NlsSettings& sessionNls, const QString& nlsParameter) {
    const NlsSettings nls = withParameter(sessionNls, nlsParameter);
    QString written = modelIn;
    if (written.startsWith(QLatin1String("FM"), Qt::CaseInsensitive)) written.remove(0, 2);
    QString text = textIn.trimmed();
    if (isHexModel(written)) return parseHex(text, written);
    const QString model = written.toUpper();
    checkDecimalModel(model, modelIn);
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) text.remove(0, 1);
    int point = model.indexOf(u'D');
    if (point < 0) point = model.indexOf(u'.');
    QString integerText = text, fractionText;
    if (point >= 0) {
        const qsizetype at = text.indexOf(model[point] == u'D' ? nls.decimal : QChar(u'.'));
        if (at >= 0) {
            integerText = text.left(at);
            fractionText = text.mid(at + 1);
        }
    }
    const QString fractionModel = point < 0 ? QString() : model.mid(point + 1);
    if (!allDigits(fractionText) || fractionText.size() > fractionModel.size()) return std::nullopt;
    const auto digits = integerDigits(integerText, point < 0 ? model : model.left(point), nls.group);
    if (!digits || (digits->isEmpty() && fractionText.isEmpty())) return std::nullopt;
    const double magnitude = (*digits + u'.' + fractionText).toDouble();
    return negative ? -magnitude : magnitude;
}

QString decimalText(double value) { return QString::number(value, 'f', QLocale::FloatingPointShortest); }

QString cutDecimal(const QString& written, double placesGiven, NumberCut cut) {
    const double places = std::trunc(placesGiven);
    const bool negative = written.startsWith(u'-');
    const QString magnitude = negative ? written.mid(1) : written;
    const QString whole = magnitude.section(u'.', 0, 0);
    const QString fraction = magnitude.section(u'.', 1, 1);
    if (std::isnan(places) || places >= double(fraction.size())) return written;
    // The digits kept, from the first of the whole part; the first one cut decides ROUND.
    const QString digits = whole + fraction;
    const double keep = double(whole.size()) + places;
    QString kept = keep > 0 ? digits.left(qsizetype(keep)) : QString();
    const bool up = cut == NumberCut::Round && keep >= 0 && digits[qsizetype(keep)] >= u'5';
    if (up) {
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept[i] == u'9') kept[i--] = u'0';
        if (i < 0)
            kept.prepend(u'1');
        else
            kept[i] = QChar(kept[i].unicode() + 1);
    }
    if (kept.isEmpty()) return QStringLiteral("0");
    QString out = places >= 0
                      ? kept.left(kept.size() - qsizetype(places)) + u'.' + kept.right(qsizetype(places))
                      : kept + QString(qsizetype(-places), u'0');
    if (out.endsWith(u'.')) out.chop(1);
    const bool zero = std::none_of(out.begin(), out.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return negative && !zero ? u'-' + out : out;
}

}  // namespace zeldu::oracle
