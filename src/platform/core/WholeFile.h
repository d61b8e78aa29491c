#pragma once
// Writing a file whole or not at all. The content goes to a draft beside the target (same folder, so
// the final rename stays on one file system); the target is replaced, in one rename, only when every
// byte reached the disk. A write that fails (a full disk, a folder that takes no file, a target that
// is a folder) is an error naming the file and the reason, and an existing file of that name stays
// as it was. Every writer of reports, exports and the tools' outputs goes through here.
//
// A target is refused before anything is written when it is not a regular file (a folder, a device,
// a pipe: replacing one by a regular file would break whatever uses it), when it is one of the files
// the run reads (see RunInputs), and when its mode bits give no one the right to write it. The mode
// bits are checked as such and not only through access(), which lets root write anything: a file
// made read-only stays as it is whoever runs the tool.
//
// A draft is named after its target and the process that writes it (".NAME.PID.XXXXXXXX.partial"; a
// name too long for that keeps its start and a digest of the whole), and its writer holds a lock on
// it while it lives, so the first draft a run makes in a folder removes the drafts that killed runs
// left there, and only those whose writer is surely gone: a process of that number no longer runs here
// and nobody holds the draft's lock (a writer in another container or on another machine sharing the
// folder keeps its draft). The drafts of a set (DraftSet) share their number and tag, and one lock per
// folder keeps them all: a set of thousands of files holds a descriptor or two, not one a file.
//
// The target is the file the system reaches by the name given, relative to the current folder when
// the draft is made: its folder is resolved as the system resolves it (links, then ".."), never by the
// name's text, so the draft lands beside the file it replaces. A symbolic link is written through, as
// a shell's ">" writes: the file at the end of its links is replaced, or made when no file has that
// name yet (in a folder that exists), and the link stays a link.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Exception.h"

class QIODevice;

namespace zeldu {

struct DraftNote;
class DraftSet;

class FileWriteError : public Exception {
  public:
    using Exception::Exception;
};

class FileReadError : public Exception {
  public:
    FileReadError(const QString& path, const QString& reason);
    // Why, without the file's name ("arquivo ou pasta inexistente").
    const QString& reason() const { return reason_; }

  private:
    QString reason_;
};

// A draft of one target. Creating it proves the target can be written (the folder exists and takes a
// new file; the target, if it exists, passes the checks above); the draft is removed unless commit()
// succeeds.
class FileDraft {
  public:
    explicit FileDraft(const QString& target);  // FileWriteError when the target cannot be written
    ~FileDraft();
    FileDraft(const FileDraft&) = delete;
    FileDraft& operator=(const FileDraft&) = delete;

    const QString& target() const { return target_; }
    // The draft's own path, for writers that open a file by name (the library writes it whole).
    const QString& path() const { return path_; }
    // Writes the draft through a device; `write` returns false when it could not produce the content.
    // FileWriteError when it returned false or a byte did not reach the file (then with the file's
    // reason, even when `write` gave up with an exception of its own).
    void write(const std::function<bool(QIODevice& device)>& write);
    void write(const QByteArray& content);  // the draft's whole content, made beforehand
    // Flushes the draft to the disk and moves it over the target; FileWriteError when that fails.
    void commit();
    // Flushes the draft and puts it in place only while no file has the target's name: false (the draft
    // goes) when another program made the target meanwhile; FileWriteError when it cannot be done.
    bool commitIfAbsent();

  private:
    friend class DraftSet;
    FileDraft(const QString& target, DraftSet* set);
    void create(DraftSet* set, int mode);  // mode: the target's permissions, or -1 for a new file's
    [[noreturn]] void fail(const QString& reason) const;
    void syncToDisk() const;
    // Puts the drafts in place, and removes the files the set removes (none for a draft alone): every
    // target replaced and every such file removed, or (FileWriteError) nothing changed.
    static void commitTogether(const std::vector<FileDraft*>& drafts, DraftSet* set);

