// Session services of the stand-in: the role's pass phrase, USER, SYSDATE from the clock,
// sequences and the routines of the ZELDU schema.
#include <gtest/gtest.h>

#include "OracleTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/core/Settings.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "platform/oracle/ServerPackages.h"
#include "platform/oracle/SqliteConnection.h"
#include "platform/oracle/ZelduRoutines.h"

namespace zeldu::oracle {
namespace {

// The wrong phrases in the role test are variations of this 29-character value, so changing its
// length or case means revisiting them.
const QString kPhrase = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123");

// A routine registered from its own file at load time, as the feature areas register theirs.
const ServerRoutineRegistration kDobro(ServerRoutineRegistration::Function, "ZELDU.PKG_TESTE.DOBRO",
                                       [](ServerCall& call) { return Variant(call.arg(0).toInt() * 2); });

// Each test gets its own in-memory database with the schema built afresh, which is why a test can
// expect a sequence to start at 1. Settings and ServerPackages are shared by the whole process and
// outlive the fixture, so they have to be reset by hand.
class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db = openConnection(QStringLiteral(":memory:"));
        createSchema(*db);
    }
    // GoogleTest also runs this after a failed assertion, so an override or a forced failure left
    // by a test that stopped early doesn't reach the next one.
    void TearDown() override {
        Settings::clearOverrides();
        ServerPackages::instance().clearFailures();
    }
    std::unique_ptr<Connection> db;
};

TEST_F(SessionTest, SetRoleChecksThePassPhraseSetting) {
    // With no phrase configured, even the right one is refused.
    Settings::set("role_passphrase", std::nullopt);
    EXPECT_THROW(testing::execute(*db, "SET ROLE ZELDU_USER IDENTIFIED BY " + kPhrase), OracleError);
    Settings::set("role_passphrase", kPhrase);
    // In order: same length but a different last character, same letters in lower case, a bare
    // prefix, and the full phrase with one character added. Together they demand an exact,
    // case-sensitive comparison over the whole length.
    const QString wrong[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ124", "abcdefghijklmnopqrstuvwxyz123", "ABC",
                             kPhrase + "4"};
    for (const QString& phrase : wrong) {
        try {
            testing::execute(*db, "SET ROLE ZELDU_USER IDENTIFIED BY " + phrase);
            ADD_FAILURE() << phrase.toStdString();
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 1979);
            // The last wrong phrase contains the right one, so an error that merely echoed what
            // the caller typed would fail here too.
            EXPECT_FALSE(e.text().contains(kPhrase)) << "the expected phrase leaked";
        }
    }
    testing::execute(*db, "SET ROLE ZELDU_USER IDENTIFIED BY " + kPhrase);
}

TEST_F(SessionTest, UserAndSysdateComeFromTheSessionServices) {
    // The 250 ms are there to be dropped: SYSDATE gives 09:15:30, as an Oracle DATE holds whole
    // seconds, and TRUNC takes it back to midnight.
    ScopedFixedClock clock(QDateTime(QDate(2025, 3, 5), QTime(9, 15, 30, 250)));
    EXPECT_EQ(testing::rows(*db, "select user \"USER\", SYSDATE \"Data\", TRUNC(SYSDATE) D from dual"),
              QStringList{"ZELDU|2025-03-05 09:15:30|2025-03-05 00:00:00"});
    // The rows helper compares text only, so the column's name and kind are read from the
    // statement itself. The quoted alias has to keep its mixed case.
    auto st = db->prepare("SELECT SYSDATE \"Data\" FROM DUAL");
    st->execute();
    EXPECT_EQ(st->columnName(0), "Data");
    EXPECT_EQ(st->columnKind(0), ColumnKind::Date);
}

TEST_F(SessionTest, SequencesCountPerCallAndUnknownOnesFail) {
    EXPECT_EQ(testing::rows(*db, "SELECT ZELDU.SQ_NOTIFICACAO.NEXTVAL SEQUENCIAL FROM DUAL"),
              QStringList{"1"});
    // The lower-case name reaches the same counter, hence 2 and not a second 1.
    EXPECT_EQ(testing::rows(*db, "SELECT zeldu.sq_notificacao.nextval SEQUENCIAL FROM DUAL"),
              QStringList{"2"});
    EXPECT_THROW(testing::rows(*db, "SELECT ZELDU.SQ_NAO_EXISTE.NEXTVAL SEQUENCIAL FROM DUAL"), OracleError);
}

// When the sequence cannot be advanced, the caller gets that error, never the last value once more
// (an earlier statement's row count used to pass for the advance) nor "sequence does not exist".
TEST_F(SessionTest, ASequenceThatCannotAdvanceFailsWithTheCauseInsteadOfRepeatingItsValue) {
    EXPECT_EQ(testing::rows(*db, "SELECT ZELDU.SQ_NOTIFICACAO.NEXTVAL FROM DUAL"), QStringList{"1"});
    // The cast is unchecked and relies on openConnection giving a SqliteConnection for ":memory:".
    // The quoted table name is a single identifier with a dot in it.
    static_cast<SqliteConnection&>(*db).execRaw(
        QStringLiteral("CREATE TRIGGER TRAVA BEFORE UPDATE ON \"SYS.SEQUENCES\" BEGIN SELECT RAISE(ABORT, "
                       "'sequencia travada'); END"));
    // This must stay between the trigger and the next NEXTVAL: it leaves a row count of 1 behind,
    // just what a successful advance would leave.
    testing::execute(*db, "INSERT INTO ZELDU.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 1)");  // one row changed
    try {
        testing::rows(*db, "SELECT ZELDU.SQ_NOTIFICACAO.NEXTVAL FROM DUAL");
        ADD_FAILURE() << "the sequence gave a value";
    } catch (const OracleError& e) {
        EXPECT_TRUE(e.text().contains("sequencia travada")) << e.text().toStdString();
    }
}

