// Clerks on one database: stand-in hosts send the freight statements of different romaneios at the
// same moment; every message reaches the outbox and each host reports only the messages it queued.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"

namespace {

int count(zeldu::oracle::Connection& db, const QString& sql) {
    auto st = db.prepare(sql);
    st->execute();
    return st->next() ? st->value(0).toInt() : -1;
}

// Each application table with its row count, the session's own rows left out.
QStringList tableRows(const QString& path) {
    auto db = zeldu::oracle::openConnection(path, zeldu::oracle::OpenMode::MustExist);
    QStringList rows;
    for (const auto& table : zeldu::oracle::tableCounts(*db))
        if (table.name != QLatin1String("ZELDU.ZELDU_SESSION"))
            rows << table.name + u'=' + QString::number(table.rows);
    return rows;
}

// A database with the demo data, as the first run of the host makes it, and hosts started on it.
class HostsimClerks : public ::testing::Test {
  protected:
    void SetUp() override {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess setUp;
        start(setUp, {});
        ASSERT_TRUE(setUp.waitForFinished(120000));
        ASSERT_EQ(setUp.exitCode(), 0) << setUp.readAllStandardError().toStdString();
    }
    // A host on the fixture's database, or on the one named.
    void start(QProcess& host, const QStringList& arguments, const QString& on = {}) {
        host.setProcessEnvironment(environment);
        host.start(QStringLiteral(ZELDU_BINARY_DIR "/bin/hostsim"),
                   QStringList{"--database", on.isEmpty() ? database : on} + arguments);
    }

    QTemporaryDir folder;
    const QString database = folder.filePath(QStringLiteral("zeldu.db"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

// Each host leaves its connection parameters in zeldu.zeldu_session for DBSync: hosts starting at the
// same moment must each bind with their own language and company, never another's or none.
TEST_F(HostsimClerks, HostsStartingAtOnceEachBindWithTheirOwnParameters) {
    struct Clerk {
        const char* language;
        const char* company;
        const char* expected;
    };
    const Clerk clerks[] = {{"2", "2", "LANGUAGE=2\n  DEFAULT COMPANY=2\nIdioma: 2 (espanhol)"},
                            {"3", "1", "LANGUAGE=3\n  DEFAULT COMPANY=1\nIdioma: 3 (inglês)"},
                            {"1", "2", "LANGUAGE=1\n  DEFAULT COMPANY=2\nIdioma: 1 (português)"}};
    for (int round = 0; round < 3; ++round) {
        QProcess hosts[3];
        for (int i = 0; i < 3; ++i) {
            start(hosts[i], {"--language", clerks[i].language, "--company", clerks[i].company, "bind"});
        }
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(hosts[i].waitForFinished(120000));
            const QString out = QString::fromUtf8(hosts[i].readAllStandardOutput());
            EXPECT_EQ(hosts[i].exitCode(), 0)
                << out.toStdString() << hosts[i].readAllStandardError().toStdString();
            EXPECT_TRUE(out.contains(QString::fromUtf8(clerks[i].expected))) << out.toStdString();
        }
    }
}

// After the demo database is reset (its file removed), clerks may start their hosts at the same moment:
// one of them makes the database, whole, and the others open it; none fails, none removes it.
TEST_F(HostsimClerks, HostsStartingAtOnceOnAMissingDatabaseAllOpenOneWholeDatabase) {
    for (int round = 0; round < 3; ++round) {
        const QString fresh = folder.filePath(QStringLiteral("novo-%1.db").arg(round));
        QProcess hosts[4];
        for (QProcess& host : hosts) start(host, {"bind"}, fresh);
        int makers = 0;
        for (QProcess& host : hosts) {
            ASSERT_TRUE(host.waitForFinished(120000));
            const QString err = QString::fromUtf8(host.readAllStandardError());
            EXPECT_EQ(host.exitCode(), 0) << err.toStdString();
            makers += err.contains(QStringLiteral("(criado com dados de demonstração)")) ? 1 : 0;
        }
        EXPECT_EQ(makers, 1);
        EXPECT_EQ(tableRows(fresh), tableRows(database)) << "every table with its demo rows";
    }
    QStringList drafts =
        QDir(folder.path()).entryList({QStringLiteral(".*.partial*")}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(drafts.isEmpty()) << drafts.join(u' ').toStdString();
}

// Romaneio 1007 of the demo data is closed for carrier 101, romaneios 1005 and 1008 for carrier 102.
TEST_F(HostsimClerks, SendsAtOnceOnOneDatabaseAllReachTheOutboxAndEachReportsItsOwn) {
    QProcess clerks[3];
    const char* romaneios[3] = {"1007", "1008", "1005"};
    for (int i = 0; i < 3; ++i) {
        start(clerks[i],
              {"--today", "07/03/2025", "freight", "--send-statements", QString::fromLatin1(romaneios[i])});
    }
    for (int i = 0; i < 3; ++i) {
        QProcess& clerk = clerks[i];
        ASSERT_TRUE(clerk.waitForFinished(120000));
        const QString out = QString::fromUtf8(clerk.readAllStandardOutput());
        const QString err = QString::fromUtf8(clerk.readAllStandardError());
        EXPECT_EQ(clerk.exitCode(), 0) << out.toStdString() << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("E-mail(s) enviado(s) com sucesso!"))) << err.toStdString();
        // The other clerks' messages are numbered among this one's, but were not queued by it.
        EXPECT_TRUE(out.contains(QStringLiteral("Mensagens postas por este envio: 1\n")))
            << out.toStdString();
        EXPECT_EQ(out.count(QStringLiteral(" - romaneio ")), 1) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral(" - romaneio ") + QString::fromLatin1(romaneios[i])))
            << out.toStdString();
    }
    auto db = zeldu::oracle::openConnection(database);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(DISTINCT CHAVE) FROM ZELDU.NOTIFICACAO WHERE CHAVE IN "
                                        "('101', '102')")),
              2);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT COUNT(*) FROM ZELDU.NOTIFICACAO_ANEXO")), 3);
}

}  // namespace
