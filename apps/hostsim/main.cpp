// hostsim: a stand-in for the ERP host application. It opens the embedded database, loads
// libzeldu_ext.so and calls its entry points in the order the host does.
#include <QApplication>

#include "ExtensionLibrary.h"
#include "HostOptions.h"
#include "HostRun.h"
#include "common/Console.h"
#include "common/ToolCommandLine.h"
#include "platform/core/Clock.h"
#include "platform/core/Exception.h"
#include "platform/core/SystemBytes.h"
#include "platform/ui/WindowScreenshots.h"

int main(int argc, char** argv) {
    zeldu::tools::prepareToolProcess();
    // Without a display (a server, CI) the windows render off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The host creates its application object before it loads the library.
    QApplication app(argc, argv);
    zeldu::tools::Console console;
    QTextStream& out = console.out;
    QTextStream& err = console.err;

    const zeldu::hostsim::ParsedOptions parsed =
        zeldu::hostsim::parseHostOptions(zeldu::argumentsFromSystem(argc, argv));
    if (!parsed.options) {
        zeldu::tools::reportUsageError(QStringLiteral("hostsim"), parsed.error, err);
        return 2;
    }
    const zeldu::hostsim::HostOptions& options = *parsed.options;
    const auto finished = [&] {
        return zeldu::tools::outputReachedItsFile(QStringLiteral("hostsim"), out, err) ? 0 : 1;
    };
    if (options.help) {
        out << zeldu::hostsim::hostUsage();
        return finished();
    }
    if (options.listPrintingExports) {
        out << zeldu::hostsim::printingExportList();
        return finished();
    }
    if (options.today) {
        // Host and database work on that day at the clock's time of day.
        const qint64 days = QDate::currentDate().daysTo(*options.today);
        zeldu::Clock::setSource([days] { return QDateTime::currentDateTime().addDays(days); });
    }
    const zeldu::ui::WindowScreenshots* pictures =
        options.screenshotDir.isEmpty() ? nullptr
                                        : zeldu::ui::installWindowScreenshots(options.screenshotDir);
    try {
        zeldu::hostsim::runHost(options, out, err);
        // A picture asked for and not kept fails the run, as a folder that cannot hold them does.
        if (pictures && !pictures->failure().isEmpty()) throw zeldu::hostsim::HostError(pictures->failure());
        if (pictures)
            for (const QString& picture : pictures->saved()) out << "Imagem da janela: " << picture << '\n';
    } catch (const std::exception& error) {
        out.flush();
        err << "hostsim: " << zeldu::messageOf(error) << '\n';
        return 1;
    }
    return finished();
}
