#pragma once
// The embedded database that the stand-in host and `oraclesql --demo` work on: made with every schema
// area and its demo data when the file is missing, completed with the areas a newer program brings
// when it exists.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/oracle/Connection.h"

namespace zeldu::oracle {

struct DemoDatabase {
    std::unique_ptr<Connection> connection;
    bool created = false;    // this call made the file
    QStringList areasAdded;  // the areas (with their demo rows) this call added to a file that existed
};

// A missing file is built whole in a draft beside it and put in place only while its name is still
// free, so two programs starting at once on a database just reset both end on one whole database, and
// a failure leaves no file behind and never removes one that another program made. OracleError or
// FileWriteError when the file cannot be made or opened.
DemoDatabase openDemoDatabase(const QString& path);

}  // namespace zeldu::oracle
