/*
 * Turns the rows read from the session table into parameter lines and reads typed values back out
 * of such lines, with 1 standing in for a language or company that cannot be read. It also checks
 * the role pass phrase and builds the design-time list, whose server, user and password lines end
 * right after the equals sign when their setting is absent.
 */
#include "host/SessionParameters.h"

#include <limits>

#include "platform/core/Settings.h"

namespace zeldu::host {

QStringList parameterLinesFromSessionRows(const std::vector<SessionRow>& rows) {
    const QString prefix = QString::fromUtf16(kBdePrefix);
    QStringList lines;
    for (const SessionRow& row : rows) {
        QString name = row.name;
        // A row named *BDE*LANGUAGE with value 2 becomes LANGUAGE=2. The match is case-sensitive,
        // so *bde* would stay in the name.
        name.remove(prefix, Qt::CaseSensitive);
        lines << name + u'=' + row.value;
    }
    return lines;
}

std::optional<int> parseInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    // Catches an empty text, blanks alone and a lone sign, which would otherwise read as 0.
    if (i == text.size()) return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Stopping here keeps the next multiplication far inside 64 bits. Exactly 2147483648 still
        // passes, because with a minus sign it is the smallest int; without one the range check
        // below refuses it.
        if (value > qint64(1) << 31) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

// A missing parameter reads as an empty text, which is neither an integer nor a number.
int languageFromParameters(const TStrings& parameters) {
    return parseInteger(parameters.Values(QStringLiteral("LANGUAGE"))).value_or(1);
}

double defaultCompanyFromParameters(const TStrings& parameters, const TFormatSettings& fs) {
    // Blanks on both sides are dropped first, unlike in parseInteger, which refuses a trailing
    // blank.
    return TryStrToFloat(parameters.Values(QStringLiteral("DEFAULT COMPANY")).trimmed(), fs).value_or(1);
}

bool isValidRolePassphrase(const QString& passphrase) {
    if (passphrase.size() != 29) return false;
    for (const QChar c : passphrase) {
        // Plain ASCII ranges, so accented letters, blanks and quotes fail.
        const bool valid = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!valid) return false;
    }
    return true;
}

QStringList designTimeParameters() {
    return {
        QStringLiteral("SERVER NAME=") + Settings::value(QStringLiteral("db_server"), QString()),
        QStringLiteral("USER NAME=") + Settings::value(QStringLiteral("db_user"), QString()),
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("DEFAULT COMPANY=1"),
        QStringLiteral("PASSWORD=") + Settings::value(QStringLiteral("db_password"), QString()),
    };
}

}  // namespace zeldu::host
