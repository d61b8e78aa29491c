#include "platform/oracle/DemoDatabase.h"

#include <sys/stat.h>

#include "platform/core/SystemBytes.h"
#include "platform/core/SystemFiles.h"
#include "platform/core/WholeFile.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"

namespace zeldu::oracle {
namespace {

// False when another program made the file first; its database is then the one to open.
bool buildMissingDatabase(const QString& path) {
    FileDraft draft(path);
    {
        // The draft's hidden name would tell the user nothing: the database is named as given.
        auto db = openConnection(draft.path(), OpenMode::PrivateDraft, path);
        try {
            createSchema(*db, true);
        } catch (const OracleError& e) {
            throw OracleError(QStringLiteral("%1 (banco '%2')").arg(e.text(), path), e.code());
        }
    }
    // What a committed transaction wrote is in the file itself; a journal left beside it would mean a
    // write that never reached the file, and the file must not be put in place without it.
    for (const char* journal : {"-journal", "-wal"}) {
        struct stat file {};
        const QByteArray name = toSystemBytes(draft.path() + QLatin1String(journal));
        if (::stat(name.constData(), &file) == 0 && file.st_size > 0)
            throw OracleError(
                QStringLiteral("ORA-01115: o banco de dados %1 não pôde ser gravado inteiro").arg(path),
                1115);
    }
    return draft.commitIfAbsent();
}

}  // namespace

DemoDatabase openDemoDatabase(const QString& path) {
    DemoDatabase result;
    const bool inMemory = path == QLatin1String(":memory:");
    if (!inMemory && !pathExists(path)) result.created = buildMissingDatabase(path);
    result.connection = openConnection(path, inMemory ? OpenMode::CreateIfMissing : OpenMode::MustExist);
    result.areasAdded = createSchema(*result.connection, true);
    if (inMemory) result.created = true;
    return result;
}

}  // namespace zeldu::oracle
