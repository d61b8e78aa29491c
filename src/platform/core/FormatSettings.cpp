/*
 * Converts numbers and date-times to text and back, taking separators and date patterns from the
 * settings passed in. Date output runs through FormatDateTime, which walks a pattern run by run;
 * DateToStr and DateTimeToStr supply it with the patterns of the settings. Reading is strict: the
 * Try functions return nullopt for text they can't use in full, and StrToFloat turns that into an
 * exception.
 */
#include "platform/core/FormatSettings.h"

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace zeldu {

// One mutable instance, built at first use; a change made through the reference shows in later
// conversions that use it.
TFormatSettings& TFormatSettings::global() {
    static TFormatSettings settings;
    return settings;
}

QString FloatToStr(double value, const TFormatSettings& fs) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Zero must leave here, as its logarithm is minus infinity and gives no usable exponent.
    if (value == 0) return QStringLiteral("0");
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    QString text;
    if (exponent >= 15 || exponent < -5) {
        text = QString::number(value, 'E', 14);  // d.ddddE+xx
        const int e = text.indexOf(u'E');
        QString mantissa = text.left(e);
        int exp = text.mid(e + 1).toInt();
        if (mantissa.contains(u'.')) {
            while (mantissa.endsWith(u'0')) mantissa.chop(1);
            if (mantissa.endsWith(u'.')) mantissa.chop(1);
        }
        // The exponent is rebuilt from its number, which drops the plus sign and leading zeros:
        // "E+15" becomes "E15".
        text = mantissa + u'E' + (exp < 0 ? QStringLiteral("-") : QString()) + QString::number(std::abs(exp));
    } else {
        text = QString::number(value, 'f', std::max(0, 14 - exponent));
        // Without a decimal point the trailing zeros are part of the value: 100000000000000 must
        // keep them.
        if (text.contains(u'.')) {
            while (text.endsWith(u'0')) text.chop(1);
            if (text.endsWith(u'.')) text.chop(1);
        }
    }
    text.replace(u'.', fs.DecimalSeparator);
    return text;
}

std::optional<double> TryStrToFloat(const QString& input, const TFormatSettings& fs) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return std::nullopt;
    QString normal;
    normal.reserve(text.size());
    bool seenSeparator = false, seenDigit = false, seenExponent = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // isDigit also accepts digits of other scripts, so the range check keeps to ASCII.
        if (c.isDigit() && c.unicode() < 128) {
            normal += c;
            seenDigit = true;
        } else if (c == fs.DecimalSeparator && !seenSeparator && !seenExponent) {
            normal += u'.';
            seenSeparator = true;
        } else if ((c == u'+' || c == u'-') && (i == 0 || text[i - 1].toUpper() == u'E')) {
            normal += c;
        } else if (c.toUpper() == u'E' && seenDigit && !seenExponent) {
            normal += u'E';
            seenExponent = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    bool ok = false;
    const double value = normal.toDouble(&ok);
    // Catches what the scan lets through, such as "1E" with no exponent digits.
    if (!ok) return std::nullopt;
    return value;
}

