// Loads the built libzeldu_ext.so the way the host does and checks its entry points.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>

#include "ElfExports.h"
#include "ExportMapReader.h"
#include "host/ExportTable.h"
#include "platform/db/TDatabase.h"
#include "platform/oracle/OpenConnection.h"

namespace zeldu::host {
namespace {

QString libraryPath() { return QStringLiteral(ZELDU_BINARY_DIR "/lib/libzeldu_ext.so"); }

// The count guards the expectation itself, 44 - 4 + 1 = 41. Comparing whole sets then catches a
// missing entry point as well as an internal symbol that leaks out.
TEST(LibraryLoad, ExportsTheFortyOneEntryPointsAndNothingElse) {
    std::set<QString> expected;
    for (const ExportEntry& e : exportTable()) expected.insert(QString::fromUtf8(e.name));
    ASSERT_EQ(expected.size(), 41u);
    EXPECT_EQ(testing::exportedSymbols(libraryPath()), expected);
}

// No export reaches the slip engine or the PIX client, yet both are part of the library.
TEST(LibraryLoad, CarriesTheSlipEngineAndThePixClient) {
    // Looks at the linked symbols, not the exported ones, since these classes must stay invisible
    // to the host. Symbol names are mangled, so a part of the name is searched for.
    const std::set<QString> linked = testing::linkedSymbols(libraryPath());
    const auto defines = [&linked](const QString& part) {
        return std::any_of(linked.begin(), linked.end(), [&part](const QString& s) { return s.contains(part); });
    };
    EXPECT_TRUE(defines(QStringLiteral("TBolBancoRegistro8Instance")));
    EXPECT_TRUE(defines(QStringLiteral("RegistrarBancos")));
    EXPECT_TRUE(defines(QStringLiteral("TPixCDPSP")));
}

// The start routine creates windows, so the host's application object must exist first.
QApplication& application() {
    // QApplication keeps references to argc and argv, so they must live as long as it does. The
    // function-local statics also give all the tests here one shared application object.
    static int argc = 1;
    static char name[] = "host";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// dlsym carries no type, so the caller's signature is taken on trust: a wrong one compiles and
// goes wrong only at the call. A name that isn't found gives null.
template <class Fn>
Fn entryPoint(void* library, const char* name) {
    return reinterpret_cast<Fn>(dlsym(library, name));
}

TEST(LibraryLoad, ResolvesEveryEntryPointAfterLoading) {
    application();
    // RTLD_NOW resolves functions at load time, so an unresolved one fails here rather than at a
    // later call; RTLD_LOCAL keeps the library's symbols from satisfying other libraries.
    void* library = dlopen(libraryPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const ExportEntry& e : exportTable()) {
        EXPECT_NE(dlsym(library, std::string(e.name).c_str()), nullptr) << e.name;
    }
    // The mangled C++ name of the inner DBSync must not be visible; only the plain export name is.
    EXPECT_EQ(dlsym(library, "_ZN5zeldu4host6DBSyncEPNS_6oracle10ConnectionE"), nullptr);
    // The test asks its own default session, so the library must register its database in that
    // same object.
    EXPECT_NE(TSession::Default().FindDatabase(QStringLiteral("Data_Base")), nullptr)
        << "loading created the data module";
    auto libExit = entryPoint<void (*)()>(library, "LibExit");
    ASSERT_NE(libExit, nullptr);
    libExit();
    EXPECT_EQ(TSession::Default().FindDatabase(QStringLiteral("Data_Base")), nullptr);
    EXPECT_EQ(dlclose(library), 0);
}

// The host calls plain entry points, yet an exception thrown inside must cross the library
// boundary with its type and message intact. The missing table's name in the text shows that the
// original error arrived, not a substitute.
TEST(LibraryLoad, AnExceptionInsideAnExportReturnsToTheHost) {
    application();
    void* library = dlopen(libraryPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    ASSERT_NE(TSession::Default().FindDatabase(QStringLiteral("Data_Base")), nullptr)
        << "the start routine ran";
    auto dbSync = entryPoint<void (*)(void*, oracle::Connection*, void*)>(library, "DBSync");
    auto freight = entryPoint<void (*)(void*, bool)>(library, "Ex_F_FechamentoFreteVendas");
    auto libExit = entryPoint<void (*)()>(library, "LibExit");

    auto withoutSessionTable = oracle::openConnection(QStringLiteral(":memory:"));
    try {
        dbSync(nullptr, withoutSessionTable.get(), nullptr);
        ADD_FAILURE() << "DBSync bound to a database without zeldu.zeldu_session";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("ZELDU_SESSION"), std::string::npos) << error.what();
    }
    // DBSync failed, so no handle is attached and the export has no database to read from.
    EXPECT_ANY_THROW(freight(nullptr, true));  // never a silent no-op

    libExit();
    EXPECT_EQ(dlclose(library), 0);
}

// LibExit is deliberately not called, so unloading itself has to clean up. A database left
// registered would have its code unmapped, and the next use through the session would crash.
TEST(LibraryLoad, UnloadingWithoutLibExitFreesTheDataModule) {
    application();
    void* library = dlopen(libraryPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // Without this check the final expectation could pass simply because nothing had ever been
    // registered.
    ASSERT_NE(TSession::Default().FindDatabase(QStringLiteral("Data_Base")), nullptr);
    EXPECT_EQ(dlclose(library), 0);
    EXPECT_EQ(TSession::Default().FindDatabase(QStringLiteral("Data_Base")), nullptr)
        << "a database component of an unloaded library stayed registered";
}

}  // namespace
}  // namespace zeldu::host
