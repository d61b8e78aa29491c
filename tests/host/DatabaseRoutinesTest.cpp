/*
 * Runs the database helper routines through a connection that logs each statement with its binds,
 * then checks the returned value, the logged SQL and the rows left behind. The routines take no
 * connection argument: they reach the log through the TDatabase that the fixture registers under
 * kDataBase and hands the recording connection. Test data and row checks go straight to the inner
 * connection instead. A test that inspects the log clears it just before the call it measures, so
 * order matters between preparing data, clearing and calling.
 */
#include <gtest/gtest.h>

#include "HostFixtures.h"
#include "support/QtPrinters.h"
#include "common/U_ZELDU.h"
#include "platform/core/Clock.h"
#include "platform/core/DateSerial.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"

namespace zeldu {
namespace {

using host::testing::RecordingConnection;
using host::testing::run;

class DatabaseRoutines : public ::testing::Test {
  protected:
    void SetUp() override {
        host::testing::createHostTables(connection.inner());
        run(connection.inner(), "BEGIN ZELDU.SET_NLS_PARAMETERS; END;");  // as the host's session has it
        database.SetHandle(&connection);
        // Cleared last, so that a test which starts by calling a routine finds only that routine's
        // statements.
        connection.log().clear();
    }

    // Reads just the first row and joins its columns with '|', so one string compares a whole row:
    // NUMERO 42 with two empty columns gives "42|null|null". A query without rows gives "<no
    // row>", which keeps a missing row apart from a row of nulls.
    QString rowOf(const QString& sql) {
        auto s = connection.inner().prepare(sql);
        s->execute();
        if (!s->next()) return QStringLiteral("<no row>");
        QStringList values;
        for (int i = 0; i < s->columnCount(); ++i) {
            const Variant v = s->value(i);
            values << (v.isNull() ? QStringLiteral("null") : v.toString());
        }
        return values.join(u'|');
    }

    // Declared before the database, which holds a pointer to it: members are destroyed in reverse
    // order, so the connection outlives its user.
    RecordingConnection connection;
    TDatabase database{kDataBase};
};

TEST_F(DatabaseRoutines, NomeEmpresaCapitalisesAsciiLettersOnly) {
    run(connection.inner(), "INSERT INTO ZELDU_FIS.EMPRESA VALUES (3, 'Frigorífico São João ltda')");
    // Only a to z are raised; í and ã keep their case, so a full Unicode upper-casing would fail
    // here.
    EXPECT_EQ(NomeEmpresa(3), QStringLiteral("FRIGORíFICO SãO JOãO LTDA"));
    // A code without a row gives an empty string, not an exception.
    EXPECT_EQ(NomeEmpresa(4), QString());
    connection.log().clear();
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-2), QStringLiteral("<Todas>"));
    EXPECT_TRUE(connection.log().empty()) << "no statement for the pseudo company";
}

TEST_F(DatabaseRoutines, ProximoSequencialTrimsTheNameAndKeepsTheCause) {
    EXPECT_EQ(ProximoSequencial(QStringLiteral("  ZELDU.SQ_NOTIFICACAO ")), 7);
    EXPECT_EQ(connection.statements().last().trimmed(),
              QStringLiteral("SELECT ZELDU.SQ_NOTIFICACAO.NEXTVAL SEQUENCIAL FROM DUAL"));
    // The value after 7 shows that the lower-case name reaches the same sequence as the padded
    // upper-case one.
    EXPECT_EQ(ProximoSequencial(QStringLiteral("zeldu.sq_notificacao")), 8);

    // All three names end in the same message, but by two routes: a well-formed name of a missing
    // sequence fails in the database, while text that is no plain name is refused before any
    // statement. The flag tells which route is expected.
    const struct {
        QString name;
        bool reachesDatabase;
    } failing[] = {{QStringLiteral(" ZELDU.SQ_NADA "), true},
                   {QStringLiteral("DUAL; DELETE ZELDU.CLAUSULA_IN"), false},
                   {QStringLiteral("ZELDU.SQ_NOTIFICACAO.NEXTVAL FROM DUAL --"), false}};
    for (const auto& c : failing) {
        connection.log().clear();
        try {
            ProximoSequencial(c.name);
            ADD_FAILURE() << "no error for " << c.name.toStdString();
        } catch (const EZeldu& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()),
                      QStringLiteral("Sequence ") + c.name.trimmed() + QStringLiteral(" não existe!"));
            // rethrow_if_nested throws only when the error carries a nested exception; without one
            // it returns and the expectation fails.
            EXPECT_THROW(std::rethrow_if_nested(error), std::exception) << "the cause is kept";
        }
        EXPECT_EQ(!connection.log().empty(), c.reachesDatabase) << c.name.toStdString();
    }
}

