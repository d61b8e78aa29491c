/*
 * Refuses a quoted name that the catalog matches to a column only when case is ignored, unless the
 * statement defines that exact name as an alias.
 */
#include "platform/core/TextoSemControles.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

void checkQuotedColumnCase(RewriteContext& ctx) {
    const Tokens& tokens = ctx.tokens;
    QSet<QString> aliases;
    std::vector<int> references;
    // Aliases are collected first because a reference can precede its definition, as in SELECT "a"
    // FROM (SELECT X AS "a" ...).
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (tokens[i].kind != TokenKind::QuotedName) continue;
        if (definesAlias(tokens, i))
            aliases.insert(tokens[i].name());
        else
            references.push_back(i);
    }
    for (int i : references) {
        const QString name = tokens[i].name();
        // Only a name with small letters can differ from the upper-case names Oracle declares.
        if (name == name.toUpper() || aliases.contains(name)) continue;
        // SQLite ignores case even in quoted names, so "Nome" would otherwise reach a column NOME.
        if (ctx.catalog.matchesColumnOnlyIgnoringCase(name))
            throw OracleError(
                QStringLiteral("ORA-00904: \"%1\": identificador inválido").arg(ControlesVisiveis(name)),
                904);
    }
}

}  // namespace zeldu::oracle
