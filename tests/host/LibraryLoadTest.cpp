// Loads the built libzeldu_ext.so the way the host does and checks its entry points.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>

#include "ElfExports.h"
#include "ExportMapReader.h"
#include "host/ExportTable.h"

namespace zeldu::host {
namespace {

QString libraryPath() { return QStringLiteral(ZELDU_BINARY_DIR "/lib/libzeldu_ext.so"); }

TEST(LibraryLoad, ExportsTheFortyOneEntryPointsAndNothingElse) {
    std::set<QString> expected;
    for (const ExportEntry& e : exportTable()) expected.insert(QString::fromUtf8(e.name));
    ASSERT_EQ(expected.size(), 41u);
    EXPECT_EQ(testing::exportedSymbols(libraryPath()), expected);
}

TEST(LibraryLoad, ResolvesEveryEntryPointAfterLoading) {
    // The start routine creates windows, so the host's application object must exist first.
    int argc = 1;
    char name[] = "host";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    void* library = dlopen(libraryPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const ExportEntry& e : exportTable()) {
        EXPECT_NE(dlsym(library, std::string(e.name).c_str()), nullptr) << e.name;
    }
    EXPECT_EQ(dlsym(library, "_ZN5zeldu4host6DBSyncEPNS_6oracle10ConnectionE"), nullptr);
    auto libExit = reinterpret_cast<void (*)()>(dlsym(library, "LibExit"));
    ASSERT_NE(libExit, nullptr);
    libExit();
    EXPECT_EQ(dlclose(library), 0);
}

}  // namespace
}  // namespace zeldu::host
