#include "platform/core/SystemFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/core/SystemBytes.h"

namespace zeldu {
namespace {

bool statOf(const QString& path, struct stat& info) {
    return !path.isEmpty() && ::stat(toSystemBytes(path).constData(), &info) == 0;
}

QString currentFolder() {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer)) return fromSystemBytes(buffer);
    return QDir::currentPath();  // longer than a path may be: Qt's own reading
}

// The name after the current folder's, unresolved.
QString fromTheRoot(const QString& path) {
    return path.startsWith(u'/') ? path : currentFolder() + u'/' + path;
}

}  // namespace

bool pathExists(const QString& path) {
    struct stat info {};
    return statOf(path, info);
}

bool isFolder(const QString& path) {
    struct stat info {};
    return statOf(path, info) && S_ISDIR(info.st_mode);
}

bool makeFolders(const QString& path) {
    if (isFolder(path)) return true;
    QString folder = path;
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    // The folder above as the text names it: the system resolves a ".." in it as it resolves it in the
    // folder itself.
    const qsizetype slash = folder.lastIndexOf(u'/');
    if (slash > 0 && !makeFolders(folder.left(slash))) return false;
    if (::mkdir(toSystemBytes(folder).constData(), 0777) == 0) return true;
    // Made meanwhile by another program is as good as made here.
    if (errno == EEXIST) {
        if (isFolder(folder)) return true;
        errno = ENOTDIR;
    }
    return false;
}

QString folderPartOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString resolvedFolder(const QString& path) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return QString();
    }
    char* resolved = ::realpath(toSystemBytes(path).constData(), nullptr);
    if (!resolved) return QString();
    const QString folder = fromSystemBytes(resolved);
    std::free(resolved);
    if (isFolder(folder)) return folder;
    errno = ENOTDIR;
    return QString();
}

QString absolutePath(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    // "." and ".." name folders of their own: the whole name is resolved.
    if (name == u'.' || name == QLatin1String("..")) {
        const QString folder = resolvedFolder(path);
        return folder.isEmpty() ? fromTheRoot(path) : folder;
    }
    const QString folder = resolvedFolder(folderPartOf(path));
    if (folder.isEmpty()) return fromTheRoot(path);
    return folder == u'/' ? u'/' + name : folder + u'/' + name;
}

QString absoluteFolderOf(const QString& path) {
    const QString folder = folderPartOf(path);
    const QString resolved = resolvedFolder(folder);
    return resolved.isEmpty() ? fromTheRoot(folder) : resolved;
}

bool openForReading(QFile& file, const QString& path) {
    const int fd = ::open(toSystemBytes(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    const int error = errno;
    ::close(fd);
    errno = error;
    return false;
}

}  // namespace zeldu
