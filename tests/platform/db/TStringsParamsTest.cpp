/*
 * Checks the text side of the query layer without a database: the line list that holds SQL and
 * connection settings, the scan that finds parameter names in a statement, and the parameter
 * objects that carry the values. They form a chain: an edit of the lines notifies their owner, the
 * scan yields the names, and Rebuild fits the parameters to those names while keeping values
 * already set. Names are matched without regard to case throughout.
 */
#include <gtest/gtest.h>

#include <QTemporaryFile>
#include <functional>

#include "platform/db/DBErrors.h"
#include "platform/db/TParam.h"
#include "platform/db/TStrings.h"

using namespace zeldu;

TEST(TStrings, ParameterLinesLookUpTheFirstMatchIgnoringCase) {
    TStrings params;
    // LANGUAGE occurs twice in different case, and the earlier line wins, giving 3. Only the first
    // equals sign separates name from value, so AB yields "1=2".
    params.SetText(QStringLiteral("USER NAME=x\r\nLANGUAGE=3\r\nlanguage=2\r\nEMPTY=\r\nAB=1=2"));
    struct Case {
        const char* name;
        const char* value;
    } cases[] = {{"USER NAME", "x"}, {"Language", "3"}, {"EMPTY", ""}, {"AB", "1=2"}, {"MISSING", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(params.Values(QString::fromUtf8(c.name)), QString::fromUtf8(c.value)) << c.name;
    EXPECT_EQ(params.Count(), 5);
}

TEST(TStrings, TextSplitsEveryLineBreakAndReplacesTheWholeList) {
    TStrings lines;
    lines.Add(QStringLiteral("old"));
    lines.SetText(QStringLiteral("a\r\nb\nc\rd\r\n"));
    // A break at the very end closes the last line and does not start an empty one. Reading the
    // text back puts CR LF after each line, the last included, whatever breaks were given.
    EXPECT_EQ(lines.Lines(), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(lines.Text(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n"));
    lines.SetText(QString());
    EXPECT_EQ(lines.Count(), 0);
}

TEST(TStrings, EditingLinesCallsTheOwnerAndRefusesBadIndexes) {
    int changes = 0;
    // The callback is how an owner learns that its lines have changed; here it just counts.
    TStrings lines([&] { ++changes; });
    lines.Add(QStringLiteral("SELECT *"));
    lines.Add(QStringLiteral("FROM T"));
    lines.Insert(1, QStringLiteral("/* marker */"));
    EXPECT_EQ(lines.IndexOf(QStringLiteral("/* marker */")), 1);
    lines.Delete(0);
    EXPECT_EQ(lines.Lines(), (QStringList{"/* marker */", "FROM T"}));
    // Two Adds, one Insert and one Delete make four calls. Searches and refused edits must not
    // notify, so the count is still 4 at the end.
    EXPECT_EQ(changes, 4);
    EXPECT_THROW(lines.Delete(2), EDatabaseError);
    EXPECT_THROW(lines.Insert(5, QString()), EDatabaseError);
    EXPECT_EQ(lines.IndexOf(QStringLiteral("nothing")), -1);
    EXPECT_EQ(changes, 4);
}

TEST(TStrings, WholeTextFollowsEveryKindOfEdit) {
    // The whole text is kept between edits; each edit must show in the next reading.
    TStrings lines;
    lines.Assign({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(lines.Text(), QStringLiteral("a\r\nb\r\n"));
    struct Case {
        const char* edit;
        std::function<void(TStrings&)> apply;
        const char* text;
    } cases[] = {
        {"Add", [](TStrings& l) { l.Add(QStringLiteral("c")); }, "a\r\nb\r\nc\r\n"},
        {"Put", [](TStrings& l) { l.Put(0, QStringLiteral("z")); }, "z\r\nb\r\nc\r\n"},
        {"Insert", [](TStrings& l) { l.Insert(1, QStringLiteral("y")); }, "z\r\ny\r\nb\r\nc\r\n"},
        {"Delete", [](TStrings& l) { l.Delete(3); }, "z\r\ny\r\nb\r\n"},
        {"SetValue", [](TStrings& l) { l.SetValue(QStringLiteral("K"), QStringLiteral("1")); },
         "z\r\ny\r\nb\r\nK=1\r\n"},
        {"SetText", [](TStrings& l) { l.SetText(QStringLiteral("q")); }, "q\r\n"},
        {"Clear", [](TStrings& l) { l.Clear(); }, ""},
    };
    // The edits work on one list in sequence, each expected text building on the one before, so
    // cases cannot be reordered. Text is read after each edit, so a kept copy that an edit failed
    // to discard would show up in that very case.
    for (const Case& c : cases) {
        c.apply(lines);
        EXPECT_EQ(lines.Text(), QString::fromUtf8(c.text)) << c.edit;
    }
}

TEST(ParseParamNames, FindsEachNameOnceAndSkipsTextThatOnlyLooksLikeOne) {
    // Names come back in order of first use and with the spelling of that use: :Chave, :CHAVE and
    // :chave give just "Chave". Colons inside string literals (a doubled quote does not end one),
    // quoted identifiers and both kinds of comment are passed over, as are := and ::.
    struct Case {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"select zeldu.pkg_erro.mensagem_erro(:1) mensagem from dual", {"1"}},
        {"WHERE A = :Chave AND B = :CHAVE OR C = :chave", {"Chave"}},
        {"DECODE(:TRANSPORTADORA,0,T.X,:TRANSPORTADORA) AND :SITUACAO = 'A'", {"TRANSPORTADORA", "SITUACAO"}},
        {"SELECT TO_CHAR(D,'HH24:MI:SS'), 'it''s :not' FROM T WHERE X=:X", {"X"}},
        {"SELECT \"A:B\" FROM T -- :comment\nWHERE Y = :Y /* :also */", {"Y"}},
        {"BEGIN v := :IN_1; x::int; END;", {"IN_1"}},
        {"WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO", {"OLD_SEQUENCIAL_ROMANEIO"}},
        {"SELECT 1 FROM DUAL", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseParamNames(QString::fromUtf8(c.sql)), c.names) << c.sql;
}

TEST(TParams, RebuildKeepsValuesOfNamesThatStayAndLookupIgnoresCase) {
    TParams params;
    params.Rebuild({"EMPRESA", "DATA"});
    params.ParamByName(QStringLiteral("empresa")).SetAsInteger(7);
    params.Rebuild({"Data", "Empresa", "NOVO"});
    // The order follows the new list, but a name that stays keeps its parameter object with the
    // old spelling, so "Data" is still listed as DATA. NOVO is new and has no value yet.
    EXPECT_EQ(params.Names(), (QStringList{"DATA", "EMPRESA", "NOVO"}));
    EXPECT_EQ(params.ParamByName(QStringLiteral("EMPRESA")).Value().toInt(), 7);
    EXPECT_FALSE(params.ParamByName(QStringLiteral("NOVO")).Assigned());
    EXPECT_EQ(params.FindParam(QStringLiteral("OTHER")), nullptr);
    try {
        params.ParamByName(QStringLiteral("OTHER"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Parameter 'OTHER' not found"));
    }
}

TEST(TParam, TypedSettersAndBlobFromFile) {
    TParam p(QStringLiteral("P"));
    p.SetAsFloat(1.5);
    EXPECT_EQ(p.DataType(), TFieldType::ftFloat);
    p.Clear();
    // Clear sets a typed null: the type stays ftFloat and the parameter counts as assigned, unlike
    // one that was never set.
    EXPECT_TRUE(p.IsNull());
    EXPECT_EQ(p.DataType(), TFieldType::ftFloat);
    EXPECT_TRUE(p.Assigned());
    p.SetValue(Variant::fromString(QStringLiteral("x")));
    EXPECT_EQ(p.DataType(), TFieldType::ftString);

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The explicit length is needed because the data begins with a zero byte.
    file.write(QByteArray("\x00\x01bytes", 7));
    file.close();
    p.LoadFromFile(file.fileName());
    EXPECT_EQ(p.Value().toBytes(), QByteArray("\x00\x01bytes", 7));
    EXPECT_EQ(p.DataType(), TFieldType::ftBlob);

    TParam missing(QStringLiteral("M"));
    EXPECT_THROW(missing.LoadFromFile(QStringLiteral("/nonexistent/file.pdf")), EDatabaseError);
    // A failed load leaves the parameter without a value, so it cannot be mistaken for one bound
    // to null.
    EXPECT_FALSE(missing.Assigned());
}
