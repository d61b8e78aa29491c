#pragma once
// The hourglass while a search or a sort runs; restored when the scope ends, also after an error.
// Without a widget application (a test of the logic alone) it does nothing.
#include <QApplication>

namespace zeldu {

class HourglassCursor {
  public:
    HourglassCursor() : shown_(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (shown_) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~HourglassCursor() {
        if (shown_) QApplication::restoreOverrideCursor();
    }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;

  private:
    bool shown_;
};

}  // namespace zeldu
