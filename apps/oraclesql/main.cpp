/*
 * Connects the process's arguments and standard streams to the command, passes on whether input is
 * a terminal, and returns the command's result as exit code.
 */
#include <unistd.h>

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "OracleSqlTool.h"
#include "common/Console.h"
#include "common/ToolCommandLine.h"
#include "platform/core/SystemBytes.h"

int main(int argc, char** argv) {
    zeldu::tools::prepareToolProcess();
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    zeldu::tools::Console console;
    return zeldu::oraclesql::run(zeldu::argumentsFromSystem(argc, argv), in, console.out, console.err,
                                 ::isatty(STDIN_FILENO) == 1);
}
