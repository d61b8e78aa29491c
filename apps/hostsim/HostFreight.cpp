/*
 * Opens the library's window for closing sales freight, or hands over to runSendStatements or
 * runOpenRomaneio when the options ask for those. With a screen the window is left to the person;
 * without one, the dialog service is replaced for the length of the call, so that a modal window
 * cannot wait for somebody to close it. The platform's name decides between the two, so the
 * application object must exist before runFreight is called.
 */
#include "HostFreight.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>

#include "HeadlessDialogs.h"
#include "HostRomaneio.h"
#include "HostStatements.h"
#include "platform/ui/Dialogs.h"

namespace zeldu::hostsim {
namespace {

using FreightExport = void (*)(void*, bool);

// Lets a window that was just shown lay itself out, paint and be photographed.
void letWindowsSettle() {
    // Several rounds, because handling one event may post others, such as a repaint after a
    // layout, that the next round picks up.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Headless: a modal window is shown off screen for a moment and then cancelled.
class OffscreenDialogs : public HeadlessDialogs {
  public:
    using HeadlessDialogs::HeadlessDialogs;
    // Returns without an event loop of its own, so the code that asked for the window goes on at
    // once as if it had been cancelled. The window is only hidden here, not destroyed.
    int showModal(QDialog& window) override {
        window.show();
        letWindowsSettle();
        window.hide();
        return ui::mrCancel;
    }
};

void closeLibraryWindows() {
    // Takes in every visible top-level window of the process. close() sends each one a close
    // event, which its own code can act on; hide() would not.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->close();
    letWindowsSettle();
}

}  // namespace

bool hasScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void runFreight(const ExtensionLibrary& library, oracle::Connection& connection, const HostOptions& options,
                QTextStream& out, QTextStream& log) {
    if (!options.sendStatements.isEmpty()) {
        runSendStatements(library, connection, options, out, log);
        return;
    }
    if (options.openRomaneio) {
        runOpenRomaneio(library, options, out, log);
        return;
    }
    // dlsym gives an address without a type, so FreightExport must match the exported function
    // exactly: nothing checks it. A library without the export throws here, before any window or
    // log line.
    auto freight = reinterpret_cast<FreightExport>(library.entryPoint("Ex_F_FechamentoFreteVendas"));
    const QString mode = options.modal ? QStringLiteral("modal") : QStringLiteral("não modal");
    if (hasScreen()) {
        log << "Abrindo o fechamento de frete de vendas (" << mode << ").\n";
        log.flush();
        freight(nullptr, options.modal);
        // Without this loop the function would return while the modeless window was still open and
        // receiving no events.
        if (!options.modal) QApplication::exec();  // until the person closes the window
        log << "Janela de fechamento de frete fechada.\n";
        return;
    }
    log << "Sem tela: a janela de fechamento de frete (" << mode << ") é mostrada fora da tela e fechada"
        << (options.screenshotDir.isEmpty() ? QStringLiteral(".\n")
                                            : QStringLiteral("; imagens em %1\n").arg(options.screenshotDir));
    auto dialogs = std::make_unique<OffscreenDialogs>(log);
    std::unique_ptr<ui::Dialogs> previous = ui::Dialogs::install(std::move(dialogs));
    // Puts the former service back on every way out, an exception from the library included. It is
    // declared after `previous`, so it is destroyed first and its reference still holds.
    struct Restore {
        std::unique_ptr<ui::Dialogs>& previous;
        ~Restore() { ui::Dialogs::install(std::move(previous)); }
    } restore{previous};
    // A modal window is shown and cancelled inside this call, through OffscreenDialogs::showModal.
    // A modeless one is still open afterwards, so it gets its time to paint and is then closed,
    // while messages still go to the log.
    freight(nullptr, options.modal);
    letWindowsSettle();
    closeLibraryWindows();
}

}  // namespace zeldu::hostsim
