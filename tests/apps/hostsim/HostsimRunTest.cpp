// Runs the built stand-in host end to end: it opens (or creates) the embedded database, loads the
// built library, binds it, reports, calls LibExit and unloads.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct HostRun {
    int exitCode;
    QString out;
    QString err;
};

HostRun runHostsim(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZELDU_BINARY_DIR "/bin/hostsim"), arguments);
    if (!process.waitForFinished(120000)) return {-1, {}, QStringLiteral("hostsim did not finish")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class Hostsim : public ::testing::Test {
  protected:
    QString database() const { return folder.filePath(QStringLiteral("zeldu.db")); }
    QTemporaryDir folder;
};

TEST_F(Hostsim, CreatesTheDatabaseBindsTheLibraryAndUnloadsIt) {
    const HostRun first = runHostsim({"--database", database(), "--language", "3", "--company", "2"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("criado com dados de demonstração")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("Data_Base ligado à conexão do hospedeiro: sim")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("  LANGUAGE=3\n")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("  DEFAULT COMPANY=2\n")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("Idioma: 3 (inglês)")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("Linhas *BDE* restantes em zeldu.zeldu_session: 0")));
    EXPECT_TRUE(first.out.contains(QStringLiteral("LibExit concluído.\nBiblioteca descarregada.")));
    EXPECT_FALSE(first.out.contains(QStringLiteral("PASSWORD"))) << "the host keeps its password to itself";

    const HostRun second = runHostsim({"--database", database(), "--language", "Klingon"});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_FALSE(second.out.contains(QStringLiteral("criado")));
    EXPECT_TRUE(second.out.contains(QStringLiteral("Idioma: 1 (português)")));
}

TEST_F(Hostsim, FailsWithAClearMessageAndLosesNothing) {
    QFile notADatabase(database());
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write("this is not a database file, keep it");
    notADatabase.close();

    const struct {
        QStringList arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"--database", database()}, 1, "Não foi possível abrir o banco de dados"},
        {{"--database", folder.filePath("missing/z.db")}, 1, "A pasta do banco de dados não existe"},
        {{"--database", folder.filePath("new.db"), "--library", folder.filePath("nada.so")},
         1,
         "Não foi possível carregar a biblioteca"},
        {{"--database", folder.filePath("other.db"), "--company", "dois"}, 1, "--company"},
        {{"--database"}, 2, "--database"},
        {{"--database", database(), "print"}, 2, "Comando desconhecido"},
    };
    for (const auto& c : cases) {
        const HostRun run = runHostsim(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
    ASSERT_TRUE(notADatabase.open(QIODevice::ReadOnly));
    EXPECT_EQ(notADatabase.readAll(), QByteArray("this is not a database file, keep it"));
    EXPECT_FALSE(QFile::exists(folder.filePath("other.db")));
}

}  // namespace
