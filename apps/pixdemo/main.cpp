/*
 * Prepares the process before the Qt application exists, then passes arguments and console streams
 * to run and returns its code.
 */
#include <QCoreApplication>

#include "PixDemo.h"
#include "common/Console.h"
#include "common/ToolCommandLine.h"
#include "platform/core/SystemBytes.h"

int main(int argc, char** argv) {
    zeldu::tools::prepareToolProcess();
    QCoreApplication app(argc, argv);
    zeldu::tools::Console console;
    return zeldu::pixdemo::run(zeldu::argumentsFromSystem(argc, argv), console.out, console.err);
}
