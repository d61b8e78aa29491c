#include "platform/oracle/OracleFormats.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/core/DateSerial.h"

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

NlsSettings withParameter(const NlsSettings& nls, const QString& parameter) {
    NlsSettings out = nls;
    static const QRegularExpression re(QStringLiteral("NLS_NUMERIC_CHARACTERS\\s*=\\s*'(.)(.)'"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(parameter);
    if (m.hasMatch()) {
        out.decimal = m.captured(1)[0];
        out.group = m.captured(2)[0];
    }
    return out;
}

}  // namespace

QString formatNumber(double value, const QString& modelIn, const NlsSettings& sessionNls,
                     const QString& nlsParameter) {
    const NlsSettings nls = withParameter(sessionNls, nlsParameter);
    QString model = modelIn.toUpper();
    const bool fillMode = model.startsWith(QLatin1String("FM"));
    if (fillMode) model.remove(0, 2);
    int point = model.indexOf(u'D');
    if (point < 0) point = model.indexOf(u'.');
    const QString integerModel = point < 0 ? model : model.left(point);
    const QString fractionModel = point < 0 ? QString() : model.mid(point + 1);
    const int decimals = int(fractionModel.count(u'9') + fractionModel.count(u'0'));
    const double rounded = std::round(std::fabs(value) * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    const QString digits = QString::number(rounded, 'f', decimals);
    QString intDigits = digits.section(u'.', 0, 0);
    const QString fracDigits = digits.section(u'.', 1, 1);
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
        } else if (e == u'G' || e == u',') {
            const bool more = digitIndex >= 0 || (firstZero >= 0 && m > firstZero);
            out.prepend(more ? (e == u'G' ? nls.group : QChar(u',')) : QChar(u' '));
        } else {
            out.prepend(e);
        }
    }
    if (decimals == 0 && out.trimmed().isEmpty() && !out.isEmpty()) out[out.size() - 1] = u'0';
    if (point >= 0) {
        out += model[point] == u'D' ? nls.decimal : QChar(u'.');
        out += fracDigits;
    }
    // The sign takes the position just before the first printed character.
    int firstPrinted = 0;
    while (firstPrinted < out.size() && out[firstPrinted] == u' ') ++firstPrinted;
    out.insert(firstPrinted, value < 0 && rounded != 0 ? u'-' : u' ');
    return fillMode ? out.trimmed() : out;
}

bool isDateModel(const QString& model) {
    static const QRegularExpression re(QStringLiteral("DD|MM|YY|HH|MI|SS|MON|DAY|DY"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(model).hasMatch();
}

QString formatDate(double serial, const QString& model) {
    const QDateTime dt = fromDateSerial(serial);
    const QDate d = dt.date();
    const QTime t = dt.time();
    QString out;
    const QString m = model.toUpper();
    int i = 0;
    auto take = [&](const char* element) {
        if (m.mid(i, int(qstrlen(element))) != QLatin1String(element)) return false;
        i += int(qstrlen(element));
        return true;
    };
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };
    while (i < m.size()) {
        if (model[i] == u'"') {
            const int end = model.indexOf(u'"', i + 1);
            out += model.mid(i + 1, (end < 0 ? model.size() : end) - i - 1);
            i = end < 0 ? int(model.size()) : end + 1;
        } else if (take("YYYY")) {
            out += QStringLiteral("%1").arg(d.year(), 4, 10, QChar(u'0'));
        } else if (take("YY")) {
            out += two(d.year() % 100);
        } else if (take("MM")) {
            out += two(d.month());
        } else if (take("DD")) {
            out += two(d.day());
        } else if (take("HH24")) {
            out += two(t.hour());
        } else if (take("HH12") || take("HH")) {
            out += two(t.hour() % 12 == 0 ? 12 : t.hour() % 12);
        } else if (take("MI")) {
            out += two(t.minute());
        } else if (take("SS")) {
            out += two(t.second());
        } else {
            out += model[i++];
        }
    }
    return out;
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

std::optional<double> parseDate(const QString& textIn, const QString& modelIn) {
    const QString text = textIn.trimmed();
    const QString model = modelIn.toUpper();
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
    int ti = 0, mi = 0;
    auto readInt = [&](int maxDigits, int& target) {
        int start = ti;
        while (ti < text.size() && ti - start < maxDigits && text[ti].isDigit()) ++ti;
        if (ti == start) return false;
        target = text.mid(start, ti - start).toInt();
        return true;
    };
    while (mi < model.size()) {
        auto element = [&](const char* e) {
            if (model.mid(mi, int(qstrlen(e))) != QLatin1String(e)) return false;
            mi += int(qstrlen(e));
            return true;
        };
        bool ok = true;
        if (element("YYYY"))
            ok = readInt(4, year);
        else if (element("YY")) {
            ok = readInt(2, year);
            year += 2000;
        } else if (element("MM"))
            ok = readInt(2, month);
        else if (element("DD"))
            ok = readInt(2, day);
        else if (element("HH24") || element("HH"))
            ok = readInt(2, hour);
        else if (element("MI"))
            ok = readInt(2, minute);
        else if (element("SS"))
            ok = readInt(2, second);
        else {
            if (ti >= text.size() || text[ti].isDigit()) return std::nullopt;
            ++ti;
            ++mi;
        }
        if (!ok) return std::nullopt;
    }
    // An optional time after a date-only model, as the session format accepts "dd/mm/yyyy hh:mm".
    if (ti < text.size()) {
        static const QRegularExpression time(QStringLiteral("^\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
        const auto m = time.match(text.mid(ti));
        if (!m.hasMatch()) return std::nullopt;
        hour = m.captured(1).toInt();
        minute = m.captured(2).toInt();
        second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    }
    const QDate date(year, month, day);
    const QTime clock(hour, minute, second);
    if (!date.isValid() || !clock.isValid()) return std::nullopt;
    return toDateSerial(QDateTime(date, clock));
}

}  // namespace zeldu::oracle
