#include "platform/core/SystemFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>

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
    const QString clean = QDir::cleanPath(path);
    const qsizetype slash = clean.lastIndexOf(u'/');
    if (slash > 0 && !makeFolders(clean.left(slash))) return false;
    if (::mkdir(toSystemBytes(clean).constData(), 0777) == 0) return true;
    // Made meanwhile by another program is as good as made here.
    if (errno == EEXIST) {
        if (isFolder(clean)) return true;
        errno = ENOTDIR;
    }
    return false;
}

QString absolutePath(const QString& path) {
    QString absolute = QDir::cleanPath(path.startsWith(u'/') ? path : currentFolder() + u'/' + path);
    // "out/" names a folder, whether or not one exists: the slash stays.
    if (path.endsWith(u'/') && !absolute.endsWith(u'/')) absolute += u'/';
    return absolute;
}

QString absoluteFolderOf(const QString& path) { return absolutePath(QFileInfo(path).path()); }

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
