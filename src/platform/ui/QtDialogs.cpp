/*
 * Answers the dialog service with Qt's own dialogs, clipboard and desktop services. Both message
 * calls go through detailedMessageDlg() and both file calls through runFileDialog(), which
 * translate between the service's flags, filters and results and those of Qt. The dialogs built
 * here take the active window as their parent, so they stay above it.
 */
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace zeldu::ui {
namespace {

QMessageBox::Icon iconFor(MsgDlgType type) {
    switch (type) {
        case MsgDlgType::Warning:
            return QMessageBox::Warning;
        case MsgDlgType::Error:
            return QMessageBox::Critical;
        case MsgDlgType::Information:
            return QMessageBox::Information;
        case MsgDlgType::Confirmation:
            return QMessageBox::Question;
        case MsgDlgType::Custom:
            break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonMapping {
    MsgDlgButton button;
    QMessageBox::StandardButton qt;
    ModalResult result;
};
// Read in both directions: the requested flags pick the Qt buttons, and the clicked Qt button
// gives the result. A button without a row here would be neither shown nor reported.
constexpr ButtonMapping kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
};

FileDialogResult runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // callers ask their own question
    const QStringList filters = qtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // Filter positions count from 1, so the second filter gives 1 + 1 = 2. A selected filter that
    // is not in the list makes indexOf return -1, which max lifts to 0, so the first position is
    // reported.
    const int index = std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))) + 1;
    return {dialogFileName(request, dialog.selectedFiles().first(), index), index};
}

}  // namespace

QStringList qtNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(u'|');
    // The parts come in pairs of label and patterns, so "Text|*.txt;*.log" becomes "Text (*.txt
    // *.log)". The bound on i + 1 drops a last label that has no patterns.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        result << parts.at(i) + QStringLiteral(" (") + patterns.replace(u';', u' ') + u')';
    }
    return result;
}

int QtDialogs::messageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                          const QString& caption) {
    return detailedMessageDlg(text, QString(), type, buttons, caption);
}

int QtDialogs::detailedMessageDlg(const QString& text, const QString& details, MsgDlgType type,
                                  MsgDlgButtons buttons, const QString& caption) {
    QMessageBox box(iconFor(type), caption.isEmpty() ? messageDlgCaption(type) : caption, text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    // The box offers "Show Details..." and keeps the text selectable for copying.
    if (!details.isEmpty()) box.setDetailedText(details);
    for (const auto& mapping : kButtons)
        if (buttons & mapping.button) box.addButton(mapping.qt);
    box.exec();
    auto* clicked = box.clickedButton();
    for (const auto& mapping : kButtons)
        if (clicked && box.standardButton(clicked) == mapping.qt) return mapping.result;
    // Reached when the box closed without a button known to the table; Cancel is reported if the
    // caller offered it, otherwise no result.
    return (buttons & mbCancel) ? mrCancel : mrNone;
}

FileDialogResult QtDialogs::saveFile(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

FileDialogResult QtDialogs::openFile(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

int QtDialogs::showModal(QDialog& window) { return window.exec(); }

bool QtDialogs::shellOpen(const QString& path) {
    // fromLocalFile escapes characters such as # that would otherwise be read as URL syntax. True
    // means that the request was passed on, not that a program managed to show the file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtDialogs::setClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }

QString QtDialogs::clipboardText() { return QApplication::clipboard()->text(); }

// The dialog works on the caller's printer directly, so the accepted choices are already in it on
// return.
bool QtDialogs::choosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace zeldu::ui
