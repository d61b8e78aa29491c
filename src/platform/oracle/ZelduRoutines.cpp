/*
 * Gives the SQLite-backed server C++ versions of the package routines that SQL code calls by name.
 * registerZelduRoutines ties each name to a handler, which works on the session passed in its
 * ServerCall. Single values live in the session's packageState and pending rows in its
 * packageLists, under upper-case keys shared by the handlers and the free functions. What
 * setSessionRight or addPendingInconsistency stores is thus what the handlers later find in that
 * same session.
 */
#include "platform/oracle/ZelduRoutines.h"

#include <QRegularExpression>

#include "platform/core/DateSerial.h"
#include "platform/oracle/ServerPackages.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {

namespace {

// Plain literals: routines may be registered while other files' statics are still uninitialised.
constexpr QLatin1StringView kEmpresa{"ZELDU.PKG_ZELDU.EMPRESA"};
// Serves both as the start of the state keys and of the getter names: the right kept under
// ...NO_INSERT is read by ...GET_NO_INSERT.
constexpr QLatin1StringView kRightPrefix{"ZELDU.PKG_ZELDU."};
// Key of the session's list of pending rows. Adding, writing and forgetting them must all use it.
constexpr QLatin1StringView kPending{"ZELDU_FIS.PKG_INCONSISTENCIA_CONTABIL.PENDENTES"};

// Package state exists only on SqliteConnection, so another kind of connection is refused with an
// error instead of being ignored.
SqliteConnection& sqliteSession(Connection& session) {
    auto* s = dynamic_cast<SqliteConnection*>(&session);
    if (!s) throw OracleError(QStringLiteral("ORA-03114: sessão não é do banco de dados substituto"), 3114);
    return *s;
}

// A key that was never set reads as null, and looking it up does not create it.
Variant stateOf(SqliteConnection& session, const QString& key) {
    auto& state = session.packageState();
    auto found = state.find(key);
    return found == state.end() ? Variant::null() : found->second;
}

// The right must come in upper case, since setSessionRight stores its keys that way.
Variant rightGetter(ServerCall& call, const QString& right) {
    return stateOf(call.session, QString(kRightPrefix) + right);
}

}  // namespace

// Clearing removes the entry, after which the getter answers null.
void setSessionRight(Connection& session, const QString& right, const Variant& value) {
    auto& state = sqliteSession(session).packageState();
    if (value.isEmpty())
        state.erase(QString(kRightPrefix) + right.toUpper());
    else
        state[QString(kRightPrefix) + right.toUpper()] = value;
}

void addPendingInconsistency(Connection& session, const PendingInconsistency& row) {
    // The values stand in the order that GRAVA_INCONSISTENCIA binds them: company, date, key,
    // kind, document, error text. Change both together. An invalid date is stored as null.
    sqliteSession(session).packageLists()[QString(kPending)].push_back(
        {Variant(row.codigoEmpresa), row.data.isValid() ? Variant::fromDate(row.data) : Variant::null(),
         Variant(row.chave), Variant(row.especie), Variant(row.documento), Variant(row.descricaoErro)});
}

QString userMessageOf(const QString& serverText) {
    // Takes the rest of the first ORA-20nnn line and any following lines that do not begin with
    // ORA-. "ORA-20001: Saldo inválido", followed by an ORA-06512 line, gives "Saldo inválido".
    static const QRegularExpression app(QStringLiteral("ORA-20\\d{3}:\\s*([^\\n]*(?:\\n(?!ORA-)[^\\n]*)*)"));
    const auto m = app.match(serverText);
    return m.hasMatch() ? m.captured(1).trimmed() : serverText;
}

void registerZelduRoutines(ServerPackages& packages) {
    packages.registerProcedure(QStringLiteral("ZELDU.PKG_ZELDU.SET_EMPRESA"), [](ServerCall& call) {
        // An empty argument stores null instead of converting to 0, so GET_EMPRESA can tell no
        // company from company 0.
        const Variant company = call.arg(0);
        call.session.packageState()[QString(kEmpresa)] =
            company.isClear() ? Variant::null() : Variant(company.toInt());
        return Variant();
    });
    packages.registerFunction(QStringLiteral("ZELDU.PKG_ZELDU.GET_EMPRESA"),
                              [](ServerCall& call) { return stateOf(call.session, QString(kEmpresa)); });
    for (const char* right : {"NO_INSERT", "NO_UPDATE", "NO_DELETE"}) {
        // Each handler captures its own copy of the name, because it runs long after the loop has
        // ended.
        const QString name = QString::fromLatin1(right);
        packages.registerFunction(QString(kRightPrefix) + QStringLiteral("GET_") + name,
                                  [name](ServerCall& call) { return rightGetter(call, name); });
    }
    packages.registerProcedure(QStringLiteral("ZELDU.SET_NLS_PARAMETERS"), [](ServerCall& call) {
        // Replaces the whole settings object, so changes made earlier in the session are lost too.
        call.session.nls() = NlsSettings{};
        return Variant();
    });
    packages.registerFunction(QStringLiteral("ZELDU.PERMISSAO_EMPRESA"), [](ServerCall& call) {
        auto st = call.session.prepare(
            QStringLiteral("SELECT COUNT(*) FROM ZELDU_FIS.EMPRESA WHERE CODIGO_EMPRESA = :C"));
        st->bind(QStringLiteral("C"), call.arg(0));
        st->execute();
        // COUNT gives one row even when nothing matches. A null company equals no row, so the
        // answer is then 0.
        st->next();
        return Variant(st->value(0).toInt() > 0 ? 1 : 0);
    });
    packages.registerFunction(QStringLiteral("ZELDU.PKG_ERRO.MENSAGEM_ERRO"), [](ServerCall& call) {
        const Variant text = call.arg(0);
        return text.isClear() ? Variant::null() : Variant(userMessageOf(text.toString()));
    });
    packages.registerProcedure(
        QStringLiteral("ZELDU_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"), [](ServerCall& call) {
            // Refers to the session's own list, creating an empty one if there is none, in which
            // case nothing is inserted.
            auto& pending = call.session.packageLists()[QString(kPending)];
            auto st = call.session.prepare(
                QStringLiteral("INSERT INTO ZELDU_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, "
                               "CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (:E, :D, :C, :S, :N, :T)"));
            for (const auto& row : pending) {
                const char* names[] = {"E", "D", "C", "S", "N", "T"};
                for (int i = 0; i < 6; ++i) st->bind(QLatin1String(names[i]), row[i]);
                st->execute();
            }
            // Cleared only after the last insert. If one throws, the list keeps all its rows,
            // including those already inserted. Nothing here commits.
            pending.clear();
            return Variant();
        });
    packages.registerProcedure(QStringLiteral("ZELDU_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"),
                               [](ServerCall& call) {
                                   // Drops the pending list without touching the table; rows
                                   // already written stay there.
                                   call.session.packageLists().erase(QString(kPending));
                                   return Variant();
                               });
}

}  // namespace zeldu::oracle
