/*
 * Answers questions about files through direct POSIX calls, turning names to bytes with
 * toSystemBytes on the way out and back with fromSystemBytes on the way in. namesOnTheWay follows
 * links one at a time by reading their text, while resolvedFolder leaves the whole resolution to
 * realpath. absolutePath and absoluteFolderOf build on resolvedFolder and fall back to fromTheRoot
 * when it gives nothing. Where a function reports its reason in errno, the caller must read it
 * before another system call replaces it.
 */
#include "platform/core/SystemFiles.h"

#include <dirent.h>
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

// stat follows links, so a link whose target is missing counts as not there.
bool statOf(const QString& path, struct stat& info) {
    return !path.isEmpty() && ::stat(toSystemBytes(path).constData(), &info) == 0;
}

QString currentFolder() {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer)) return fromSystemBytes(buffer);
    return QDir::currentPath();  // longer than a path may be: Qt's own reading
}

// The name after the current folder's, unresolved but for its "." parts, which name no folder.
QString fromTheRoot(const QString& path) {
    // With the current folder /home/a, "./b/../c" becomes "/home/a/b/../c". The ".." stays,
    // because b may be a link and removing the pair by its text could name another folder.
    const QString whole = path.startsWith(u'/') ? path : currentFolder() + u'/' + path;
    QStringList parts = whole.split(u'/');
    parts.removeAll(QStringLiteral("."));
    return parts.join(u'/');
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

QString folderPartOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameThroughLinks(const QString& path) {
    const QStringList names = namesOnTheWay(path);
    return names.isEmpty() ? QString() : names.last();
}

QStringList namesOnTheWay(const QString& path) {
    QString name = path;
    QStringList names;
    // As many links as the system follows in one name.
    for (int link = 0; link < 40; ++link) {
        // Added before it is looked at, so a name with no file behind it still ends the list: a
        // writer may be about to create it.
        names << name;
        const QByteArray bytes = toSystemBytes(name);
        struct stat info {};
        if (::lstat(bytes.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return names;
        char text[PATH_MAX];
        const ssize_t size = ::readlink(bytes.constData(), text, sizeof text);
        if (size < 0) return {};
        // readlink cuts a long text without an error, so a full buffer may hold only part of the
        // target and is refused.
        if (size == ssize_t(sizeof text)) {
            errno = ENAMETOOLONG;
            return {};
        }
        const QString to = fromSystemBytes(QByteArrayView(text, size));
        // A link's text is taken from the link's folder; a link named without one is in the current folder.
        const QString folder = name.contains(u'/') ? folderPartOf(name) : QString();
        // The link /a/b with the text "c" leads to /a/c. For a link right under the root the
        // folder "/" is replaced by nothing, so /b leads to /c and not //c.
        name =
            to.startsWith(u'/') || folder.isNull() ? to : (folder == u'/' ? QString() : folder) + u'/' + to;
    }
    // No system call failed here, so errno has to be set by hand.
    errno = ELOOP;
    return {};
}

QString resolvedFolder(const QString& path) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return QString();
    }
    // Given a null buffer, realpath allocates the result with malloc, hence the free below.
    char* resolved = ::realpath(toSystemBytes(path).constData(), nullptr);
    if (!resolved) return QString();
    const QString folder = fromSystemBytes(resolved);
    std::free(resolved);
    if (isFolder(folder)) return folder;
    // realpath also resolves plain files, and finding one sets no errno, so the reason is given
    // here.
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
    // For "x/" the folder part is "x" and the last name is empty, so the result is the resolved x
    // with its final "/" kept.
    const QString folder = resolvedFolder(folderPartOf(path));
    if (folder.isEmpty()) return fromTheRoot(path);
    return folder == u'/' ? u'/' + name : folder + u'/' + name;
}

QString absoluteFolderOf(const QString& path) {
    const QString folder = folderPartOf(path);
    const QString resolved = resolvedFolder(folder);
    return resolved.isEmpty() ? fromTheRoot(folder) : resolved;
}

std::optional<QStringList> namesInFolder(const QString& folder) {
    QStringList names;
    DIR* listing = ::opendir(toSystemBytes(folder).constData());
    if (!listing) return std::nullopt;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..") names << fromSystemBytes(name);
    }
    ::closedir(listing);
    return names;
}

bool openForReading(QFile& file, const QString& path) {
    // O_CLOEXEC keeps the descriptor from being inherited by programs this process starts.
    const int fd = ::open(toSystemBytes(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // AutoCloseHandle makes the QFile the descriptor's owner once open succeeds; on failure it is
    // still ours to close.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    // close may change errno, so the reason for the failure is kept across it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return false;
}

}  // namespace zeldu
