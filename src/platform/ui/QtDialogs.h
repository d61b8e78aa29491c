#pragma once
// The production dialog service: Qt message boxes, file dialogs and the window's own modal loop.
#include "platform/ui/Dialogs.h"

namespace zeldu::ui {

class QtDialogs : public Dialogs {
  public:
    int messageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                   const QString& caption = QString()) override;
    int detailedMessageDlg(const QString& text, const QString& details, MsgDlgType type,
                           MsgDlgButtons buttons, const QString& caption = QString()) override;
    FileDialogResult saveFile(const FileDialogRequest& request) override;
    FileDialogResult openFile(const FileDialogRequest& request) override;
    int showModal(QDialog& window) override;
    bool shellOpen(const QString& path) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    bool choosePrinter(QPrinter& printer) override;
    void defaultPrinter(QPrinter&) override {}
};

// "Excel XLSX (*.xlsx)|*.XLSX" -> "Excel XLSX (*.xlsx) (*.XLSX)" entries for QFileDialog.
QStringList qtNameFilters(const QString& filter);

}  // namespace zeldu::ui
