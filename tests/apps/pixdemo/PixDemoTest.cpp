// The demonstration runs the whole flow against its own local server and prints a BR Code that reads
// back with a correct CRC.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PixDemo.h"
#include "TlvReader.h"

TEST(PixDemo, RunsTheWholeFlowAndPrintsAValidBrCode) {
    QString out, err;
    QTextStream o(&out), e(&err);
    ASSERT_EQ(zeldu::pixdemo::run({}, o, e), 0) << err.toStdString();
    o.flush();
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6) << out.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1. Token OAuth2 obtido")));
    const QRegularExpressionMatch txid =
        QRegularExpression(QStringLiteral("txid ([0-9A-F]{32}), location (\\d+) \\(([^)]+)\\)"))
            .match(lines[2]);
    ASSERT_TRUE(txid.hasMatch()) << lines[2].toStdString();
    EXPECT_TRUE(
        lines[3].startsWith(QStringLiteral("3. Cobrança lida de volta: status ATIVA, valor R$ 1.234,56")));
    const QString code = lines[5];
    ASSERT_TRUE(pixtest::CrcOk(code)) << code.toStdString();
    EXPECT_EQ(pixtest::ReadTlv(pixtest::ReadTlv(code).value("26")).value("25"), txid.captured(3));
    EXPECT_TRUE(err.isEmpty());
}

TEST(PixDemo, ArgumentsOtherThanHelpAreRefused) {
    QString out, err;
    QTextStream o(&out), e(&err);
    EXPECT_EQ(zeldu::pixdemo::run({QStringLiteral("--help")}, o, e), 0);
    EXPECT_EQ(zeldu::pixdemo::run({QStringLiteral("--banco")}, o, e), 2);
    o.flush();
    e.flush();
    EXPECT_TRUE(out.startsWith(QStringLiteral("uso: pixdemo")));
    EXPECT_TRUE(err.startsWith(QStringLiteral("uso: pixdemo")));
}
