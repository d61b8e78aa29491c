#pragma once
// Event filters that watch every widget of the application.
#include <QApplication>

namespace zeldu::ui {

// Installs one Filter (a QObject constructed with its parent) on the application, the first time
// it is called once the application exists.
template <class Filter>
void installApplicationFilterOnce() {
    static Filter* filter = nullptr;
    if (!filter && qApp) {
        filter = new Filter(qApp);
        qApp->installEventFilter(filter);
    }
}

}  // namespace zeldu::ui
