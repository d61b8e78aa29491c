// Provider flags set by name and the update statements generated from them.
#include "DbFixture.h"
#include "platform/db/DBErrors.h"
#include "platform/db/ProviderFlags.h"
#include "platform/db/TUpdateSQL.h"

using namespace zeldu;
using zeldu::testing::DbFixture;

namespace {

// Two companies number their documents from 1, so a document is found by both columns together;
// the carrier's name comes from a join and is no column of the table written.
class GeneratedUpdateTest : public DbFixture {
  protected:
    void SetUp() override {
        DbFixture::SetUp();
        exec({"CREATE TABLE DOC (EMPRESA NUMBER(5), NUMERO NUMBER(10), NOME VARCHAR2(40), KM NUMBER(10), "
              "CODIGO_TRANSP NUMBER(5))",
              "CREATE TABLE TRANSP (CODIGO NUMBER(5), RAZAO_SOCIAL VARCHAR2(40))",
              "INSERT INTO TRANSP VALUES (7, 'Transportes Sete')",
              "INSERT INTO DOC VALUES (1, 1, 'um', NULL, 7)", "INSERT INTO DOC VALUES (2, 1, 'outro um', 50, 7)"});
        // Both documents have NUMERO 1 and differ in EMPRESA, and the first has a null KM; the
        // tests below depend on both facts.
        q = query("SELECT D.EMPRESA, D.NUMERO, D.NOME, D.KM, D.CODIGO_TRANSP, T.RAZAO_SOCIAL FROM DOC D, TRANSP T "
                  "WHERE T.CODIGO = D.CODIGO_TRANSP ORDER BY D.EMPRESA, D.NUMERO");
        q->SetCachedUpdates(true);
        // No statement text is set, only the table, so inserts, changes and deletes are generated
        // from the fields' provider flags.
        update.SetTableName(QStringLiteral("DOC"));
        q->SetUpdateObject(&update);
        q->Open();
        // Takes away every flag, so the joined name is neither written nor compared; DOC has no
        // such column.
        setFieldFlags(*q, {QStringLiteral("RAZAO_SOCIAL")}, {});
    }
    TField& field(const char* name) { return q->FieldByName(QString::fromUtf8(name)); }
    // Three places in fixed order, a letter if the flag is set and a dash if not: a field that is
    // written and compared but is no key gives "UW-".
    QString flagsOf(const char* name) {
        const TProviderFlags flags = field(name).ProviderFlags();
        return QString(flags.testFlag(pfInUpdate) ? u'U' : u'-') + (flags.testFlag(pfInWhere) ? u'W' : u'-') +
               (flags.testFlag(pfInKey) ? u'K' : u'-');
    }
    QString flagsOfAll() {
        QStringList all;
        for (const char* name : {"EMPRESA", "NUMERO", "NOME", "KM", "CODIGO_TRANSP", "RAZAO_SOCIAL"})
            all << flagsOf(name);
        return all.join(u' ');
    }
    QString stored() { return rows("SELECT EMPRESA, NUMERO, NOME, KM FROM DOC ORDER BY EMPRESA, NUMERO"); }
    void renameFirst(const char* nome) { changeFirst(*q, "NOME", nome); }

