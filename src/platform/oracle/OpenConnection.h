#pragma once
// Opens a session of the stand-in Oracle database: a SQLite file (created when missing) or
// ":memory:". Every statement sent through the session goes through the dialect adapter.
// The schema and demo data are separate steps (see Schema.h), so a test starts from an empty
// database when it wants to.
#include <QString>
#include <memory>

#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

enum class OpenMode {
    CreateIfMissing,  // the host creating its embedded database, tests
    MustExist,        // a component connecting by itself: a mistyped name must not yield an empty database
    // An existing file that one session builds alone before it is put in place whole (see
    // DemoDatabase.h): a rollback journal, so every committed transaction is in the file itself and
    // nothing waits on a checkpoint when the session closes.
    PrivateDraft,
};

// Throws OracleError when the file cannot be opened (or, with MustExist, does not exist), naming it as
// `shownAs` (a draft by its target's name), or as `path` when that is empty. The session user is the
// setting "db_user" (default "ZELDU"); see SqliteConnection for the rest of the session services.
std::unique_ptr<Connection> openConnection(const QString& path, OpenMode mode = OpenMode::CreateIfMissing,
                                           const QString& shownAs = QString());

}  // namespace zeldu::oracle
