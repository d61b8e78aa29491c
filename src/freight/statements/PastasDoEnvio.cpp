/*
 * Ties each send's folder to its process through the folder name: the creating function writes the
 * process number into it, and the removing function reads it back to ask whether that process
 * still exists. The two share no other state, so the name and the pattern must change together.
 */
#include "freight/statements/PastasDoEnvio.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>

namespace zeldu::freight {

namespace {

// A process that exists, ours or not (kill refuses another user's with EPERM), may be a send.
bool processoEmExecucao(qint64 processo) {
    // Ten digits can exceed pid_t, so a number the cast would change is refused; zero or a
    // negative one would make kill address a process group.
    if (processo <= 0 || processo != qint64(pid_t(processo))) return false;
    return ::kill(pid_t(processo), 0) == 0 || errno == EPERM;
}

// A real folder (not a link to one) of this user.
bool pastaPropria(const QString& caminho) {
    // lstat reports on a link itself, so a link to a folder fails S_ISDIR.
    struct stat info {};
    if (::lstat(QFile::encodeName(caminho).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

}  // namespace

std::unique_ptr<QTemporaryDir> CriaPastaDoEnvio(const QString& temporaria) {
    auto pasta = std::make_unique<QTemporaryDir>(
        QDir(temporaria)
            .filePath(kPrefixoPastaDoEnvio + QString::number(QCoreApplication::applicationPid()) +
                      QStringLiteral("-XXXXXX")));
    if (pasta->isValid())
        QFile::setPermissions(pasta->path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return pasta;
}

int RemovePastasDeEnviosEncerrados(const QString& temporaria) {
    // The six last characters are those QTemporaryDir puts in place of XXXXXX.
    static const QRegularExpression nome(QStringLiteral("^") + kPrefixoPastaDoEnvio +
                                         QStringLiteral("(\\d{1,10})-[A-Za-z0-9]{6}$"));
    int removidas = 0;
    const QDir pasta(temporaria);
    for (const QString& entrada :
         pasta.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch envio = nome.match(entrada);
        if (!envio.hasMatch() || processoEmExecucao(envio.captured(1).toLongLong())) continue;
        const QString caminho = pasta.filePath(entrada);
        // A folder that could be removed only in part is not counted.
        if (pastaPropria(caminho) && QDir(caminho).removeRecursively()) ++removidas;
    }
    return removidas;
}

}  // namespace zeldu::freight
