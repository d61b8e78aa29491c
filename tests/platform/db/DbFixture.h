#pragma once
// A "Data_Base" database attached to a fresh in-memory stand-in database, with helpers to run
// statements and count rows the way a test reads them back.
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/oracle/OpenConnection.h"

namespace zeldu::testing {

class DbFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        connection = oracle::openConnection(QStringLiteral(":memory:"));
        connection->setAutoCommit(true);
        db = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
        db->SetHandle(connection.get());
    }
    void TearDown() override {
        db.reset();
        connection.reset();
    }

    // Runs each statement with ExecSQL on "Data_Base".
    void exec(std::initializer_list<const char*> statements) {
        for (const char* sql : statements) {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("data_base"));
            q.SQL().Add(QString::fromUtf8(sql));
            q.ExecSQL();
        }
    }

    // The first column of a one-row query, as text.
    QString scalar(const char* sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().Add(QString::fromUtf8(sql));
        q.Open();
        return q.Fields().at(0)->AsString();
    }

    // Every row of a query as its columns' texts joined by ":", the rows joined by " ".
    QString rows(const char* sql) {
        auto r = query(sql);
        r->Open();
        QStringList rows;
        for (; !r->Eof(); r->Next()) {
            QStringList columns;
            for (const TField* field : r->Fields()) columns << field->AsString();
            rows << columns.join(u':');
        }
        return rows.join(u' ');
    }

    // Puts a text into one field of the dataset's first row and posts it.
    static void changeFirst(TDataSet& dataSet, const char* field, const char* value) {
        dataSet.First();
        dataSet.Edit();
        dataSet.FieldByName(QString::fromUtf8(field)).SetAsString(QString::fromUtf8(value));
        dataSet.Post();
    }

    // A query on "Data_Base" with the given text (one line).
    std::unique_ptr<TQuery> query(const char* sql) {
        auto q = std::make_unique<TQuery>(QStringLiteral("Q"));
        q->SetDatabaseName(QStringLiteral("DATA_BASE"));
        q->SQL().Add(QString::fromUtf8(sql));
        return q;
    }

    std::unique_ptr<oracle::Connection> connection;
    std::unique_ptr<TDatabase> db;
};

}  // namespace zeldu::testing
