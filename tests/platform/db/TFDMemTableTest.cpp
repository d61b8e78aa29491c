/*
 * Exercises an in-memory table through its life: columns are defined while it is closed, Open
 * makes it usable, and rows then go through Append or Edit, field setters and Post. The fixture
 * repeats that order before each test, so a test starts with an open, empty table of three
 * columns. Reads and writes go through the current row, which Locate, Append and Delete can
 * change.
 */
#include <gtest/gtest.h>

#include "platform/db/DBErrors.h"
#include "platform/db/TFDMemTable.h"

using namespace zeldu;

namespace {

// The freight statement's carrier table: code, name and address of each carrier of one send.
class TFDMemTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        table.AddFieldDef(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), TFieldType::ftFloat);
        table.AddFieldDef(QStringLiteral("RAZAO_SOCIAL"), TFieldType::ftString, 100);
        table.AddFieldDef(QStringLiteral("EMAIL"), TFieldType::ftString, 100);
        table.Open();
    }
    void add(int code, const char* name, const QString& email) {
        table.Append();
        table.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsInteger(code);
        table.FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QString::fromUtf8(name));
        table.FieldByName(QStringLiteral("EMAIL")).SetAsString(email);
        table.Post();
    }
    QString email() { return table.FieldByName(QStringLiteral("EMAIL")).AsString(); }

    TFDMemTable table{QStringLiteral("RxMemoryEmailTransportadora")};
};

TEST_F(TFDMemTableTest, RowsAreAddedFoundEditedAndDeletedInPlace) {
    EXPECT_TRUE(table.IsEmpty());
    add(7, "Transportes Sete", QStringLiteral("sete@example.com"));
    add(9, "Nove Cargas", QStringLiteral("nove@example.com"));
    EXPECT_EQ(table.RecordCount(), 2);
    // Posted rows are final at once: a memory table keeps no pending updates to apply later.
    EXPECT_FALSE(table.UpdatesPending());
    // The add calls left the row of code 9 current, so Locate has to move back to code 7.
    ASSERT_TRUE(table.Locate(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), Variant(7.0)));
    EXPECT_EQ(email(), QStringLiteral("sete@example.com"));
    table.Edit();
    table.FieldByName(QStringLiteral("EMAIL")).SetAsString(QStringLiteral("outro@example.com"));
    table.Post();
    EXPECT_EQ(email(), QStringLiteral("outro@example.com"));
    table.Delete();
    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_FALSE(table.Locate(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), Variant(7)));

    // EmptyDataSet drops the rows but leaves the table open, while Close followed by Open also
    // loses them.
    table.EmptyDataSet();
    EXPECT_TRUE(table.Active());
    EXPECT_TRUE(table.IsEmpty());
    add(1, "Um", QString());
    table.Close();
    table.Open();
    EXPECT_TRUE(table.IsEmpty());
}

TEST_F(TFDMemTableTest, ATextLongerThanTheColumnIsRefusedNotCut) {
    add(1, "Um", QStringLiteral("um@example.com"));
    table.Edit();
    // The column holds 100 characters, so 101 is refused and the old text stays. The edit remains
    // open, which lets the next setter work without another Edit.
    EXPECT_THROW(table.FieldByName(QStringLiteral("EMAIL")).SetAsString(QString(101, u'x')), EDatabaseError);
    EXPECT_EQ(email(), QStringLiteral("um@example.com"));
    table.FieldByName(QStringLiteral("EMAIL")).SetAsString(QString(100, u'x'));
    table.Post();
    EXPECT_EQ(email().size(), 100);
}

TEST_F(TFDMemTableTest, ColumnsAreDefinedOnlyWhileClosedAndOnlyOnce) {
    EXPECT_THROW(table.AddFieldDef(QStringLiteral("OUTRO"), TFieldType::ftString), EDatabaseError);
    table.Close();
    // Column names clash regardless of case, so "email" is refused beside EMAIL. The refused
    // column is not kept: three from the fixture plus OUTRO make the four counted below.
    EXPECT_THROW(table.AddFieldDef(QStringLiteral("email"), TFieldType::ftString), EDatabaseError);
    table.AddFieldDef(QStringLiteral("OUTRO"), TFieldType::ftDateTime);
    table.Open();
    EXPECT_EQ(table.FieldCount(), 4);
    EXPECT_EQ(table.FieldByName(QStringLiteral("OUTRO")).DataType(), TFieldType::ftDateTime);
}

}  // namespace
