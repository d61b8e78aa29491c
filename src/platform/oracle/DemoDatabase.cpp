#include "platform/oracle/DemoDatabase.h"

#include <QFileInfo>

#include "platform/core/WholeFile.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"

namespace zeldu::oracle {
namespace {

// False when another program made the file first; its database is then the one to open.
bool buildMissingDatabase(const QString& path) {
    FileDraft draft(path);
    {
        auto db = openConnection(draft.path(), OpenMode::MustExist);
        createSchema(*db, true);
    }  // closing the last session folds its journal back into the file
    return draft.commitIfAbsent();
}

}  // namespace

DemoDatabase openDemoDatabase(const QString& path) {
    DemoDatabase result;
    const bool inMemory = path == QLatin1String(":memory:");
    if (!inMemory && !QFileInfo::exists(path)) result.created = buildMissingDatabase(path);
    result.connection = openConnection(path, inMemory ? OpenMode::CreateIfMissing : OpenMode::MustExist);
    result.areasAdded = createSchema(*result.connection, true);
    if (inMemory) result.created = true;
    return result;
}

}  // namespace zeldu::oracle