TEST_F(DatabaseRoutines, InsereClausulaPicksTheColumnByKindAndBindsText) {
    const QDateTime noon(QDate(2025, 3, 5), QTime(12, 30));
    // The kind of the value picks the column, yet the value is bound as text in the session's
    // format, with a decimal comma and day first. Currency counts ten-thousandths: 25000 / 10000
    // is bound as "2,5".
    const struct {
        Variant value;
        QString column;
        QString boundText;
        QString stored;  // NUMERO|DATA|CARACTER as read back
    } cases[] = {
        {Variant::fromInteger(42), "NUMERO ) ", "42", "42|null|null"},
        {Variant::fromSmallint(7), "NUMERO ) ", "7", "7|null|null"},
        {Variant::fromByte(9), "NUMERO ) ", "9", "9|null|null"},
        {Variant::fromDouble(1.5), "NUMERO ) ", "1,5", "1,5|null|null"},
        {Variant::fromCurrency(25000), "NUMERO ) ", "2,5", "2,5|null|null"},
        {Variant::fromDate(QDate(2025, 3, 5)), "DATA )", "05/03/2025", "null|05/03/2025|null"},
        {Variant::fromDateTime(noon), "DATA )", "05/03/2025 12:30:00", "null|05/03/2025 12:30:00|null"},
        {Variant::fromString(QStringLiteral("ABC")), "CARACTER ) ", "ABC", "null|null|ABC"},
    };
    for (const auto& c : cases) {
        // Leaves key 5 with a single row per case, since rowOf looks at the first row only. It
        // comes before the log is cleared so that the insert alone is counted.
        LimpaClausula(5);
        connection.log().clear();
        InsereClausula(5, c.value);
        ASSERT_EQ(connection.log().size(), 1u);
        const auto& recorded = connection.log().front();
        EXPECT_TRUE(recorded.sql.contains(c.column)) << recorded.sql.toStdString();
        bool sawText = false;
        for (const auto& [name, value] : recorded.binds) {
            // Skips the other binds, such as the key. sawText then makes the case fail if no DADOS
            // bind was found, instead of passing with nothing compared.
            if (name.compare(QStringLiteral("DADOS"), Qt::CaseInsensitive) != 0) continue;
            EXPECT_TRUE(value.isString());
            EXPECT_EQ(value.toString(), c.boundText);
            sawText = true;
        }
        EXPECT_TRUE(sawText);
        EXPECT_EQ(rowOf("SELECT NUMERO, DATA, CARACTER FROM ZELDU.CLAUSULA_IN WHERE CHAVE = 5"), c.stored)
            << c.boundText.toStdString();
    }
}

TEST_F(DatabaseRoutines, InsereClausulaRefusesOtherKindsBeforeWriting) {
    // Int64 is refused although Integer, Smallint and Byte are accepted, so a new integer kind is
    // not covered by the existing ones.
    const Variant refused[] = {Variant(), Variant::null(), Variant::fromBool(true), Variant::fromInt64(5),
                               Variant::fromBytes(QByteArray("x"))};
    for (const Variant& value : refused) {
        connection.log().clear();
        try {
            InsereClausula(6, value);
            ADD_FAILURE() << Variant::typeName(value.type()).toStdString();
        } catch (const EZeldu& error) {
            EXPECT_STREQ(error.what(), "Tipo de dado inválido!");
        }
        EXPECT_TRUE(connection.log().empty());
    }
    EXPECT_EQ(rowOf("SELECT COUNT(*) FROM ZELDU.CLAUSULA_IN"), QStringLiteral("0"));
}

TEST_F(DatabaseRoutines, LimpaClausulaEmptiesOnlyItsKey) {
    InsereClausula(1, Variant::fromInteger(10));
    InsereClausula(1, Variant::fromInteger(11));
    InsereClausula(2, Variant::fromInteger(20));
    LimpaClausula(1);
    // One row is left and its key is 2, which proves both that the two rows of key 1 went and that
    // the other key stayed.
    EXPECT_EQ(rowOf("SELECT COUNT(*), MIN(CHAVE) FROM ZELDU.CLAUSULA_IN"), QStringLiteral("1|2"));
}

