#pragma once
// Runs the built stand-in host as a process, as its user does, in a folder of its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

namespace hostsimtest {

struct HostRun {
    int exitCode;
    QString out;
    QString err;
};

inline HostRun runHostsim(const QStringList& arguments, std::function<void()> inChild = {},
                          const QProcessEnvironment& extra = {}) {
    QProcess process;
    if (inChild) process.setChildProcessModifier(inChild);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // As on a clerk's terminal without a session: Qt would say so on the standard error.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZELDU_BINARY_DIR "/bin/hostsim"), arguments);
    if (!process.waitForFinished(120000)) return {-1, {}, QStringLiteral("hostsim did not finish")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

inline QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class HostsimFolder : public ::testing::Test {
  protected:
    QString database() const { return folder.filePath(QStringLiteral("zeldu.db")); }
    QTemporaryDir folder;
};

}  // namespace hostsimtest
