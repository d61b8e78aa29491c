#pragma once
// The stand-in database the SQL fuzz targets run on: in memory, with the application's schema and
// demo data. Inputs change it (blocks write and commit) and each translation is cached, so it is
// opened afresh every so many inputs: runs stay repeatable and memory stays flat.
#include <QString>
#include <memory>

#include "platform/oracle/Connection.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"

namespace zeldu::fuzz {

class FuzzDatabase {
  public:
    explicit FuzzDatabase(int inputsPerDatabase) : inputsPerDatabase_(inputsPerDatabase) {}

    oracle::Connection& forNextInput() {
        if (!connection_ || ++inputs_ >= inputsPerDatabase_) {
            connection_.reset();
            connection_ = oracle::openConnection(QStringLiteral(":memory:"));
            oracle::createSchema(*connection_);
            oracle::loadDemoData(*connection_);
            inputs_ = 0;
        }
        return *connection_;
    }

  private:
    int inputsPerDatabase_;
    int inputs_ = 0;
    std::unique_ptr<oracle::Connection> connection_;
};

}  // namespace zeldu::fuzz