    QString target_;
    QString folder_;          // the folder the system puts the target in, from the root
    QString absoluteTarget_;  // where the draft goes, whatever the current folder becomes
    QString path_;
    int lock_ = -1;              // held while the draft lives, by a draft alone or the first of a set
    bool keepsSetLock_ = false;  // the lock keeps the set's drafts in this folder
    DraftNote* note_ = nullptr;  // removes the draft if a signal ends the run
    bool committed_ = false;
};

// Drafts of several targets that replace them together (the pages of a set of slips): no target is
// replaced unless every one is, whether a rename fails or a signal ends the run meanwhile. The set
// keeps no descriptor open for each draft: a set of thousands of files takes a descriptor or two.
class DraftSet {
  public:
    DraftSet();
    ~DraftSet();
    DraftSet(const DraftSet&) = delete;
    DraftSet& operator=(const DraftSet&) = delete;

    // A draft of one more target; FileWriteError when the target cannot be written (see FileDraft).
    FileDraft& add(const QString& target);
    const std::vector<std::unique_ptr<FileDraft>>& drafts() const { return drafts_; }
    // Lets the drafts after the first `count` go: their targets stay as they are.
    void keepFirst(size_t count);
    // Removes, in the step that puts the drafts in place, a name: the files of an earlier run that this
    // one replaces by fewer. A link is removed itself, never the file it reaches. A name that is gone,
    // that is the file one of the drafts replaces, or that is a link on a draft's way to its file, is
    // left as it is. FileWriteError, naming it, when
    // it is neither a file nor a link (a folder, a device), or a file the run reads or whose mode bits
    // make it read-only.
    void removeOnCommit(const QString& name);
    // The names whose files the commit removed, in the order given.
    const QStringList& removed() const { return removed_; }
    // Flushes every draft to the disk, then moves them all over their targets, and the files it removes
    // out of the way, with the ending signals held (FatalSignals.h), then flushes the folders:
    // FileWriteError, naming the file and the reason, when one cannot be put in place or removed, and
    // then every target and every file to remove is as it was. Where the file system cannot
    // exchange two names, a file about to be replaced keeps a second name of this run (a hard link, in
    // the drafts' form) until the set is in place, and a free name is taken by a hard link, so a file
    // another program gives it meanwhile is never replaced unchecked; only where hard links are not made
    // either does a replaced file stay replaced, and the message names the files it happened to.
    void commit();

  private:
    friend class FileDraft;
    QString tag_;                // shared by the set's drafts, once the first is made
    QStringList lockedFolders_;  // the folders where one of the set's drafts holds their lock
    std::vector<std::unique_ptr<FileDraft>> drafts_;
    std::vector<std::pair<QString, QString>> removals_;  // the name given, the file it reaches from the root
    QStringList removed_;
};

// One draft, written through a device, then committed.
void writeWholeFile(const QString& target, const std::function<bool(QIODevice& device)>& write);
void writeWholeFile(const QString& target, const QByteArray& content);

// The files a run reads. While a RunInputs lives no draft replaces one of them, whatever name, link
// or second hard link the target reaches it by: an output given an input's name would destroy what
// the run is reading. A path that does not exist names no input.
class RunInputs {
  public:
    explicit RunInputs(const QStringList& paths);
    ~RunInputs();
    RunInputs(const RunInputs&) = delete;
    RunInputs& operator=(const RunInputs&) = delete;

  private:
    std::vector<std::pair<unsigned long long, unsigned long long>> files_;  // device, inode
};

// The whole content of a file; FileReadError naming the file and the reason when it cannot be read.
QByteArray readWholeFile(const QString& path);
// Proves that a file a reader will open by name exists, is not a folder and may be read, so that a
// mistyped name is told in the tools' words; FileReadError otherwise. Nothing is opened: a pipe
// stays for its reader.
void checkReadableFile(const QString& path);

}  // namespace zeldu
