// The send folders a killed send leaves in the temporary folder: a later send removes those of
// processes that ended, and leaves a running send's folder, anything that only looks like one, and
// what is not a folder of its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "freight/statements/PastasDoEnvio.h"
#include "support/Files.h"

namespace zeldu::freight {
namespace {

// The number of a process that has ended.
qint64 processoEncerrado() {
    QProcess processo;
    processo.start(QStringLiteral("true"), {});
    EXPECT_TRUE(processo.waitForStarted());
    const qint64 numero = processo.processId();
    processo.waitForFinished();
    return numero;
}

// A send folder of that process, with a statement in it.
QString pastaDe(const QDir& temporaria, qint64 processo, const char* sufixo) {
    const QString nome =
        kPrefixoPastaDoEnvio + QString::number(processo) + u'-' + QString::fromLatin1(sufixo);
    EXPECT_TRUE(temporaria.mkdir(nome));
    EXPECT_TRUE(writeFile(temporaria.filePath(nome + QStringLiteral("/FECHAMENTO_FRETE_101.PDF")), "%PDF-"));
    return nome;
}

TEST(PastasDoEnvio, ASendRemovesTheFoldersOfEndedSendsOnly) {
    QTemporaryDir raiz;
    const QDir temporaria(raiz.path());
    QProcess outroEnvio;  // another clerk's send, running now
    outroEnvio.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(outroEnvio.waitForStarted());
    const qint64 encerrado = processoEncerrado();

    const QString morto = pastaDe(temporaria, encerrado, "aB3dE9");
    const QString vivo = pastaDe(temporaria, outroEnvio.processId(), "Zz0001");
    const QString meu = pastaDe(temporaria, QCoreApplication::applicationPid(), "q1w2e3");
    // A name that only looks like a send's.
    ASSERT_TRUE(temporaria.mkdir(kPrefixoPastaDoEnvio + QStringLiteral("x-abcdef")));
    // A link named like an ended send's folder, to a folder that is not a send's: neither goes.
    QTemporaryDir alheia;
    ASSERT_TRUE(writeFile(QDir(alheia.path()).filePath(QStringLiteral("dados.txt")), "alheio"));
    const QString link = kPrefixoPastaDoEnvio + QString::number(encerrado) + QStringLiteral("-L1nk00");
    ASSERT_TRUE(QFile::link(alheia.path(), temporaria.filePath(link)));

    EXPECT_EQ(RemovePastasDeEnviosEncerrados(temporaria.path()), 1);
    EXPECT_FALSE(temporaria.exists(morto));
    EXPECT_TRUE(QFile::exists(temporaria.filePath(vivo + QStringLiteral("/FECHAMENTO_FRETE_101.PDF"))));
    EXPECT_TRUE(temporaria.exists(meu));
    EXPECT_TRUE(QFileInfo(temporaria.filePath(link)).isSymLink());
    EXPECT_EQ(readFile(QDir(alheia.path()).filePath(QStringLiteral("dados.txt"))), "alheio");
    EXPECT_TRUE(temporaria.exists(kPrefixoPastaDoEnvio + QStringLiteral("x-abcdef")));

    // Once that send has ended, its folder goes too.
    outroEnvio.kill();
    outroEnvio.waitForFinished();
    EXPECT_EQ(RemovePastasDeEnviosEncerrados(temporaria.path()), 1);
    EXPECT_FALSE(temporaria.exists(vivo));
    EXPECT_TRUE(temporaria.exists(meu));
}

TEST(PastasDoEnvio, TheFolderOfASendIsItsOwnersAlone) {
    QTemporaryDir raiz;
    const auto pasta = CriaPastaDoEnvio(raiz.path());
    ASSERT_TRUE(pasta->isValid());
    EXPECT_TRUE(
        QFileInfo(pasta->path())
            .fileName()
            .startsWith(kPrefixoPastaDoEnvio + QString::number(QCoreApplication::applicationPid()) + u'-'));
    EXPECT_EQ(QFileInfo(pasta->path()).permissions() & 0x0077, QFileDevice::Permissions());
}

}  // namespace
}  // namespace zeldu::freight
