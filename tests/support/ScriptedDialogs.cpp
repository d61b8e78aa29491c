/*
 * Answers dialog requests from a queue instead of a person. The answer methods fill the queue, and
 * each message, file, modal or chosen-printer request passes through take(), which logs the
 * request and pops the front answer if its kind fits. Requests that need no decision, such as
 * opening a path, setting the clipboard or asking for the default printer, are logged without
 * touching the queue. ScopedScriptedDialogs swaps this service in and later restores the one it
 * found.
 */
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPrinter>

namespace zeldu::ui {

ScriptedDialogs& ScriptedDialogs::answerMessage(int modalResult) {
    answers_.push_back({Kind::Message, modalResult, {}, 1, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerFile(const QString& typedName, int filterIndex) {
    answers_.push_back({Kind::SaveFile, mrOk, typedName, filterIndex, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelFile() {
    answers_.push_back({Kind::SaveFile, mrCancel, {}, 1, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerModal(ModalStep step) {
    answers_.push_back({Kind::Modal, mrNone, {}, 1, std::move(step)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerPrinter(bool accept) {
    answers_.push_back({Kind::Printer, accept ? mrOk : mrCancel, {}, 1, {}});
    return *this;
}

std::vector<ScriptedDialogs::Shown> ScriptedDialogs::messages() const {
    std::vector<Shown> result;
    for (const auto& s : shown_)
        if (s.kind == Kind::Message) result.push_back(s);
    return result;
}

void ScriptedDialogs::clear() {
    // The clipboard text and the PDF file name survive a clear; just the script and the two logs
    // are emptied.
    answers_.clear();
    shown_.clear();
    unanswered_.clear();
}

bool ScriptedDialogs::take(Kind kind, const Shown& shown, Answer& answer) {
    // Logged before the script is looked at, so shown_ also holds the requests that went
    // unanswered.
    shown_.push_back(shown);
    // Open and save dialogs share their answers: the script says what the person picks.
    const auto fits = [kind](Kind k) { return k == kind || (kind == Kind::OpenFile && k == Kind::SaveFile); };
    // An answer that does not fit stays at the front. With a modal answer queued and a message
    // arriving, the message goes to unanswered_ and the modal answer waits for the next window.
    if (answers_.empty() || !fits(answers_.front().kind)) {
        unanswered_.push_back(shown);
        return false;
    }
    answer = std::move(answers_.front());
    answers_.pop_front();
    return true;
}

int ScriptedDialogs::messageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                                const QString& caption) {
    return detailedMessageDlg(text, QString(), type, buttons, caption);
}

int ScriptedDialogs::detailedMessageDlg(const QString& text, const QString& details, MsgDlgType type,
                                        MsgDlgButtons buttons, const QString& caption) {
    Answer answer;
    const Shown shown{Kind::Message, type, buttons, caption.isEmpty() ? messageDlgCaption(type) : caption,
                      text,          {},   details};
    // A message without a Cancel button gets mrNo, whichever buttons it does offer.
    if (!take(Kind::Message, shown, answer)) return (buttons & mbCancel) ? mrCancel : mrNo;
    return answer.result;
}

FileDialogResult ScriptedDialogs::fileAnswer(Kind kind, const FileDialogRequest& request) {
    Answer answer;
    if (!take(kind, {kind, MsgDlgType::Custom, 0, request.title, request.filter, {}, {}}, answer)) return {};
    if (answer.result != mrOk) return {};
    return {dialogFileName(request, answer.fileName, answer.filterIndex), answer.filterIndex};
}

FileDialogResult ScriptedDialogs::saveFile(const FileDialogRequest& request) {
    return fileAnswer(Kind::SaveFile, request);
}

FileDialogResult ScriptedDialogs::openFile(const FileDialogRequest& request) {
    return fileAnswer(Kind::OpenFile, request);
}

int ScriptedDialogs::showModal(QDialog& window) {
    Answer answer;
    const Shown shown{Kind::Modal, MsgDlgType::Custom, 0, window.windowTitle(), {}, window.objectName(), {}};
    const bool scripted = take(Kind::Modal, shown, answer);
    // Clears any result from an earlier showing, so that mrNone after the step means nobody chose
    // one.
    window.setResult(mrNone);
    window.setModal(true);
    window.show();
    QCoreApplication::processEvents();
    // A window that closed itself while the events ran skips the step, though its answer has
    // already been taken from the queue.
    if (scripted && answer.step && window.isVisible()) {
        try {
            answer.step(window);
        } catch (...) {
            window.hide();  // the loop ends with the failure, as a window's exec() would
            throw;
        }
    }
    QCoreApplication::processEvents();
    if (window.isVisible()) {
        window.hide();
        // A result the step set without closing the window is kept; mrCancel replaces mrNone
        // alone.
        if (window.result() == mrNone) window.setResult(mrCancel);
    }
    return window.result();
}

bool ScriptedDialogs::shellOpen(const QString& path) {
    shown_.push_back({Kind::ShellOpen, MsgDlgType::Custom, 0, {}, path, {}, {}});
    return true;
}

void ScriptedDialogs::setClipboardText(const QString& text) {
    shown_.push_back({Kind::Clipboard, MsgDlgType::Custom, 0, {}, text, {}, {}});
    clipboard_ = text;
}

bool ScriptedDialogs::choosePrinter(QPrinter&) {
    Answer answer;
    if (!take(Kind::Printer, {Kind::Printer, MsgDlgType::Custom, 0, {}, {}, {}, {}}, answer)) return false;
    return answer.result == mrOk;
}

// Takes no scripted answer: the request is logged under Printer with the PDF name as its text.
// Without a name the output is thrown away.
void ScriptedDialogs::defaultPrinter(QPrinter& printer) {
    shown_.push_back({Kind::Printer, MsgDlgType::Custom, 0, {}, pdfFile_, {}, {}});
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile_.isEmpty() ? QStringLiteral("/dev/null") : pdfFile_);
}

ScopedScriptedDialogs::ScopedScriptedDialogs() {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The bare pointer is taken before install() receives ownership, and it serves for the life of
    // the scope.
    dialogs_ = dialogs.get();
    previous_ = Dialogs::install(std::move(dialogs));
}

// Nested scopes must end in reverse order, since each one puts back the service it found on entry.
ScopedScriptedDialogs::~ScopedScriptedDialogs() { Dialogs::install(std::move(previous_)); }

}  // namespace zeldu::ui
