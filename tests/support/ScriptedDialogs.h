#pragma once
// The dialog service of tests: each request takes the next scripted answer in order and is
// recorded with its kind, caption and text. A request without a fitting answer is recorded in
// unanswered() and gets the cancelling answer, so a test can fail without a window blocking.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/Dialogs.h"

namespace zeldu::ui {

class ScriptedDialogs : public Dialogs {
  public:
    enum class Kind { Message, SaveFile, OpenFile, Modal, ShellOpen, Clipboard, Printer };

    struct Shown {
        Kind kind;
        MsgDlgType type = MsgDlgType::Custom;  // messages only
        MsgDlgButtons buttons = 0;             // messages only
        QString caption;                       // message caption, dialog title or window caption
        QString text;                          // message text, file name, path or clipboard text
        QString objectName;                    // the window's object name (modal shows)
        QString details;                       // a message's technical text
    };

    using ModalStep = std::function<void(QDialog&)>;

    // Script, in the order the requests will come.
    ScriptedDialogs& answerMessage(int modalResult);
    ScriptedDialogs& answerFile(const QString& typedName, int filterIndex = 1);
    ScriptedDialogs& cancelFile();
    // The step runs while the window is shown; it drives the window by its object names. A window
    // the step leaves open is hidden with the cancel result.
    ScriptedDialogs& answerModal(ModalStep step = {});
    ScriptedDialogs& answerPrinter(bool accept);
    // Prints sent to the default printer go to this PDF file (recorded as a printer request).
    void printToPdf(const QString& fileName) { pdfFile_ = fileName; }

    const std::vector<Shown>& shown() const { return shown_; }
    const std::vector<Shown>& unanswered() const { return unanswered_; }
    std::vector<Shown> messages() const;
    bool scriptUsedUp() const { return answers_.empty(); }
    void clear();

    int messageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                   const QString& caption = QString()) override;
    int detailedMessageDlg(const QString& text, const QString& details, MsgDlgType type,
                           MsgDlgButtons buttons, const QString& caption = QString()) override;
    FileDialogResult saveFile(const FileDialogRequest& request) override;
    FileDialogResult openFile(const FileDialogRequest& request) override;
    int showModal(QDialog& window) override;
    bool shellOpen(const QString& path) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override { return clipboard_; }
    bool choosePrinter(QPrinter& printer) override;
    void defaultPrinter(QPrinter& printer) override;

  private:
    struct Answer {
        Kind kind;
        int result = mrNone;
        QString fileName;
        int filterIndex = 1;
        ModalStep step;
    };
    // Takes the next answer when it is of the asked kind.
    bool take(Kind kind, const Shown& shown, Answer& answer);
    FileDialogResult fileAnswer(Kind kind, const FileDialogRequest& request);

    std::deque<Answer> answers_;
    std::vector<Shown> shown_;
    std::vector<Shown> unanswered_;
    QString clipboard_;
    QString pdfFile_;
};

// Installs a ScriptedDialogs for the life of a scope and puts the previous service back.
class ScopedScriptedDialogs {
  public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScriptedDialogs& operator*() { return *dialogs_; }
    ScriptedDialogs* operator->() { return dialogs_; }

  private:
    ScriptedDialogs* dialogs_;
    std::unique_ptr<Dialogs> previous_;
};

}  // namespace zeldu::ui
