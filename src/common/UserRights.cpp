/*
 * Asks the database what the current session and user may do, with one query per call and no
 * cached answer. The server itself identifies the session or user, so no name is passed in.
 */
#include "common/UserRights.h"

#include "common/U_ZELDU.h"
#include "platform/db/TQuery.h"

namespace zeldu {
namespace {

bool denied(const TQuery& rights, const QString& column) {
    const Variant value = rights.FieldByName(column).Value();
    // Only 1 denies: a null, a value that is not numeric, 0 or 2 leaves the right granted.
    return !value.isClear() && value.isNumeric() && value.toDouble() == 1;
}

}  // namespace

SessionRights readSessionRights() {
    TQuery rights;
    rights.SetDatabaseName(QString(kDataBase));
    rights.SQL().Add(QStringLiteral(
        "SELECT NVL(zeldu.pkg_zeldu.get_NO_INSERT,0) NO_INSERT, NVL(zeldu.pkg_zeldu.get_NO_UPDATE,0) "
        "NO_UPDATE, NVL(zeldu.pkg_zeldu.get_NO_DELETE,0) NO_DELETE from DUAL"));
    rights.Open();
    // The order must follow the fields of SessionRights, since the values are assigned by
    // position.
    return {denied(rights, QStringLiteral("NO_INSERT")), denied(rights, QStringLiteral("NO_UPDATE")),
            denied(rights, QStringLiteral("NO_DELETE"))};
}

bool userMayCloseSalesFreight() {
    TQuery right;
    right.SetDatabaseName(QString(kDataBase));
    right.SQL().Add(QStringLiteral("SELECT PERMITE_FECHAMENTO_FRETE_VENDA FROM ZELDU_RH.FUNCIONARIO"));
    right.SQL().Add(QStringLiteral(" WHERE USERNAME = USER"));
    right.Open();
    return !right.IsEmpty() && right.Fields().front()->AsInteger() != 0;
}

}  // namespace zeldu
