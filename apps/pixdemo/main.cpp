#include <QCoreApplication>
#include <QTextStream>

#include "PixDemo.h"
#include "common/ToolCommandLine.h"

int main(int argc, char** argv) {
    zeldu::tools::keepQtNoticesQuiet();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = zeldu::pixdemo::run(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