TEST_F(SessionTest, ZelduRoutines) {
    testing::execute(*db, "INSERT INTO ZELDU_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Três')");
    EXPECT_EQ(testing::rows(*db, "select ZELDU.PKG_ZELDU.Get_Empresa EMPRESA from dual"),
              QStringList{"<null>"});
    // The number is bound as a double, yet must read back as "3", not "3.0".
    testing::execute(*db, "BEGIN ZELDU.PKG_ZELDU.SET_EMPRESA(:empresa); END;", {{"empresa", 3.0}});
    EXPECT_EQ(testing::rows(*db, "select ZELDU.PKG_ZELDU.Get_Empresa EMPRESA from dual"), QStringList{"3"});
    // NVL turns null into 0, so these zeros hold whether a flag is unset or stored as 0.
    EXPECT_EQ(
        testing::rows(
            *db,
            "SELECT NVL(zeldu.pkg_zeldu.get_NO_INSERT,0) NO_INSERT, NVL(zeldu.pkg_zeldu.get_NO_UPDATE,0) "
            "NO_UPDATE, NVL(zeldu.pkg_zeldu.get_NO_DELETE,0) NO_DELETE from DUAL"),
        QStringList{"0|0|0"});
    setSessionRight(*db, "NO_DELETE", 1);
    EXPECT_EQ(testing::rows(*db, "SELECT NVL(zeldu.pkg_zeldu.get_NO_DELETE,0) FROM DUAL"), QStringList{"1"});
    EXPECT_EQ(testing::rows(*db, "SELECT ZELDU.PERMISSAO_EMPRESA(3), ZELDU.PERMISSAO_EMPRESA(9) FROM DUAL"),
              QStringList{"1|0"});
    testing::execute(*db, "BEGIN ZELDU.SET_NLS_PARAMETERS; END;");
}

TEST_F(SessionTest, ErrorMessageFunctionGivesTheApplicationText) {
    // For an ORA-20001 error the code prefix and the stack lines after the first are cut off,
    // leaving only the message. The ORA-00942 text comes back whole, prefix included.
    const std::vector<std::pair<QString, QString>> cases = {
        {"ORA-20001: Romaneio já fechado\nORA-06512: em \"ZELDU_VEN.PKG_ROMANEIO\", line 10",
         "Romaneio já fechado"},
        {"ORA-00942: a tabela ou view não existe", "ORA-00942: a tabela ou view não existe"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(
            testing::rows(*db, "select zeldu.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", in}}),
            QStringList{out});
}

TEST_F(SessionTest, InconsistenciesAreWrittenAndForgotten) {
    // The inconsistency is handed over first and the routine call then writes it to the table. The
    // seven values expected are the six columns of i.* followed by the substr copy of the
    // description.
    addPendingInconsistency(*db, {1, QDate(2025, 3, 5), "K1", "NF", "123", "Conta não encontrada"});
    testing::execute(*db, "BEGIN  ZELDU_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_EQ(testing::rows(*db,
                            "select i.*, substr(i.descricao_erro, 1, 250) descricao from "
                            "zeldu_fis.inconsistencia_contabilizacao i order by i.data, i.especie"),
              QStringList{"1|2025-03-05 00:00:00|K1|NF|123|Conta não encontrada|Conta não encontrada"});
    testing::execute(*db,
                     "BEGIN  ZELDU_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                     "ZELDU_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_EQ(testing::rows(*db, "SELECT COUNT(*) FROM ZELDU_FIS.INCONSISTENCIA_CONTABILIZACAO"),
              QStringList{"0"});
}

TEST_F(SessionTest, RoutinesRegisteredAtLoadTimeAreCallable) {
    // Registered in upper case and called in lower case, the lambda doubles 21 to 42. Nothing
    // registers TRIPLO, so that call has to throw.
    EXPECT_EQ(testing::rows(*db, "SELECT zeldu.pkg_teste.dobro(21) FROM DUAL"), QStringList{"42"});
    EXPECT_THROW(testing::rows(*db, "SELECT zeldu.pkg_teste.triplo(21) FROM DUAL"), OracleError);
}

TEST_F(SessionTest, AnyRoutineCanBeMadeToFail) {
    ServerPackages::instance().setFailure("zeldu.pkg_zeldu.get_empresa",
                                          QStringLiteral("ORA-20002: fora do ar"));
    EXPECT_THROW(testing::rows(*db, "select ZELDU.PKG_ZELDU.Get_Empresa EMPRESA from dual"), OracleError);
    // The failure was set under a lower-case name and is cleared under the upper-case one, so both
    // must lead to the same entry or the last query would still throw.
    ServerPackages::instance().setFailure("ZELDU.PKG_ZELDU.GET_EMPRESA", std::nullopt);
    EXPECT_NO_THROW(testing::rows(*db, "select ZELDU.PKG_ZELDU.Get_Empresa EMPRESA from dual"));
}

}  // namespace
}  // namespace zeldu::oracle
