#pragma once
// Writing a file whole or not at all. The content goes to a draft beside the target (same folder, so
// the final rename stays on one file system); the target is replaced, in one rename, only when every
// byte reached the disk. A write that fails (a full disk, a folder that takes no file, a target that
// is a folder) is an error naming the file and the reason, and an existing file of that name stays
// as it was. Every writer of reports and exports goes through here.
#include <QString>
#include <functional>

#include "platform/core/Exception.h"

class QIODevice;

namespace zeldu {

class FileWriteError : public Exception {
  public:
    using Exception::Exception;
};

// A draft of one target. Creating it proves the target can be written (the folder exists and takes a
// new file; the target, if it exists, is a regular file that is not read-only); the draft is removed
// unless commit() succeeds.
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
    // FileWriteError when it returned false or a byte did not reach the file.
    void write(const std::function<bool(QIODevice& device)>& write);
    // Flushes the draft to the disk and moves it over the target; FileWriteError when that fails.
    void commit();

  private:
    [[noreturn]] void fail(const QString& reason) const;

    QString target_;
    QString path_;
    bool committed_ = false;
};

// One draft, written through a device, then committed.
void writeWholeFile(const QString& target, const std::function<bool(QIODevice& device)>& write);

}  // namespace zeldu
