#include <QGuiApplication>

#include "SlipsTool.h"
#include "common/Console.h"
#include "common/ToolCommandLine.h"
#include "platform/core/SystemBytes.h"

int main(int argc, char** argv) {
    zeldu::tools::prepareToolProcess();
    // The slips are drawn off screen: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    zeldu::tools::Console console;
    return zeldu::slipstool::run(zeldu::argumentsFromSystem(argc, argv), console.out, console.err);
}
