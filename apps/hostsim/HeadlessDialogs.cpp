#include "HeadlessDialogs.h"

#include <QApplication>
#include <QDialog>

namespace zeldu::hostsim {
namespace {

// The result of a dialog's first button, in the order the buttons are laid out.
int firstButtonResult(ui::MsgDlgButtons buttons) {
    const std::pair<ui::MsgDlgButton, ui::ModalResult> order[] = {
        {ui::mbYes, ui::mrYes},       {ui::mbNo, ui::mrNo},       {ui::mbOK, ui::mrOk},
        {ui::mbCancel, ui::mrCancel}, {ui::mbAbort, ui::mrAbort}, {ui::mbRetry, ui::mrRetry},
        {ui::mbIgnore, ui::mrIgnore},
    };
    for (const auto& [button, result] : order)
        if (buttons & button) return result;
    return ui::mrNone;
}

}  // namespace

int HeadlessDialogs::messageDlg(const QString& text, ui::MsgDlgType type, ui::MsgDlgButtons buttons,
                                const QString& caption) {
    messages_ << text;
    log_ << "Mensagem (" << (caption.isEmpty() ? ui::messageDlgCaption(type) : caption) << "): " << text
         << '\n';
    log_.flush();
    return firstButtonResult(buttons);
}

ScopedHeadlessDialogs::ScopedHeadlessDialogs(QTextStream& log) {
    auto dialogs = std::make_unique<HeadlessDialogs>(log);
    dialogs_ = dialogs.get();
    previous_ = ui::Dialogs::install(std::move(dialogs));
}

ScopedHeadlessDialogs::~ScopedHeadlessDialogs() { ui::Dialogs::install(std::move(previous_)); }

int DrivingDialogs::messageDlg(const QString& text, ui::MsgDlgType type, ui::MsgDlgButtons buttons,
                               const QString& caption) {
    if (onMessage_) onMessage_();
    return HeadlessDialogs::messageDlg(text, type, buttons, caption);
}

int DrivingDialogs::showModal(QDialog& window) {
    // Shown first, as a modal window is, so its show step runs before the host works in it.
    window.show();
    QApplication::processEvents();
    onWindow_(window);
    window.hide();
    return ui::mrCancel;
}

}  // namespace zeldu::hostsim
