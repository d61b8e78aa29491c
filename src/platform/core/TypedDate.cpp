#include "platform/core/TypedDate.h"

#include <QStringList>

namespace zeldu {
namespace {

// The numbers a text gives for the letters of a pattern; -1 for a letter the pattern lacks.
struct Fields {
    int day = -1, month = -1, year = -1, hour = -1, minute = -1, second = -1;
};

int* fieldOf(Fields& fields, char letter) {
    switch (letter) {
        case 'D':
            return &fields.day;
        case 'M':
            return &fields.month;
        case 'A':
            return &fields.year;
        case 'h':
            return &fields.hour;
        case 'm':
            return &fields.minute;
        case 's':
            return &fields.second;
        default:
            return nullptr;
    }
}

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Only ASCII digits: other scripts' digits are no part of a typed date. A run of a letter takes as many
// digits as the run is long, a letter alone one or two; a field is read whole, so the character after it
// must be the form's next one (no form puts two fields side by side).
std::optional<Fields> matchForm(QStringView text, std::string_view form) {
    Fields fields;
    qsizetype at = 0;
    for (std::size_t i = 0; i < form.size();) {
        int* field = fieldOf(fields, form[i]);
        if (field == nullptr) {
            if (at == text.size() || text[at].unicode() != char16_t(form[i])) return std::nullopt;
            ++at;
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < form.size() && form[i + run] == form[i]) ++run;
        const std::size_t most = run == 1 ? 2 : run;
        std::size_t digits = 0;
        *field = 0;
        for (; digits < most && at < text.size() && isAsciiDigit(text[at]); ++digits, ++at)
            *field = *field * 10 + (text[at].unicode() - u'0');
        if (digits < run) return std::nullopt;
        i += run;
    }
    if (at != text.size()) return std::nullopt;
    return fields;
}

std::optional<QTime> timeOf(const Fields& fields) {
    if (fields.hour < 0) return QTime(0, 0);
    const QTime time(fields.hour, fields.minute, fields.second < 0 ? 0 : fields.second);
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

}  // namespace

std::optional<QDateTime> readTypedDateTime(QStringView text, TypedForms forms) {
    for (const std::string_view form : forms) {
        const std::optional<Fields> fields = matchForm(text, form);
        if (!fields || fields->year < 0) continue;
        const QDate date(fields->year, fields->month, fields->day);
        const std::optional<QTime> time = timeOf(*fields);
        if (!date.isValid() || !time) return std::nullopt;
        return QDateTime(date, *time, Qt::UTC);
    }
    return std::nullopt;
}

std::optional<QTime> readTypedTime(QStringView text, TypedForms forms) {
    for (const std::string_view form : forms) {
        const std::optional<Fields> fields = matchForm(text, form);
        if (!fields || fields->year >= 0 || fields->hour < 0) continue;
        return timeOf(*fields);
    }
    return std::nullopt;
}

QString typedFormsText(TypedForms forms) {
    QStringList names;
    for (const std::string_view form : forms)
        names << QString::fromLatin1(form.data(), qsizetype(form.size()));
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" ou ") + last;
}

}  // namespace zeldu
