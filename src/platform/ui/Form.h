#pragma once
// The window base of the library: a dialog with the class library's event bindings (OnShow,
// OnActivate, OnClose, OnKeyPress as replaceable handlers, each run guarded), key preview, a modal
// result, and lookup of its components by object name.
#include <QDialog>
#include <QString>
#include <functional>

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
    int modalResult_ = 0;
};

// The control that the class library counts as active for a focused widget: the widget whose
// focus proxy chain leads to it (a date edit rather than its inner line edit).
QWidget* controlOf(QWidget* focused);

}  // namespace zeldu::ui
