#include "ExtensionLibrary.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "platform/core/SystemBytes.h"

namespace zeldu::hostsim {

ExtensionLibrary::ExtensionLibrary(const QString& path) : path_(path) {
    handle_ = dlopen(toSystemBytes(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        throw HostError(QStringLiteral("Não foi possível carregar a biblioteca %1: %2")
                            .arg(path, fromSystemBytes(dlerror())));
    }
}

ExtensionLibrary::~ExtensionLibrary() {
    if (handle_) dlclose(handle_);
}

void* ExtensionLibrary::entryPoint(const char* name) const {
    void* symbol = dlsym(handle_, name);
    if (!symbol) {
        throw HostError(
            QStringLiteral("A biblioteca %1 não exporta %2.").arg(path_, QString::fromLatin1(name)));
    }
    return symbol;
}

void ExtensionLibrary::DBSync(oracle::Connection* handle) const {
    reinterpret_cast<DBSyncFn>(entryPoint("DBSync"))(nullptr, handle, nullptr);
}

void ExtensionLibrary::LibExit() const { reinterpret_cast<LibExitFn>(entryPoint("LibExit"))(); }

QString defaultLibraryPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/libzeldu_ext.so"));
}

}  // namespace zeldu::hostsim
