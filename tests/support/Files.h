#pragma once
// Whole-file reads and writes for tests that check what a writer left on disk.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace zeldu {

// Replaces the file's contents; false when it cannot be written.
inline bool writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

// The file's contents, or "<missing>" when it cannot be read.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace zeldu
