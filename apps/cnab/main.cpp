/*
 * Passes the command line without the program's own name to the cnab command, flushes both streams
 * and returns its exit code.
 */
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "CnabTool.h"
#include "common/ToolCommandLine.h"

int main(int argc, char** argv) {
    zeldu::tools::keepQtNoticesQuiet();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = zeldu::cnabtool::run(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
