#include "platform/ui/WindowScreenshots.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include "platform/core/Exception.h"
#include "platform/image/PngFile.h"
#include "platform/ui/Form.h"

namespace zeldu::ui {
namespace {

// A window lays itself out after the picture was asked for: a data-aware label that takes its value
// as the window opens asks its layout for room through an event queued behind the picture's, and a
// layout that grows asks the one above it through another. The picture waits until those requests
// are answered and no widget of the window moves or resizes any more.
constexpr int kMaxLayoutTurns = 50;

QList<QRect> childGeometries(const QWidget& window) {
    QList<QRect> geometries{window.geometry()};
    for (const QWidget* child : window.findChildren<QWidget*>()) geometries << child->geometry();
    return geometries;
}

void letLayoutSettle(QWidget& window) {
    QList<QRect> before = childGeometries(window);
    for (int turn = 0; turn < kMaxLayoutTurns; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QList<QRect> now = childGeometries(window);
        if (now == before) return;
        before = std::move(now);
    }
}

}  // namespace

WindowScreenshots::WindowScreenshots(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder) {}

bool WindowScreenshots::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && failure_.isEmpty()) {
        if (auto* form = qobject_cast<TForm*>(watched); form && form->isWindow()) {
            // Once the window has opened, laid itself out and painted.
            QPointer<TForm> window(form);
            QTimer::singleShot(0, this, [this, window] {
                if (window) letLayoutSettle(*window);
                if (window && window->isVisible() && failure_.isEmpty()) save(*window);
            });
        }
    }
    return false;
}

void WindowScreenshots::save(TForm& window) {
    const QString name = window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                                       : window.objectName();
    const QString file =
        QDir(folder_).filePath(QStringLiteral("%1-%2.png").arg(++count_, 2, 10, QChar(u'0')).arg(name));
    try {
        writePngFile(file, window.grab().toImage());
        saved_ << file;
    } catch (const std::exception& error) {
        failure_ = messageOf(error);
    }
}

WindowScreenshots* installWindowScreenshots(const QString& folder) {
    auto* recorder = new WindowScreenshots(folder, qApp);
    qApp->installEventFilter(recorder);
    return recorder;
}

}  // namespace zeldu::ui
