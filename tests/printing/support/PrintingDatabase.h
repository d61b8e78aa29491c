#pragma once
// A stand-in database in memory with every schema area linked into the test (core and printing)
// and the printing demo data, attached to the shared database component "Data_Base" as the host
// attaches its own session.
#include <QDateTime>
#include <memory>

#include "platform/db/TDatabase.h"
#include "platform/oracle/Connection.h"

namespace zeldu::testsupport {

class PrintingDatabase {
  public:
    // The demo invoices are issued on 14 March 2025.
    explicit PrintingDatabase(bool comDadosDemonstracao = true);
    ~PrintingDatabase();

    oracle::Connection& conexao() { return *conexao_; }
    // Runs one statement (a test's own data).
    void executa(const QString& sql);
    // The first column of the first row of a query, as text.
    QString valor(const QString& sql);

    static QDateTime emissao() { return QDateTime(QDate(2025, 3, 14), QTime(0, 0)); }

  private:
    std::unique_ptr<oracle::Connection> conexao_;
    std::unique_ptr<TDatabase> database_;
};

}  // namespace zeldu::testsupport
