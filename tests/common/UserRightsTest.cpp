/*
 * Checks two kinds of user permission: one read from the user's employee row, the other from
 * values held in the database session. A fresh in-memory database is built for each test and its
 * connection handed to a database component. The functions under test take no connection argument,
 * so a test first writes the state through the fixture and then calls them.
 */
#include <gtest/gtest.h>

#include "common/U_ZELDU.h"
#include "common/UserRights.h"
#include "platform/db/TDatabase.h"
#include "platform/oracle/OpenConnection.h"
#include "platform/oracle/Schema.h"
#include "platform/oracle/ZelduRoutines.h"

namespace zeldu {
namespace {

class UserRights : public ::testing::Test {
  protected:
    UserRights() {
        oracle::createSchema(*connection);
        database.SetHandle(connection.get());
    }
    // The permission value goes into the SQL unquoted, so "NULL" becomes a real null and "1" a
    // number, while the username is quoted.
    void employee(int code, const QString& username, const QString& permite) {
        connection
            ->prepare(QStringLiteral("INSERT INTO ZELDU_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, "
                                     "PERMITE_FECHAMENTO_FRETE_VENDA) VALUES (%1, 'Nome', '%2', %3)")
                          .arg(code)
                          .arg(username, permite))
            ->execute();
    }

    // Declared before the database component, so it is opened first and outlives the component
    // that holds its raw handle.
    std::unique_ptr<oracle::Connection> connection = oracle::openConnection(QStringLiteral(":memory:"));
    TDatabase database{QString(kDataBase)};
};

TEST_F(UserRights, ClosingSalesFreightNeedsTheUsersOwnRowWithANonZeroValue) {
    const QString me = connection->user();
    struct Case {
        QString username;
        QString permite;
        bool allowed;
    } cases[] = {
        {me, "1", true},   {me, "2", true},         {me, "0", false},
        {me, "NULL", false}, {"OUTRO_USUARIO", "1", false},
    };
    EXPECT_FALSE(userMayCloseSalesFreight()) << "no employee row";
    int code = 1;
    for (const auto& c : cases) {
        // Leaves one row per case, so the last case proves that another user's 1 grants nothing.
        connection->prepare(QStringLiteral("DELETE FROM ZELDU_RH.FUNCIONARIO"))->execute();
        employee(code++, c.username, c.permite);
        EXPECT_EQ(userMayCloseSalesFreight(), c.allowed) << c.username.toStdString() << " " << c.permite.toStdString();
    }
}

TEST_F(UserRights, ASessionRightIsDeniedExactlyWhenItReadsAsOne) {
    EXPECT_FALSE(readSessionRights().NO_Insert);
    oracle::setSessionRight(*connection, QStringLiteral("NO_INSERT"), Variant(1));
    // A value of 2 does not deny, and neither does the update right, which is never set.
    oracle::setSessionRight(*connection, QStringLiteral("NO_DELETE"), Variant(2));
    const SessionRights rights = readSessionRights();
    EXPECT_TRUE(rights.NO_Insert);
    EXPECT_FALSE(rights.NO_Update);
    EXPECT_FALSE(rights.NO_Delete);
}

}  // namespace
}  // namespace zeldu
