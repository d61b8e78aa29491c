#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "OracleSqlTool.h"
#include "common/ToolCommandLine.h"

int main(int argc, char** argv) {
    zeldu::tools::keepQtNoticesQuiet();
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = zeldu::oraclesql::run(app.arguments().mid(1), in, out, err);
    out.flush();
    err.flush();
    return code;
}
