#pragma once
// The extension library as the host loads it: dlopen, the entry points it calls, dlclose.
#include <QString>
#include <stdexcept>

#include "platform/core/SystemBytes.h"

namespace zeldu::oracle {
class Connection;
}

namespace zeldu::hostsim {

class HostError : public std::runtime_error {
  public:
    // what() holds the system bytes of the text: a file name in it stays as it was given.
    explicit HostError(const QString& text) : std::runtime_error(toSystemBytes(text).toStdString()) {}
};

class ExtensionLibrary {
  public:
    using DBSyncFn = void (*)(void*, oracle::Connection*, void*);
    using LibExitFn = void (*)();

    // Loads the library (its start routine runs now); HostError with the loader's text on failure.
    explicit ExtensionLibrary(const QString& path);
    ~ExtensionLibrary();  // unloads
    ExtensionLibrary(const ExtensionLibrary&) = delete;
    ExtensionLibrary& operator=(const ExtensionLibrary&) = delete;

    void DBSync(oracle::Connection* handle) const;
    void LibExit() const;
    // The exported symbol by name; HostError when the library does not export it.
    void* entryPoint(const char* name) const;

  private:
    QString path_;
    void* handle_ = nullptr;
};

// libzeldu_ext.so in the lib folder beside the executable's bin folder.
QString defaultLibraryPath();

}  // namespace zeldu::hostsim
