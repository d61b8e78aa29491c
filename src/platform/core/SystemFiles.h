#pragma once
// What the tools ask of the file system about a name the user gave, by the name's own bytes (see
// SystemBytes.h). Qt's file classes would hand the system the name's UTF-8 instead, which is another
// name when the user's was not UTF-8: a folder "that does not exist", a file opened that is not the
// one meant. Names are taken relative to the current folder, as the system takes them.
#include <QString>

class QFile;

namespace zeldu {

bool pathExists(const QString& path);  // through symbolic links, as QFileInfo::exists
bool isFolder(const QString& path);
// The folder and every missing folder above it; false (errno says why) when one cannot be made or the
// name is taken by something that is not a folder.
bool makeFolders(const QString& path);
// The name from the root, with "." and ".." of its text resolved (a final "/" stays); the current
// folder's name is taken with its own bytes too.
QString absolutePath(const QString& path);
// The folder a file of that name is in, from the root.
QString absoluteFolderOf(const QString& path);
// Opens `file` for reading on the file of that name; false (errno says why) when it cannot be opened.
bool openForReading(QFile& file, const QString& path);

}  // namespace zeldu
