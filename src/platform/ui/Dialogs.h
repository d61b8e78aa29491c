#pragma once
// Everything that waits on a person goes through one service: message dialogs, file dialogs, the
// modal show of a window, opening a file with its program, the clipboard and the printer choice.
// Production installs the Qt implementation; tests install ScriptedDialogs, which answers in order.
#include <QString>
#include <QStringList>
#include <memory>

class QDialog;
class QPrinter;

namespace zeldu::ui {

// Modal results as the windows and the callers compare them.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

enum MsgDlgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
};
using MsgDlgButtons = unsigned;

// A save or open dialog. The filter uses the "Description|*.EXT|Description|*.EXT" form.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString defaultExt;  // without the dot; appended to a name typed without an extension
    // When set, a name typed without an extension gets the extension of the chosen filter instead.
    bool extensionFromFilter = false;
    QString initialName;
};

// What a file dialog gave back: the full name (empty when cancelled) and the chosen filter (1-based).
struct FileDialogResult {
    QString fileName;
    int filterIndex = 1;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Shows a message and waits; returns the modal result of the button pressed.
    virtual int messageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                           const QString& caption = QString()) = 0;
    // The same with a technical text (the database's own error, a cause) the person can unfold and
    // copy below the message. A service without such a place shows it after the message.
    virtual int detailedMessageDlg(const QString& text, const QString& details, MsgDlgType type,
                                   MsgDlgButtons buttons, const QString& caption = QString());
    virtual FileDialogResult saveFile(const FileDialogRequest& request) = 0;
    virtual FileDialogResult openFile(const FileDialogRequest& request) = 0;
    // Runs a window's modal loop and returns its modal result.
    virtual int showModal(QDialog& window) = 0;
    virtual bool shellOpen(const QString& path) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    // Lets the person confirm or change the printer; false when cancelled.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    // Prepares the system's default printer for a print sent without a dialog.
    virtual void defaultPrinter(QPrinter& printer) = 0;

    // The installed service (the Qt one unless a test installed another).
    static Dialogs& instance();
    // Installs a service and returns the previous one.
    static std::unique_ptr<Dialogs> install(std::unique_ptr<Dialogs> dialogs);
};

// The caption a message dialog shows for its kind ("Aviso", "Erro", "Informação", "Confirmação").
QString messageDlgCaption(MsgDlgType type);

// Applies a default extension the way the save dialog does: a name without an extension gets
// "." + extension appended; an empty extension leaves the name alone.
QString applyDefaultExtension(const QString& fileName, const QString& defaultExt);

// The extension of the n-th (1-based) filter pattern, without "*.", or empty.
QString filterExtension(const QString& filter, int filterIndex);

// The name a file dialog returns for what the person typed and the filter chosen.
QString dialogFileName(const FileDialogRequest& request, const QString& typed, int filterIndex);

}  // namespace zeldu::ui
