/*
 * Gives dialogs replaceable event handlers, key preview and a modal result. Close(), reject() and
 * the close event lead to runCloseHandlers(), where OnClose can refuse. closing_ is set once it
 * has agreed, so a close event or done() that arrives while the window hides does not ask again. A
 * modal window leaves its loop through setModalResult(), while Close() simply hides a non-modal
 * one. active_ keeps OnActivate to one call per activation.
 */
#include "platform/ui/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <utility>

#include "platform/ui/ApplicationFilter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionRouting.h"

namespace zeldu::ui {

// Key preview for every library window: one application-wide filter hands each key press meant
// for the focused control to its window first.
class KeyPreviewFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* receiver = static_cast<QWidget*>(watched);
        auto* form = qobject_cast<TForm*>(receiver->window());
        if (!form || !form->KeyPreview) return false;
        // Only the first delivery counts; a key passed on to the parents is not previewed again.
        if (receiver != QApplication::focusWidget() && receiver != form->focusWidget()) return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QString text = keyEvent->text();
        if (text.size() != 1) return false;
        // The handler works on a copy of the character, so changing it to another one does not
        // alter the event; clearing it makes the filter return true, and the control does not get
        // the press.
        QChar key = text.at(0);
        return form->previewKey(key);
    }
};

QWidget* controlOf(QWidget* focused) {
    QWidget* control = focused;
    while (control && control->parentWidget() && control->parentWidget()->focusProxy() == control)
        control = control->parentWidget();
    return control;
}

TForm::TForm(QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    installApplicationFilterOnce<KeyPreviewFilter>();
}

TForm::~TForm() {
    // Running OnDestroy here would reach a descendant that is already gone; it is the concrete
    // window's destructor that must call destroying().
    if (OnDestroy && !destroyed_)
        qWarning("%s (%s): destroyed without destroying(); its OnDestroy did not run",
                 metaObject()->className(), qPrintable(objectName()));
}

void TForm::destroying() {
    // The flag is set before the handler runs, so a second call, even from inside OnDestroy, does
    // nothing.
    if (std::exchange(destroyed_, true)) return;
    runEvent(OnDestroy);
}

bool TForm::runEvent(const std::function<void()>& handler) {
    if (!handler) return true;
    return runGuarded(handler);
}

QWidget* TForm::ActiveControl() const {
    QWidget* focused = focusWidget();
    return focused ? controlOf(focused) : nullptr;
}

bool TForm::previewKey(QChar& key) {
    if (!OnKeyPress) return false;
    const bool ran = runEvent([&] { OnKeyPress(key); });
    // A handler that threw also counts as having taken the key, so the control does not act on it
    // after the error report.
    return !ran || key.isNull();
}

int TForm::ShowModal() {
    modalLoop_ = true;
    modalResult_ = mrNone;
    // The destructor clears modalLoop_ on every way out, an exception included, so a later Close()
    // hides the window instead of trying to end a loop.
    struct LoopEnd {
        bool& flag;
        ~LoopEnd() { flag = false; }
    } loopEnd{modalLoop_};
    const int result = Dialogs::instance().showModal(*this);
    // A result set during the loop wins over the one the service returns; when both are none the
    // caller gets mrCancel.
    if (modalResult_ == mrNone) modalResult_ = result == mrNone ? int(mrCancel) : result;
    return modalResult_;
}

void TForm::setModalResult(int result) {
    modalResult_ = result;
    if (!modalLoop_ || result == mrNone) return;
    if (!runCloseHandlers()) {
        modalResult_ = mrNone;
        return;
    }
    closing_ = true;
    QDialog::done(modalResult_);
    closing_ = false;
}

void TForm::Close() {
    if (closing_) return;
    if (modalLoop_) {
        setModalResult(modalResult_ == mrNone ? int(mrCancel) : modalResult_);
        return;
    }
    if (!runCloseHandlers()) return;
    closing_ = true;
    hide();
    closing_ = false;
}

// caNone and a handler that threw keep the window open; the other actions, caFree and caMinimize
// included, count as consent to close.
bool TForm::runCloseHandlers() {
    TCloseAction action = TCloseAction::caHide;
    if (OnClose && !runEvent([&] { OnClose(action); })) return false;
    return action != TCloseAction::caNone;
}

void TForm::done(int result) {
    if (closing_) {
        QDialog::done(result);
        return;
    }
    setModalResult(result == mrNone ? int(mrCancel) : result);
}

void TForm::reject() { Close(); }

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    runEvent(OnShow);
    // Queued so that it runs from the event loop, after this show event has finished; if the
    // activation change arrives first, active_ turns this call into a no-op.
    QMetaObject::invokeMethod(this, &TForm::fireActivate, Qt::QueuedConnection);
}

void TForm::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    active_ = false;
}

void TForm::fireActivate() {
    if (!isVisible() || active_) return;
    active_ = true;
    runEvent(OnActivate);
}

void TForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow())
        fireActivate();
    else
        active_ = false;
}

void TForm::closeEvent(QCloseEvent* event) {
    // Ignoring the event stops Qt from hiding the window by itself, which leaves the decision to
    // Close().
    event->ignore();
    if (!closing_) Close();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // The class library's windows have no default button and no built-in Esc: those keys belong
    // to the window's own shortcuts and key handler.
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->ignore();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace zeldu::ui
