#pragma once
// The dialog service of a host run without a person at the screen: a message is written to the
// host's log and answered with its first button at once, and everything that would ask for a file,
// a printer or a modal window is refused as if cancelled. Installed only while the host waits on a
// library call that may show a message (a print), so nothing blocks the run.
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>

#include "platform/ui/Dialogs.h"

namespace zeldu::hostsim {

class HeadlessDialogs : public ui::Dialogs {
  public:
    explicit HeadlessDialogs(QTextStream& log) : log_(log) {}

    int messageDlg(const QString& text, ui::MsgDlgType type, ui::MsgDlgButtons buttons,
                   const QString& caption) override;
    ui::FileDialogResult saveFile(const ui::FileDialogRequest&) override { return {}; }
    ui::FileDialogResult openFile(const ui::FileDialogRequest&) override { return {}; }
    int showModal(QDialog&) override { return ui::mrCancel; }
    bool shellOpen(const QString&) override { return false; }
    void setClipboardText(const QString& text) override { clipboard_ = text; }
    QString clipboardText() override { return clipboard_; }
    bool choosePrinter(QPrinter&) override { return false; }
    void defaultPrinter(QPrinter&) override {}

    // The texts of the messages shown so far, in order.
    const QStringList& messages() const { return messages_; }

  private:
    QTextStream& log_;
    QStringList messages_;
    QString clipboard_;
};

// A host working in the library's windows without a person: each window shown modally is shown off
// screen, handed to onWindow (which drives it by its controls' names) and closed again; onMessage runs
// before each message is answered.
class DrivingDialogs : public HeadlessDialogs {
  public:
    DrivingDialogs(QTextStream& log, std::function<void(QDialog&)> onWindow, std::function<void()> onMessage = {})
        : HeadlessDialogs(log), onWindow_(std::move(onWindow)), onMessage_(std::move(onMessage)) {}
    int messageDlg(const QString& text, ui::MsgDlgType type, ui::MsgDlgButtons buttons,
                   const QString& caption) override;
    int showModal(QDialog& window) override;

  private:
    std::function<void(QDialog&)> onWindow_;
    std::function<void()> onMessage_;
};

// Installs a HeadlessDialogs for its lifetime and puts the previous service back afterwards.
class ScopedHeadlessDialogs {
  public:
    explicit ScopedHeadlessDialogs(QTextStream& log);
    ~ScopedHeadlessDialogs();
    ScopedHeadlessDialogs(const ScopedHeadlessDialogs&) = delete;
    ScopedHeadlessDialogs& operator=(const ScopedHeadlessDialogs&) = delete;

    const QStringList& messages() const { return dialogs_->messages(); }

  private:
    HeadlessDialogs* dialogs_;  // owned by the dialog service while installed
    std::unique_ptr<ui::Dialogs> previous_;
};

}  // namespace zeldu::hostsim
