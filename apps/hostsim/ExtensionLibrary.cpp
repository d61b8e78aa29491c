#include "ExtensionLibrary.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "platform/core/SystemBytes.h"

namespace zeldu::hostsim {
namespace {

// Why the loader refused the library, in the host's words, from the loader's own text. The file itself
// was found and read before (checkInputFiles), so a shared object the loader cannot open is one the
// library needs.
QString loaderReason(const QString& loaderText) {
    static const struct {
        const char* says;
        const char* reason;
    } kReasons[] = {
        {"file too short", "o arquivo não é uma biblioteca compartilhada"},
        {"invalid ELF header", "o arquivo não é uma biblioteca compartilhada"},
        {"wrong ELF class", "a biblioteca é de outra arquitetura (32 ou 64 bits)"},
        {"cannot open shared object file", "falta uma biblioteca de que ela depende"},
        {"undefined symbol", "ela usa um símbolo que nenhuma biblioteca carregada tem"},
    };
    QString reason = QStringLiteral("o carregador de bibliotecas a recusou");
    for (const auto& known : kReasons) {
        if (loaderText.contains(QLatin1String(known.says))) {
            reason = QString::fromUtf8(known.reason);
            break;
        }
    }
    return QStringLiteral("%1 (carregador: %2)").arg(reason, loaderText);
}

}  // namespace

ExtensionLibrary::ExtensionLibrary(const QString& path) : path_(path) {
    // A name without a slash would send the loader through the system's library folders; the host
    // loads the file it was given, from the current folder.
    const QString file = path.contains(u'/') ? path : QStringLiteral("./") + path;
    handle_ = dlopen(toSystemBytes(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        throw HostError(QStringLiteral("Não foi possível carregar a biblioteca %1: %2")
                            .arg(path, loaderReason(fromSystemBytes(dlerror()))));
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
