#pragma once
// The window base of the library: a dialog with the class library's event bindings (OnShow,
// OnActivate, OnClose, OnKeyPress, OnDestroy as replaceable handlers, each run guarded), key preview,
// a modal result, and lookup of its components by object name.
//
// How a window is written (the base windows in common/forms follow it; so do the windows built on them):
// - The TF_ class holds the widgets only, each with the object name the window's design gives it, and
//   binds each widget's signal to its handler with bind(): the handler runs as an event runs, so an
//   exception ends in the application's handler (the error window), never in Qt's event loop.
// - What the window decides (which rows, which statements, what to ask, what to refuse) lives in a
//   class without widgets, over TQuery, TDatabase and the Dialogs service, that the TF_ class owns or
//   derives from. Tests drive that class without a QApplication; the window's own tests drive the
//   widgets by their object names. Work that must be all or nothing runs under a TransactionGuard
//   (platform/db); the session's and the user's rights come from common/UserRights.h.
// - A concrete window ends its constructor with created() (its create handler runs once everything is
//   built) and starts its destructor with destroying() (its destroy handler runs while the whole
//   window still exists). Texts in the three languages come from a TsiLang filled from a table
//   (TsiLang::addTexts) and reach the widgets through followLanguage() (LangCaptions.h).
#include <QDialog>
#include <QString>
#include <functional>
#include <type_traits>

#include "platform/ui/ExceptionRouting.h"

namespace zeldu::ui {

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TForm : public QDialog {
    Q_OBJECT
  public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Handlers as the window resources bind them; a descendant sets its own and calls the base
    // behaviour itself where it wants it. Each runs guarded.
    std::function<void()> OnShow;
    std::function<void()> OnActivate;
    std::function<void(TCloseAction&)> OnClose;
    // Key preview: the window sees each typed character before the focused control; setting the
    // character to 0 swallows it. Enter is u'\r', Esc is 0x1b.
    std::function<void(QChar&)> OnKeyPress;
    bool KeyPreview = false;
    // Runs once as the window is destroyed (see destroying()).
    std::function<void()> OnDestroy;

    // Runs the modal loop through the dialog service and returns the modal result.
    int ShowModal();
    bool isShownModally() const { return modalLoop_; }
    int ModalResult() const { return modalResult_; }
    // Setting a result other than none closes a window shown modally.
    void setModalResult(int result);
    // Closes as the class library does: OnClose decides; a modal window ends its loop with cancel.
    void Close();

    // Runs a handler the way an event runs it (exceptions go to the application handler).
    static bool runEvent(const std::function<void()>& handler);

    // Connects a widget's signal to a handler of this window that runs as an event runs: a member
    // function without arguments (bind(B_Sair, &QToolButton::clicked, &TF_X::B_SairClick), virtual
    // dispatch included), or any callable; signal arguments the handler does not take are dropped.
    template <typename Sender, typename Signal, typename Window>
    QMetaObject::Connection bind(Sender* sender, Signal signal, void (Window::*handler)()) {
        static_assert(std::is_base_of_v<TForm, Window>, "the handler must be a member of the window");
        auto* window = static_cast<Window*>(this);
        return connect(sender, signal, this, guarded([window, handler] { (window->*handler)(); }));
    }
    template <typename Sender, typename Signal, typename Handler>
    QMetaObject::Connection bind(Sender* sender, Signal signal, Handler handler) {
        return connect(sender, signal, this, guarded(std::move(handler)));
    }

    // A component by object name; nullptr when missing or of another type.
    template <typename T = QObject>
    T* component(const QString& name) const {
        return findChild<T*>(name);
    }

    // The control that has the focus inside this window.
    QWidget* ActiveControl() const;

    // Moves the focus to the next control in tab order.
    void focusNextPrevChildPublic() { focusNextPrevChild(true); }

    void done(int result) override;
    void reject() override;

  protected:
    // The destructor of the concrete window calls this first: OnDestroy runs once, guarded, while the
    // descendant's members are still alive (a window frees its lists and editors there).
    void destroying();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    friend class KeyPreviewFilter;
    // Returns true when the window swallowed the key.
    bool previewKey(QChar& key);
    bool runCloseHandlers();
    void fireActivate();

    bool modalLoop_ = false;
    bool active_ = false;
    bool closing_ = false;
    bool destroyed_ = false;
    int modalResult_ = 0;
};

// The control that the class library counts as active for a focused widget: the widget whose
// focus proxy chain leads to it (a date edit rather than its inner line edit).
QWidget* controlOf(QWidget* focused);

}  // namespace zeldu::ui
