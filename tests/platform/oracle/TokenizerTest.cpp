/*
 * Checks that splitting SQL into tokens loses nothing: joining the tokens must rebuild the input
 * exactly, both for hand-picked fragments and for a fixture file of statements. A separate test
 * fixes where tokens begin and end and which kind each one gets, since a join alone would also
 * succeed with wrong cuts.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/oracle/SqlTokenizer.h"

namespace zeldu::oracle {
namespace {

TEST(SqlTokenizer, ConcatenatingTheTokensGivesBackTheInput) {
    // Malformed input must survive too: a comment and a string left open at the end, and an empty
    // text.
    const char* inputs[] = {
        "select a.b, 'it''s', \"Razão Social\", :1, :Data_Final + 0.99999 from t -- fim\n",
        "/* Clausula WHERE */ x(+)= y || 'a' <> 1.5E3 /*+ unterminated",
        "'open string",
        "BEGIN  ZELDU_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;",
        "SELECT SUM(DECODE(SUM(ITEM.PESO),0,0,(SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) OVER() PESO_TOTAL",
        "\t\r\n  ",
        "",
        "select café, ção$#x, .5 from dual where a != b and c ^= d and e := f",
    };
    for (const char* in : inputs) {
        const QString text = QString::fromUtf8(in);
        EXPECT_EQ(joinTokens(tokenize(text)), text) << in;
    }
}

TEST(SqlTokenizer, GivesBackEveryApplicationStatementByteForByte) {
    // A file that failed to open would read as empty text and pass the comparison, hence the
    // assertion.
    QFile file(ZELDU_TEST_FIXTURES "/oracle/application_statements.sql");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(joinTokens(tokenize(text)), text);
}

TEST(SqlTokenizer, KeepsLiteralsNamesCommentsAndBindsWhole) {
    const Tokens t = tokenize("x||'a;b' \"c d\" /* e */ :P_1 :\"g \"\"h\" -- f\n1.5");
    std::vector<std::pair<TokenKind, QString>> significant;
    // Blanks are dropped here but still count in t, which the index below relies on.
    for (const Token& k : t)
        if (k.kind != TokenKind::Space) significant.push_back({k.kind, k.text});
    const std::vector<std::pair<TokenKind, QString>> expected = {{TokenKind::Word, "x"},
                                                                 {TokenKind::Symbol, "||"},
                                                                 {TokenKind::String, "'a;b'"},
                                                                 {TokenKind::QuotedName, "\"c d\""},
                                                                 {TokenKind::Comment, "/* e */"},
                                                                 {TokenKind::Bind, ":P_1"},
                                                                 {TokenKind::Bind, ":\"g \"\"h\""},
                                                                 {TokenKind::Comment, "-- f"},
                                                                 {TokenKind::Number, "1.5"}};
    EXPECT_EQ(significant, expected);
    // Blanks hold indexes 3, 5, 7 and 9, so the quoted bind is token 10; its doubled quote becomes
    // one.
    EXPECT_EQ(t[10].name(), "g \"h");  // a quoted bind's name, as written between the quotes
}

}  // namespace
}  // namespace zeldu::oracle
