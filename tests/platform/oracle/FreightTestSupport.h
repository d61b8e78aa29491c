#pragma once
// A stand-in session over the full schema and demo data, on the demo's "today" (Friday 07/03/2025,
// 10:00), with the server routines' test hooks cleared afterwards.
#include <gtest/gtest.h>

#include "OracleTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "platform/oracle/ServerPackages.h"

namespace zeldu::oracle::testing {

class FreightDatabase : public ::testing::Test {
  protected:
    void SetUp() override {
        db = openConnection(QStringLiteral(":memory:"));
        createSchema(*db);
        loadDemoData(*db);
        ServerPackages::instance().clearProcedureCalls();
    }
    void TearDown() override {
        ServerPackages::instance().clearFailures();
        ServerPackages::instance().clearProcedureCalls();
    }
    QStringList query(const QString& sql, const Binds& binds = {}) { return rows(*db, sql, binds); }
    QString value(const QString& sql, const Binds& binds = {}) { return query(sql, binds).value(0); }
    int run(const QString& sql, const Binds& binds = {}) { return execute(*db, sql, binds); }

    ScopedFixedClock today{QDateTime(QDate(2025, 3, 7), QTime(10, 0))};
    std::unique_ptr<Connection> db;
};

}  // namespace zeldu::oracle::testing