    TUpdateSQL update;
    std::unique_ptr<TQuery> q;
};

TEST_F(GeneratedUpdateTest, AFieldStartsWrittenAndComparedAndNotRequired) {
    // A new query is used because SetUp has already changed flags on q.
    auto fresh = query("SELECT EMPRESA FROM DOC");
    fresh->Open();
    EXPECT_EQ(fresh->FieldByName(QStringLiteral("EMPRESA")).ProviderFlags(), TProviderFlags({pfInUpdate, pfInWhere}));
    EXPECT_FALSE(fresh->FieldByName(QStringLiteral("EMPRESA")).Required());
}

TEST_F(GeneratedUpdateTest, SetFieldFlagsGivesExactlyTheFlagsAndDropsRequired) {
    // Set first so that its loss below can be seen. The name "nome" in lower case also shows that
    // fields are found in any case.
    field("NOME").SetRequired(true);
    setFieldFlags(*q, {QStringLiteral("nome"), QStringLiteral("KM")}, {pfInKey});
    EXPECT_EQ(flagsOf("NOME"), "--K");
    EXPECT_EQ(flagsOf("KM"), "--K");
    EXPECT_FALSE(field("NOME").Required());
    EXPECT_EQ(flagsOf("EMPRESA"), "UW-");
}

TEST_F(GeneratedUpdateTest, SetKeyFieldsKeepsTheWhereFlagOnEveryKeyField) {
    struct Case {
        QStringList keys;
        QString flags;  // EMPRESA NUMERO NOME KM CODIGO_TRANSP RAZAO_SOCIAL
    } cases[] = {
        {{"NUMERO"}, "U-- UWK U-- U-- U-- ---"},
        {{"EMPRESA", "NUMERO"}, "UWK UWK U-- U-- U-- ---"},
        {{"numero", "Empresa"}, "UWK UWK U-- U-- U-- ---"},
        {{}, "UW- UW- UW- UW- UW- ---"},
    };
    for (const auto& c : cases) {
        // The flags set by one case would carry over into the next, so each starts from "UW-".
        // RAZAO_SOCIAL is left out and keeps no flags throughout.
        for (const char* name : {"EMPRESA", "NUMERO", "NOME", "KM", "CODIGO_TRANSP"})
            field(name).SetProviderFlags({pfInUpdate, pfInWhere});
        // Naming keys takes the where flag from the other fields but leaves them written: with
        // NUMERO alone, NOME goes from "UW-" to "U--". An empty list changes nothing.
        setKeyFields(*q, c.keys);
        EXPECT_EQ(flagsOfAll(), c.flags) << c.keys.join(u',').toStdString();
    }
}

TEST_F(GeneratedUpdateTest, AnUnknownKeyNameIsRefusedAndNoFlagChanges) {
    // The valid name comes first, so a version that set flags while still looking up names would
    // leave EMPRESA changed. Every name must be found before a flag is touched.
    EXPECT_THROW(setKeyFields(*q, {QStringLiteral("EMPRESA"), QStringLiteral("NUMRO")}), EDatabaseError);
    EXPECT_EQ(flagsOfAll(), "UW- UW- UW- UW- UW- ---");
    EXPECT_THROW(setFieldFlags(*q, {QStringLiteral("NADA")}, {}), EDatabaseError);
}

TEST_F(GeneratedUpdateTest, AnUpdateKeyedByTwoColumnsChangesOnlyItsOwnRow) {
    setKeyFields(*q, {QStringLiteral("EMPRESA"), QStringLiteral("NUMERO")});
    // In SQL a comparison with null is not true, even between two nulls, so each column also gets
    // an IS NULL branch to find rows whose old value was null.
    EXPECT_EQ(update.StatementFor(TUpdateKind::ukModify, *q),
              "UPDATE DOC SET EMPRESA = :EMPRESA, NUMERO = :NUMERO, NOME = :NOME, KM = :KM, "
              "CODIGO_TRANSP = :CODIGO_TRANSP WHERE "
              "(EMPRESA = :OLD_EMPRESA OR (EMPRESA IS NULL AND :OLD_EMPRESA IS NULL)) AND "
              "(NUMERO = :OLD_NUMERO OR (NUMERO IS NULL AND :OLD_NUMERO IS NULL))");
    renameFirst("um alterado");
    q->ApplyUpdates();
    // The second document also has NUMERO 1 and keeps its name only because EMPRESA is compared as
    // well.
    EXPECT_EQ(stored(), "1:1:um alterado: 2:1:outro um:50");
}

TEST_F(GeneratedUpdateTest, WithoutAKeyEveryComparedFieldFindsTheRowANullOneToo) {
    // Without a key the five fields of DOC are all compared. KM = :OLD_KM cannot match the null,
    // so the row is found through the IS NULL branch.
    renameFirst("um alterado");  // its KM is null
    q->ApplyUpdates();
    EXPECT_EQ(stored(), "1:1:um alterado: 2:1:outro um:50");
    EXPECT_FALSE(q->UpdatesPending());
}

TEST_F(GeneratedUpdateTest, InsertAndDeleteAreGeneratedFromTheSameFlags) {
    setKeyFields(*q, {QStringLiteral("EMPRESA"), QStringLiteral("NUMERO")});
    // The columns are the fields with the update flag, in select order, which leaves out the
    // joined RAZAO_SOCIAL.
    EXPECT_EQ(update.StatementFor(TUpdateKind::ukInsert, *q),
              "INSERT INTO DOC (EMPRESA, NUMERO, NOME, KM, CODIGO_TRANSP) "
              "VALUES (:EMPRESA, :NUMERO, :NOME, :KM, :CODIGO_TRANSP)");
    q->First();
    q->Delete();
    q->Append();
    field("EMPRESA").SetAsInteger(1);
    field("NUMERO").SetAsInteger(2);
    field("NOME").SetAsString(QStringLiteral("dois"));
    q->Post();
    q->ApplyUpdates();
    // Document 1:1 is deleted and 1:2 is inserted with no KM, so its text ends in a colon.
    EXPECT_EQ(stored(), "1:2:dois: 2:1:outro um:50");
}

// An update comparing no field would have no condition to pick out its row, one writing no field
// would have an empty SET list, and the third table name carries a second statement.
TEST_F(GeneratedUpdateTest, AStatementThatCouldNotFindItsRowOrWritesNothingIsRefusedAndTheCacheStays) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"no field compared", [&] { setFieldFlags(*q, {"EMPRESA", "NUMERO", "NOME", "KM", "CODIGO_TRANSP"}, {pfInUpdate}); }},
        {"no field written", [&] { setFieldFlags(*q, {"EMPRESA", "NUMERO", "NOME", "KM", "CODIGO_TRANSP"}, {pfInWhere}); }},
        {"a table name that is no name", [&] { update.SetTableName(QStringLiteral("DOC; DELETE FROM DOC")); }},
    };
    for (const auto& c : cases) {
        c.arrange();
        renameFirst("nunca gravado");
        EXPECT_THROW(q->ApplyUpdates(), EDatabaseError) << c.what;
        EXPECT_TRUE(q->UpdatesPending()) << c.what;
        EXPECT_EQ(stored(), "1:1:um: 2:1:outro um:50") << c.what;
        // Drops the pending rename and then restores table name and flags, so that each case fails
        // for its own reason alone.
        q->CancelUpdates();
        update.SetTableName(QStringLiteral("DOC"));
        setFieldFlags(*q, {"EMPRESA", "NUMERO", "NOME", "KM", "CODIGO_TRANSP"}, {pfInUpdate, pfInWhere});
    }
}

