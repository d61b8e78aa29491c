// Keeping a copy of a statement with --keep-pdf: the kept file of that name is replaced only by a
// whole new copy; when the copy cannot be written the earlier one stays as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "HostStatements.h"
#include "platform/core/WholeFile.h"
#include "support/Files.h"
#include "support/FullDisk.h"

namespace zeldu::hostsim {
namespace {

TEST(GuardaExtrato, AKeptStatementIsReplacedOnlyByAWholeCopy) {
    QTemporaryDir pasta;
    const QDir dir(pasta.path());
    const QString novo = dir.filePath(QStringLiteral("novo.pdf"));
    const QString guardado = dir.filePath(QStringLiteral("FECHAMENTO_FRETE_101.PDF"));
    ASSERT_TRUE(writeFile(novo, QByteArray("%PDF-") + QByteArray(4000, 'n')));
    ASSERT_TRUE(writeFile(guardado, "%PDF- extrato guardado antes"));
    {
        FullDisk cheio;
        EXPECT_THROW(guardaExtrato(novo, guardado), FileWriteError);
    }
    EXPECT_EQ(readFile(guardado), "%PDF- extrato guardado antes");
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden),
              (QStringList{"FECHAMENTO_FRETE_101.PDF", "novo.pdf"}));

    guardaExtrato(novo, guardado);
    EXPECT_EQ(readFile(guardado), readFile(novo));
}

}  // namespace
}  // namespace zeldu::hostsim
