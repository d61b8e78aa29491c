#pragma once
// Runs the scope from another current folder, as a user who types relative names there.
#include <unistd.h>

#include <QByteArray>
#include <climits>

namespace zeldu {

class CurrentFolder {
  public:
    explicit CurrentFolder(const QByteArray& folder) {
        char before[PATH_MAX];
        if (::getcwd(before, sizeof before)) before_ = before;
        entered_ = ::chdir(folder.constData()) == 0;
    }
    ~CurrentFolder() {
        if (entered_ && !before_.isEmpty()) (void)::chdir(before_.constData());
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

    bool entered() const { return entered_; }

  private:
    QByteArray before_;
    bool entered_ = false;
};

}  // namespace zeldu
