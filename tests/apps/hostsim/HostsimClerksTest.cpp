// Two clerks on one database: two stand-in hosts send the freight statements of different
// romaneios at the same moment, and both messages reach the outbox.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/oracle/OpenConnection.h"

namespace {

int count(zeldu::oracle::Connection& db, const QString& sql) {
    auto st = db.prepare(sql);
    st->execute();
    return st->next() ? st->value(0).toInt() : -1;
}

// Romaneio 1007 of the demo data is closed for carrier 101, romaneio 1008 for carrier 102.
TEST(HostsimClerks, TwoSendsAtOnceOnOneDatabaseBothReachTheOutbox) {
    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("zeldu.db"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess setUp;  // the database with the demo data, as the first run of the host makes it
    setUp.setProcessEnvironment(environment);
    setUp.start(QStringLiteral(ZELDU_BINARY_DIR "/bin/hostsim"), {"--database", database});
    ASSERT_TRUE(setUp.waitForFinished(120000));
    ASSERT_EQ(setUp.exitCode(), 0) << setUp.readAllStandardError().toStdString();

    QProcess clerks[2];
    const char* romaneios[2] = {"1007", "1008"};
    for (int i = 0; i < 2; ++i) {
        clerks[i].setProcessEnvironment(environment);
        clerks[i].start(QStringLiteral(ZELDU_BINARY_DIR "/bin/hostsim"),
                        {"--database", database, "--today", "07/03/2025", "freight", "--send-statements",
                         QString::fromLatin1(romaneios[i])});
    }
    for (QProcess& clerk : clerks) {
        ASSERT_TRUE(clerk.waitForFinished(120000));
        const QString out = QString::fromUtf8(clerk.readAllStandardOutput());
        EXPECT_EQ(clerk.exitCode(), 0) << out.toStdString() << clerk.readAllStandardError().toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("E-mail(s) enviado(s) com sucesso!"))) << out.toStdString();
    }
    auto db = zeldu::oracle::openConnection(database);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(DISTINCT CHAVE) FROM ZELDU.NOTIFICACAO WHERE CHAVE IN "
                                        "('101', '102')")),
              2);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM ZELDU.NOTIFICACAO_ANEXO")), 2);
}

}  // namespace
