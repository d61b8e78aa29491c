#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {

void checkColumnDefaults(const Tokens& translated, sqlite3* db, const QString& statement) {
    for (int i = 0; i < int(translated.size()); ++i) {
        if (!translated[i].isWord("DEFAULT")) continue;
        // A DEFAULT that is more than a literal is in parentheses by now (see rewriteColumnDefaults).
        const int open = nextSignificant(translated, i + 1);
        if (open >= int(translated.size()) || !translated[open].isSymbol("(")) continue;
        const int close = matchingParen(translated, open);
        if (close < 0) continue;
        // A condition compiles an aggregate or an analytic function as the misuse it is in a DEFAULT.
        const QByteArray probe = (QStringLiteral("SELECT 1 WHERE ") + textOf(translated, open, close + 1) +
                                  QStringLiteral(" IS NULL"))
                                     .toUtf8();
        sqlite3_stmt* compiled = nullptr;
        const int rc = sqlite3_prepare_v2(db, probe.constData(), int(probe.size()), &compiled, nullptr);
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(compiled);
        // A column named there is the engine's own refusal as the table is made (ORA-00984).
        if (rc == SQLITE_OK || message.startsWith(QLatin1String("no such column"))) continue;
        throw translateSqliteError(message, rc, 0, statement);
    }
}

}  // namespace zeldu::oracle
