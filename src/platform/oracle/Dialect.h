#pragma once
// The Oracle dialect adapter: turns one statement as the application writes it for Oracle into a
// Translation (SQLite text, an anonymous block, or a session command). Each Oracle construct is one
// rewrite pass over the tokens (see RewritePasses.h). A construct no pass can translate raises an
// OracleError naming it; nothing runs with a silently altered meaning. Translations are cached by
// the statement's text; DDL drops the cache because rewrites read the catalogue.
#include <sqlite3.h>

#include <QHash>
#include <QString>
#include <memory>

#include "platform/oracle/Catalog.h"
#include "platform/oracle/Translation.h"

namespace zeldu::oracle {

class Dialect {
  public:
    explicit Dialect(sqlite3* db) : db_(db), catalog_(db) {}

    std::shared_ptr<const Translation> translate(const QString& oracleSql);
    // The SQLite text of a plain statement (no block); throws like translate().
    QString rewrite(const QString& oracleSql);
    // Builds a translation without the cache (benchmarks measure both).
    std::shared_ptr<const Translation> translateUncached(const QString& oracleSql);

    void schemaChanged();
    Catalog& catalog() { return catalog_; }

  private:
    sqlite3* db_;
    Catalog catalog_;
    QHash<QString, std::shared_ptr<const Translation>> cache_;
};

// The deepest nesting the adapter reads, of parentheses in a statement and of BEGIN, IF and FOR in a
// block: Oracle's own limit for nested blocks. The passes and the block parser walk nesting
// recursively, so a limit keeps any text from exhausting the stack (SQLite's own parser gives up
// at about a hundred levels of parentheses anyway).
constexpr int kMaxNesting = 255;

// Refuses a statement's text that holds a NUL (ORA-00911), whole: the engine reads a text only up to
// its first NUL, so the rest would silently not run (a WHERE cut short deletes more rows).
void refuseNulCharacter(const QString& text);

// An error of the adapter itself: the statement uses a construct it cannot translate.
[[noreturn]] void unsupported(const QString& construct, const QString& detail = QString());

}  // namespace zeldu::oracle
