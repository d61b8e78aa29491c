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
    // The checks below index up to lines[5], so a wrong count has to end the test here; blank
    // lines were already dropped by the split.
    ASSERT_EQ(lines.size(), 6) << out.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1. Token OAuth2 obtido")));
    // Group 1 is the txid, 32 uppercase hex digits, group 2 a decimal number and group 3 the text
    // in parentheses, which is compared with the BR Code below.
    const QRegularExpressionMatch txid =
        QRegularExpression(QStringLiteral("txid ([0-9A-F]{32}), location (\\d+) \\(([^)]+)\\)"))
            .match(lines[2]);
    ASSERT_TRUE(txid.hasMatch()) << lines[2].toStdString();
    EXPECT_TRUE(
        lines[3].startsWith(QStringLiteral("3. Cobrança lida de volta: status ATIVA, valor R$ 1.234,56")));
    const QString code = lines[5];
    ASSERT_TRUE(pixtest::CrcOk(code)) << code.toStdString();
    // Field 26 holds a TLV list of its own, so it is read a second time to reach its subfield 25,
    // which must equal the location text printed on lines[2].
    EXPECT_EQ(pixtest::ReadTlv(pixtest::ReadTlv(code).value("26")).value("25"), txid.captured(3));
    EXPECT_TRUE(err.isEmpty());
}

TEST(PixDemo, ArgumentsOtherThanHelpAreRefused) {
    for (const char* help : {"--help", "-h"}) {
        QString out, err;
        QTextStream o(&out), e(&err);
        EXPECT_EQ(zeldu::pixdemo::run({QString::fromLatin1(help)}, o, e), 0) << help;
        o.flush();
        e.flush();
        EXPECT_TRUE(out.startsWith(QStringLiteral("uso: pixdemo"))) << help;
        EXPECT_TRUE(err.isEmpty());
    }
    // A leading dash selects the unknown-option message and a bare word the no-arguments one; "--"
    // alone counts as an unknown option.
    const std::pair<const char*, const char*> wrong[] = {
        {"--banco", "pixdemo: opção desconhecida: --banco\n"},
        {"341", "pixdemo: o pixdemo não recebe argumentos: 341\n"},
        {"--", "pixdemo: opção desconhecida: --\n"},
    };
    for (const auto& [argument, message] : wrong) {
        QString out, err;
        QTextStream o(&out), e(&err);
        EXPECT_EQ(zeldu::pixdemo::run({QString::fromLatin1(argument)}, o, e), 2);
        o.flush();
        e.flush();
        EXPECT_TRUE(out.isEmpty());
        // Comparing all of err also proves that nothing else is printed around the two lines.
        EXPECT_EQ(
            err, QString::fromUtf8(message) + QStringLiteral("Use \"pixdemo --help\" para ver as opções.\n"));
    }
}
