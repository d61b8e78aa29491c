#pragma once
// What the tools ask of the file system about a name the user gave, by the name's own bytes (see
// SystemBytes.h). Qt's file classes would hand the system the name's UTF-8 instead, which is another
// name when the user's was not UTF-8: a folder "that does not exist", a file opened that is not the
// one meant. Names are taken relative to the current folder, as the system takes them, and never
// resolved by their text: "link/.." is the folder above the one the link points to, as the system
// goes there, not the current folder.
#include <QString>
#include <QStringList>
#include <optional>

class QFile;

namespace zeldu {

bool pathExists(const QString& path);  // through symbolic links, as QFileInfo::exists
bool isFolder(const QString& path);
// The name a writer reaches when it opens `path`, as a shell's ">" reaches it: the name itself, or the
// name at the end of the symbolic links it starts, whether a file has that name or not (a link's
// relative text taken from the link's folder). Empty (errno says why) when the links go round or one
// cannot be read.
QString nameThroughLinks(const QString& path);
// Every name on that way, in order: `path`, the names its links give, and the name at the end. Empty
// (errno says why) as above.
QStringList namesOnTheWay(const QString& path);
// The text of the folder a name is in: what comes before its last "/" ("." for a bare name, "/" for a
// name right under the root), unresolved.
QString folderPartOf(const QString& path);
// The folder `path` names, from the root, as the system resolves it (links and ".." followed); empty
// (errno says why) when it is no folder.
QString resolvedFolder(const QString& path);
// The name from the root: the folder it is in as the system resolves it, and its last name as given
// (a final "/" stays); a name whose folder does not exist is put after the current folder's name as
// it was given. The current folder's name is taken with its own bytes too.
QString absolutePath(const QString& path);
// The folder a file of that name is in, from the root, resolved as absolutePath resolves it.
QString absoluteFolderOf(const QString& path);
// The names in a folder ("." and ".." left out), as the system spells them; nothing (errno says why)
// when it cannot be read.
std::optional<QStringList> namesInFolder(const QString& folder);
// Opens `file` for reading on the file of that name; false (errno says why) when it cannot be opened.
bool openForReading(QFile& file, const QString& path);

}  // namespace zeldu
