#pragma once
// A temporary folder whose files may be named in bytes that are not UTF-8. Qt lists such names under
// U+FFFD (two of them may then look like one) and cannot remove them; this folder lists and removes
// its files by their bytes.
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <stdlib.h>
#include <unistd.h>

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace zeldu {

class ByteNamedFolder {
  public:
    ByteNamedFolder() {
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/zeldu-nomes-XXXXXX";
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ByteNamedFolder() {
        if (!path_.isEmpty())
            ::nftw(
                path_.constData(),
                [](const char* file, const struct stat*, int, FTW*) { return ::remove(file); }, 16,
                FTW_DEPTH | FTW_PHYS);
    }
    ByteNamedFolder(const ByteNamedFolder&) = delete;
    ByteNamedFolder& operator=(const ByteNamedFolder&) = delete;

    const QByteArray& path() const { return path_; }
    QByteArray file(const QByteArray& name) const { return path_ + '/' + name; }

    // Makes the file `name` hold `content`; false when it cannot.
    bool put(const QByteArray& name, const QByteArray& content) const {
        const int fd = ::open(file(name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
        return ::close(fd) == 0 && written;
    }

    // The content of the file `name`; empty when it cannot be read.
    QByteArray read(const QByteArray& name) const {
        QByteArray content;
        const int fd = ::open(file(name).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return content;
        char block[65536];
        for (ssize_t got; (got = ::read(fd, block, sizeof block)) > 0;) content.append(block, got);
        ::close(fd);
        return content;
    }

    // Every name in the folder (or in one of its folders), hidden ones included, sorted.
    QByteArrayList names(const QByteArray& subfolder = {}) const {
        QByteArrayList names;
        DIR* listing = ::opendir(subfolder.isEmpty() ? path_.constData() : file(subfolder).constData());
        if (!listing) return names;
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..") names << name;
        }
        ::closedir(listing);
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    QByteArray path_;
};

}  // namespace zeldu
