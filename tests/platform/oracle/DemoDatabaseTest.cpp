// The embedded demo database as hosts make it: whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/oracle/DemoDatabase.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "support/FullDisk.h"

namespace zeldu::oracle {
namespace {

// A disk that fills while the database is being built leaves nothing under its name, neither a file
// that looks whole nor a draft or journal beside it, and the next run on a disk with room builds it.
TEST(DemoDatabase, ADiskThatFillsWhileItIsBuiltLeavesNothingAndTheNextRunBuildsIt) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zeldu.db"));
    {
        const FullDisk full;
        EXPECT_THROW(openDemoDatabase(path), std::exception);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    const DemoDatabase demo = openDemoDatabase(path);
    EXPECT_TRUE(demo.created);
    EXPECT_FALSE(tableCounts(*demo.connection).empty());
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral(".*partial*")}, QDir::Files | QDir::Hidden),
              QStringList());
}

}  // namespace
}  // namespace zeldu::oracle