TEST_F(GeneratedUpdateTest, StatementsSetByHandComeFirstAndNothingIsGeneratedWithoutATable) {
    // The upper-case result proves that this text ran: a generated statement would have stored
    // "maiusculas" as typed.
    update.ModifySQL().Add(QStringLiteral("UPDATE DOC SET NOME = UPPER(:NOME) WHERE EMPRESA = :OLD_EMPRESA AND NUMERO = :OLD_NUMERO"));
    renameFirst("maiusculas");
    q->ApplyUpdates();
    EXPECT_EQ(stored(), "1:1:MAIUSCULAS: 2:1:outro um:50");
    update.SetTableName(QString());
    // Only the modify text was set by hand, so for a delete there is neither a text nor a table,
    // and the result is an empty string rather than an error.
    EXPECT_EQ(update.StatementFor(TUpdateKind::ukDelete, *q), QString());
}

TEST_F(GeneratedUpdateTest, ARequiredFieldWithoutAValueKeepsTheRowInInsert) {
    field("NOME").SetRequired(true);
    q->Append();
    field("EMPRESA").SetAsInteger(3);
    try {
        q->Post();
        // Unlike FAIL, this does not leave the test, so the state checks below still run.
        ADD_FAILURE() << "posted";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.text(), "Field 'NOME' must have a value");
    }
    EXPECT_EQ(q->State(), TDataSetState::dsInsert);
    // The refused post kept the row and its EMPRESA, so filling in the missing field is enough for
    // the next Post to succeed.
    field("NOME").SetAsString(QStringLiteral("tres"));
    q->Post();
    EXPECT_EQ(q->State(), TDataSetState::dsBrowse);
}

}  // namespace
