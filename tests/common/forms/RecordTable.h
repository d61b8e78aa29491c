#pragma once
// The rows a record editor test edits: ZELDU.TESTE_REGISTRO with 1 Alfa and 2 Beta, and the caller's
// list query over it, with cached updates and the statements that write them. Needs no window.
#include <QStringList>

#include "common/U_ZELDU.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/oracle/Connection.h"

namespace zeldu::forms::testing {

struct RecordTable {
    explicit RecordTable(oracle::Connection& connection) : connection(connection) {
        for (const char* sql : {"CREATE TABLE ZELDU.TESTE_REGISTRO (ID NUMBER(5) PRIMARY KEY, NOME VARCHAR2(30) NOT NULL)",
                                "INSERT INTO ZELDU.TESTE_REGISTRO VALUES (1, 'Alfa')",
                                "INSERT INTO ZELDU.TESTE_REGISTRO VALUES (2, 'Beta')"})
            connection.prepare(QString::fromUtf8(sql))->execute();
        update.InsertSQL().Add(QStringLiteral("INSERT INTO ZELDU.TESTE_REGISTRO (ID, NOME) VALUES (:ID, :NOME)"));
        update.ModifySQL().Add(QStringLiteral("UPDATE ZELDU.TESTE_REGISTRO SET NOME = :NOME WHERE ID = :OLD_ID"));
        update.DeleteSQL().Add(QStringLiteral("DELETE FROM ZELDU.TESTE_REGISTRO WHERE ID = :OLD_ID"));
        list.SetDatabaseName(QString(kDataBase));
        list.SQL().Add(QStringLiteral("SELECT ID, NOME FROM ZELDU.TESTE_REGISTRO ORDER BY ID"));
        list.SetCachedUpdates(true);
        list.SetUpdateObject(&update);
        list.Open();
    }

    // The stored names in key order, joined by ",".
    QString names() {
        auto s = connection.prepare(QStringLiteral("SELECT NOME FROM ZELDU.TESTE_REGISTRO ORDER BY ID"));
        s->execute();
        QStringList result;
        while (s->next()) result << s->value(0).toString();
        return result.join(u',');
    }

    oracle::Connection& connection;
    TUpdateSQL update;
    TQuery list{QStringLiteral("Q_Lista")};
};

}  // namespace zeldu::forms::testing