// Throws std::invalid_argument, not the library's Exception; the message quotes the text as it was
// given.
double StrToFloat(const QString& text, const TFormatSettings& fs) {
    if (auto v = TryStrToFloat(text, fs)) return *v;
    throw std::invalid_argument(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
}

namespace {
const char* const kMonthShort[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
const char* const kMonthLong[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho",
                                  "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
// Monday comes first, matching QDate::dayOfWeek(), which counts from 1 for Monday.
const char* const kDayShort[] = {"seg", "ter", "qua", "qui", "sex", "sáb", "dom"};
const char* const kDayLong[] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                "sexta-feira", "sábado", "domingo"};

// Ignores case, so "Dd" is one run of two. The index must lie inside the pattern.
int runLength(const QString& p, int i) {
    int n = 1;
    while (i + n < p.size() && p[i + n].toLower() == p[i].toLower()) ++n;
    return n;
}
}  // namespace

// The length of a letter run selects the form: for 5 March, "d 'de' mmmm" gives "5 de março".
// Words need quotes, because a bare "de" would have its d read as the day. Day and month names are
// looked up from the date, so patterns that use them need a valid one.
QString FormatDateTime(const QString& pattern, const QDateTime& value, const TFormatSettings& fs) {
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool lastWasHour = false;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        const QChar lc = c.toLower();
        if (c == u'\'' || c == u'"') {
            const int end = pattern.indexOf(c, i + 1);
            // An unclosed quote makes the rest of the pattern literal.
            const int stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // Tested before the runs, or the m of "am" would be read as a month. The hour itself stays
        // on the 24-hour count.
        if (pattern.mid(i, 5).toLower() == QLatin1String("am/pm")) {
            out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        const int n = runLength(pattern, i);
        if (lc == u'd') {
            if (n == 1) out += QString::number(d.day());
            else if (n == 2) out += QString::number(d.day()).rightJustified(2, u'0');
            else if (n == 3) out += QString::fromUtf8(kDayShort[d.dayOfWeek() - 1]);
            else out += QString::fromUtf8(kDayLong[d.dayOfWeek() - 1]);
        } else if (lc == u'm') {
            // "m" right after an hour means minutes, as in the class library's formats.
            if (lastWasHour && n <= 2) {
                out += n == 1 ? QString::number(t.minute()) : QString::number(t.minute()).rightJustified(2, u'0');
            } else if (n == 1) out += QString::number(d.month());
            else if (n == 2) out += QString::number(d.month()).rightJustified(2, u'0');
            else if (n == 3) out += QString::fromUtf8(kMonthShort[d.month() - 1]);
            else out += QString::fromUtf8(kMonthLong[d.month() - 1]);
        } else if (lc == u'y') {
            out += n <= 2 ? QString::number(d.year() % 100).rightJustified(2, u'0')
                          : QString::number(d.year()).rightJustified(4, u'0');
        } else if (lc == u'h') {
            out += n == 1 ? QString::number(t.hour()) : QString::number(t.hour()).rightJustified(2, u'0');
        } else if (lc == u'n') {
            out += n == 1 ? QString::number(t.minute()) : QString::number(t.minute()).rightJustified(2, u'0');
        } else if (lc == u's') {
            out += n == 1 ? QString::number(t.second()) : QString::number(t.second()).rightJustified(2, u'0');
        } else if (lc == u'z') {
            out += n < 3 ? QString::number(t.msec()) : QString::number(t.msec()).rightJustified(3, u'0');
        } else if (c == u'/') {
            out += QString(fs.DateSeparator).repeated(n);
        } else if (c == u':') {
            out += QString(fs.TimeSeparator).repeated(n);
        } else {
            out += pattern.mid(i, n);
        }
        // Spaces and colons keep the hour in mind, and quoted text skips this step. In "hh:mm
        // dd/mm" the first mm is therefore minutes and the second, after other letters, the month.
        if (lc == u'h') lastWasHour = true;
        else if (lc != u' ' && lc != u':') lastWasHour = false;
        i += n;
    }
    return out;
}

QString DateToStr(const QDate& value, const TFormatSettings& fs) {
    return FormatDateTime(fs.ShortDateFormat, QDateTime(value, QTime(0, 0)), fs);
}

QString DateTimeToStr(const QDateTime& value, const TFormatSettings& fs) {
    QString text = DateToStr(value.date(), fs);
    // Midnight is shown as a bare date, so a time of exactly 00:00 can't be told from no time.
    if (value.time() != QTime(0, 0)) text += u' ' + FormatDateTime(fs.LongTimeFormat, value, fs);
    return text;
}

// Takes the field order from ShortDateFormat, but accepts any single non-digit between the
// numbers, whatever DateSeparator is. With "dd/mm/yyyy", "05-03-24 14:30" gives 5 March 2024,
// 14:30. The time is optional, and so are its seconds.
std::optional<QDateTime> TryStrToDateTime(const QString& input, const TFormatSettings& fs) {
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\d{1,2})\D(\d{1,2})\D(\d{2,4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const auto m = re.match(input);
    if (!m.hasMatch()) return std::nullopt;
    const QString order = fs.ShortDateFormat.toLower();
    const int di = order.indexOf(u'd'), mi = order.indexOf(u'm'), yi = order.indexOf(u'y');
    // The three captured numbers in the order their letters appear in the pattern.
    QList<QPair<int, QChar>> pos{{di, u'd'}, {mi, u'm'}, {yi, u'y'}};
    // Sorting by position in the pattern makes entry k name the field that captured number k + 1
    // fills.
    std::sort(pos.begin(), pos.end());
    int day = 0, month = 0, year = 0;
    for (int k = 0; k < 3; ++k) {
        const int v = m.captured(k + 1).toInt();
        if (pos[k].second == u'd') day = v;
        else if (pos[k].second == u'm') month = v;
        else year = m.captured(k + 1).size() <= 2 ? 2000 + v : v;
    }
    const QDate date(year, month, day);
    // The expression checks digit counts only; a day such as 31/02 is refused here.
    if (!date.isValid()) return std::nullopt;
    QTime time(0, 0);
    if (!m.captured(4).isEmpty()) {
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
        if (!time.isValid()) return std::nullopt;
    }
    return QDateTime(date, time);
}

}  // namespace zeldu
