// A host whose application object has no widgets (a QCoreApplication) loads the built library: the
// library cannot create its windows there, so it must refuse clearly instead of ending the process.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/db/TDatabase.h"
#include "platform/oracle/OpenConnection.h"

namespace zeldu::host {
namespace {

TEST(LibraryLoadWithoutWidgets, LoadsAndRefusesDBSyncWithAClearMessage) {
    static int argc = 1;
    static char name[] = "console_host";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    void* library =
        dlopen(QStringLiteral(ZELDU_BINARY_DIR "/lib/libzeldu_ext.so").toLocal8Bit().constData(), RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_EQ(TSession::Default().FindDatabase(QStringLiteral("Data_Base")), nullptr)
        << "no start routine without a widget application";

    auto dbSync = reinterpret_cast<void (*)(void*, oracle::Connection*, void*)>(dlsym(library, "DBSync"));
    ASSERT_NE(dbSync, nullptr);
    auto connection = oracle::openConnection(QStringLiteral(":memory:"));
    try {
        dbSync(nullptr, connection.get(), nullptr);
        ADD_FAILURE() << "DBSync bound a library that has no windows";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("objeto de aplicação"), std::string::npos) << error.what();
    }
    EXPECT_EQ(dlclose(library), 0);
}

}  // namespace
}  // namespace zeldu::host
