#pragma once
// The connection parameters the host hands over through zeldu.zeldu_session, and the values the
// library reads from them. Kept apart from the database so each rule is testable on its own.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/core/FormatSettings.h"
#include "platform/db/TStrings.h"

namespace zeldu::host {

// Marks the session-table rows that carry the host's connection parameters.
inline constexpr char16_t kBdePrefix[] = u"*BDE*";

struct SessionRow {
    QString name;
    QString value;
};

// One "NAME=value" line per row, in row order, with every "*BDE*" removed from the name.
QStringList parameterLinesFromSessionRows(const std::vector<SessionRow>& rows);

// "LANGUAGE" as an integer; 1 when missing or not an integer.
int languageFromParameters(const TStrings& parameters);

// "DEFAULT COMPANY" as a number read with the process's format settings; 1 when missing or not a number.
double defaultCompanyFromParameters(const TStrings& parameters,
                                    const TFormatSettings& fs = TFormatSettings::global());

// The integer reading of the class library's StrToInt: blanks before an optional sign and decimal digits.
std::optional<int> parseInteger(const QString& text);

// The role pass phrase is pasted into SET ROLE (a role password cannot be bound), so only the exact
// shape the role uses gets through: 29 upper-case letters and digits.
bool isValidRolePassphrase(const QString& passphrase);

// The design-time parameter list of the database component: the Oracle driver's fixed settings plus
// server, user and password, which come from the settings "db_server", "db_user" and "db_password".
QStringList designTimeParameters();

}  // namespace zeldu::host
