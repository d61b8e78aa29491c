#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "CnabTool.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = zeldu::cnabtool::run(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
