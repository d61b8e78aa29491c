#pragma once
// What the dialect adapter makes of one Oracle statement: SQLite text to run, an anonymous block
// for the block executor, or a session command (SET ROLE). Immutable once built, so the adapter can
// cache it by the statement's text and share it between statements.
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

struct Block;

enum class TranslationKind { Sql, Block, SetRole, Commit, Rollback };

// The kind of a bound value, as a "?" of Translation::positionalBinds gives it to the engine.
enum class BoundKind { Other = 0, Date = 1, Number = 2 };

struct Translation {
    TranslationKind kind = TranslationKind::Sql;
    QString oracleSql;                   // the statement as written, which messages quote
    QString sql;                         // SQLite text (kind Sql)
    QStringList parameterNames;          // as written, first appearance, without the colon
    QHash<QString, int> parameterIndex;  // upper-case name -> its position in parameterNames
    // kind Sql: sql with each bind written as a bare "?", which is what SQLite prepares, and for each
    // "?" in order the position of its parameter in parameterNames. SQLite looks every named or
    // numbered parameter up among all those before it, so a statement of thousands of binds would
    // take quadratic time to prepare and to bind. A "?" that takes the kind of a parameter's value
    // instead of the value (BoundKind, for a call whose form only that kind tells: TRUNC or ROUND of a
    // bind alone) has -1 - that position.
    QString positionalSql;
    std::vector<int> positionalBinds;
    std::vector<ColumnKind> columnHints;  // per result column when the adapter knows better than SQLite
    QStringList columnBinds;              // per result column: the bind it shows as is, or empty
    QStringList columnNames;              // per result column: its name where SQLite's differs, or empty
    bool writesRows = false;              // INSERT, UPDATE or DELETE: counts the rows it changed
    bool changesSchema = false;           // DDL: cached rewrites that depend on the catalogue are dropped
    bool callsRoutines = false;           // NEXTVAL, CURRVAL or a server routine, which may write
    // A statement that may write takes the write lock before it starts (see SqliteConnection).
    bool mayWrite() const {
        return writesRows || changesSchema || callsRoutines || kind == TranslationKind::Block;
    }
    std::shared_ptr<const Block> block;  // kind Block
    QString role;                        // kind SetRole
    QString rolePhrase;                  // kind SetRole (never logged)
};

}  // namespace zeldu::oracle
