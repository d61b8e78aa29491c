#pragma once
// A QApplication for widget tests (run headless with QT_QPA_PLATFORM=offscreen).
#include <QApplication>

namespace zeldu::testing {

inline QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "zeldu-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
        return new QApplication(argc, argv);
    }();
    return *app;
}

}  // namespace zeldu::testing
