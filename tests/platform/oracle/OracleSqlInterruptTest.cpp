// Ctrl+C in oraclesql: a runaway statement stops with the error of a cancelled call, what the script
// had pending is undone, and the usual handling of Ctrl+C comes back afterwards.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <csignal>
#include <thread>

#include "OracleSqlTool.h"

namespace zeldu::oraclesql {
namespace {

bool ctrlCIsCaught() {
    struct sigaction current {};
    sigaction(SIGINT, nullptr, &current);
    return current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
}

TEST(OracleSqlInterrupt, CtrlCStopsARunawayStatementWithTheCancelError) {
    QTemporaryDir dir;
    const QString database = dir.filePath("zeldu.db");
    const QString script = dir.filePath("sem_fim.sql");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "CREATE TABLE ZELDU.X (N NUMBER(5));\n"
        "INSERT INTO ZELDU.X VALUES (1);\n"
        "WITH R (N) AS (SELECT 1 FROM DUAL UNION ALL SELECT N + 1 FROM R) SELECT COUNT(*) FROM R;\n");
    file.close();
    ASSERT_FALSE(ctrlCIsCaught());

    // Ctrl+C once the tool has taken it over (the recursive query runs until then, and after).
    std::thread user([] {
        while (!ctrlCIsCaught()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::kill(::getpid(), SIGINT);
    });
    QString inText, outText, errText;
    QTextStream in(&inText), out(&outText), err(&errText);
    const int code = run({"--database", database, "--script", script}, in, out, err);
    user.join();
    err.flush();
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(errText.startsWith("ORA-01013: o usuário solicitou o cancelamento da operação atual"))
        << errText.toStdString();
    EXPECT_TRUE(errText.contains("comando 3 do script")) << errText.toStdString();
    EXPECT_FALSE(ctrlCIsCaught());

    // The table's creation was committed by its DDL; the pending insert was undone.
    QString none, rows, errors;
    QTextStream noInput(&none), rowsOut(&rows), errorsOut(&errors);
    EXPECT_EQ(run({"--database", database, "SELECT COUNT(*) N FROM ZELDU.X"}, noInput, rowsOut, errorsOut), 0)
        << errors.toStdString();
    rowsOut.flush();
    EXPECT_EQ(rows, "N\n0\n");
}

// The standard input, which notes whether Ctrl+C was taken over while the tool read from it.
class WatchedInput : public QBuffer {
  public:
    explicit WatchedInput(const QByteArray& text) {
        setData(text);
        open(QIODevice::ReadOnly);
    }
    bool caughtWhileRead = false;

  protected:
    qint64 readData(char* data, qint64 size) override {
        caughtWhileRead = caughtWhileRead || ctrlCIsCaught();
        return QBuffer::readData(data, size);
    }
};

// While the tool waits for the statement at the standard input, Ctrl+C ends it as it ends any tool
// that waits: only the statement, once it runs, is what Ctrl+C cancels.
TEST(OracleSqlInterrupt, CtrlCWhileTheStatementIsTypedIsLeftToEndTheTool) {
    WatchedInput input("SELECT 1 X FROM DUAL");
    QTextStream in(&input);
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    EXPECT_EQ(run({"--database", ":memory:"}, in, out, err, true), 0) << errText.toStdString();
    EXPECT_FALSE(input.caughtWhileRead);
    out.flush();
    EXPECT_EQ(outText, "X\n1\n");
}

}  // namespace
}  // namespace zeldu::oraclesql
