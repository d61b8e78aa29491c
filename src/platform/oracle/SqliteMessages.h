#pragma once
// SQLite's own texts ("no such column: X", "near \"X\": syntax error", "unable to open database file")
// in the Portuguese of the messages around them. The names and tokens SQLite quotes are kept as it
// quotes them; a text SQLite words in a way the table does not know is told by what its result code
// means, with the code, and then SQLite's own words, so that nothing of what went wrong is lost.
#include <QString>
#include <optional>

namespace zeldu::oracle {

// The Portuguese of a SQLite text the table knows. A constraint failure in none of SQLite's forms is a
// trigger's RAISE(), whose words are the schema's own: they are kept as they are. nullopt for any
// other text.
std::optional<QString> knownSqliteText(const QString& sqliteText, int sqliteCode);
// What a SQLite result code (primary or extended) means ("o banco ou o disco está cheio").
QString sqliteCodeText(int sqliteCode);
// The known text's Portuguese, or else the code's meaning followed by SQLite's own text (its controls
// shown, a long one cut); the code's meaning alone when SQLite's text is just its usual one for the code.
QString sqliteTextOrItsCode(const QString& sqliteText, int sqliteCode);
// The same, followed by the code.
QString sqliteTextInPortuguese(const QString& sqliteText, int sqliteCode);

}  // namespace zeldu::oracle