TEST_F(DatabaseRoutines, BuscaValorAddsTheConditionAsOneLine) {
    run(connection.inner(), "INSERT INTO ZELDU_FIS.EMPRESA VALUES (3, 'Norte')");
    run(connection.inner(), "INSERT INTO ZELDU_FIS.EMPRESA VALUES (4, 'Sul')");
    const Variant plain =
        BuscaValor("ZELDU_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Variant::fromInteger(3));
    EXPECT_EQ(plain.toString(), QStringLiteral("Norte"));
    EXPECT_FALSE(connection.statements().last().contains(QStringLiteral("AND")));

    const Variant filtered = BuscaValor("ZELDU_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                                        "RAZAO_SOCIAL <> 'Sul'", Variant::fromInteger(4));
    // Company 4 exists but is 'Sul', which the condition excludes, so the result is null just as
    // for a missing row.
    EXPECT_TRUE(filtered.isNull());
    // The parentheses keep an OR inside the condition from widening the match on the key.
    EXPECT_EQ(connection.statements().last().count(QStringLiteral("AND (RAZAO_SOCIAL <> 'Sul')")), 1);

    EXPECT_TRUE(
        BuscaValor("ZELDU_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Variant::null()).isNull());
    // A text key finds the numeric code 4.
    EXPECT_EQ(BuscaValor("ZELDU_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Variant::fromString("4"))
                  .toString(),
              QStringLiteral("Sul"));
}

TEST_F(DatabaseRoutines, NamesPastedIntoSqlMustBeIdentifiers) {
    connection.log().clear();
    EXPECT_THROW(BuscaValor("ZELDU_FIS.EMPRESA", "RAZAO_SOCIAL FROM ZELDU_FIS.EMPRESA --", "CODIGO_EMPRESA",
                            "", Variant::fromInteger(1)),
                 EZeldu);
    EXPECT_THROW(BuscaValor("ZELDU_FIS.EMPRESA e, DUAL", "X", "CODIGO_EMPRESA", "", Variant::fromInteger(1)),
                 EZeldu);
    EXPECT_THROW(ValorConfiguracao("1 FROM DUAL UNION SELECT USER"), EZeldu);
    EXPECT_TRUE(connection.log().empty());

    // A name is one or more parts joined by single dots. Each part starts with a letter, and the
    // accepted cases go on with ASCII letters, digits, '_', '$' or '#'. "A..B" and "A." fail on an
    // empty part, "Ação" on its accented letters.
    const std::pair<const char*, bool> names[] = {
        {"CALCULO_FATURAMENTO", true},
        {"Zeldu_Fro.Sq_Item_Lancamento_Despesa", true},
        {"A$B#1", true},
        {"", false},
        {"1ABC", false},
        {"A..B", false},
        {"A.", false},
        {"A B", false},
        {"\"A\"", false},
        {"A;B", false},
        {"Ação", false},
    };
    for (const auto& [name, valid] : names)
        EXPECT_EQ(isPlainIdentifier(QString::fromUtf8(name)), valid) << name;
}

TEST_F(DatabaseRoutines, ValorConfiguracaoIsNullWithoutARowAndRaisesForAnUnknownColumn) {
    EXPECT_TRUE(ValorConfiguracao("calculo_faturamento").isNull());
    run(connection.inner(), "INSERT INTO ZELDU.CONFIG_ZELDU VALUES ('METODO_C')");
    EXPECT_EQ(ValorConfiguracao("calculo_faturamento").toString(), QStringLiteral("METODO_C"));
    // The name is a valid identifier, so it passes the name check and the failure has to come
    // later. It must not be mistaken for the null of an empty table.
    EXPECT_ANY_THROW(ValorConfiguracao("COLUNA_QUE_NAO_EXISTE"));
}

TEST_F(DatabaseRoutines, SessionValues) {
    const Variant none = EmpresaAtual();
    EXPECT_EQ(none.type(), VarType::Integer);
    EXPECT_EQ(none.toInt(), 0) << "a company context the server has not set reads as 0";
    run(connection.inner(), "BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(12); END;");
    EXPECT_EQ(EmpresaAtual().toInt(), 12);

    EXPECT_EQ(UsuarioBanco(), connection.user());

    const QDateTime fixed(QDate(2025, 3, 5), QTime(14, 15, 16));
    ScopedFixedClock clock(fixed);
    // The routine follows the application's clock, so fixing it makes an exact comparison
    // possible.
    EXPECT_DOUBLE_EQ(DataHoraServidor(), toDateSerial(fixed));
}

}  // namespace
}  // namespace zeldu
