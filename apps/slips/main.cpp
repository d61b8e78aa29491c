#include <QGuiApplication>
#include <QTextStream>

#include "SlipsTool.h"
#include "common/ToolCommandLine.h"

int main(int argc, char** argv) {
    zeldu::tools::keepQtNoticesQuiet();
    // The slips are drawn off screen: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = zeldu::slipstool::run(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
