#include "platform/core/TextoSemControles.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// The engine takes either in any case, quoted or not.
bool isRowidAlias(const Token& t) {
    if (t.kind == TokenKind::Word) return t.isWord("OID") || t.isWord("_ROWID_");
    if (t.kind != TokenKind::QuotedName) return false;
    const QString name = t.name();
    return name.compare(QLatin1String("OID"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("_ROWID_"), Qt::CaseInsensitive) == 0;
}

// Where the statement's names refer to columns that exist: all of it, or in DDL its query (CREATE
// VIEW ... AS SELECT), as the rest of DDL defines names. The text's end when there is none.
int firstReference(const Tokens& tokens, bool changesSchema) {
    if (!changesSchema) return 0;
    for (int i = 0; i < int(tokens.size()); ++i)
        if (tokens[i].isWord("SELECT")) return i;
    return int(tokens.size());
}

}  // namespace

void refuseRowidAliases(RewriteContext& ctx) {
    const Tokens& tokens = ctx.tokens;
    QSet<QString> aliases;
    std::vector<int> references;
    for (int i = firstReference(tokens, ctx.out.changesSchema); i < int(tokens.size()); ++i) {
        if (!isRowidAlias(tokens[i])) continue;
        if (definesAlias(tokens, i))
            aliases.insert(tokens[i].name().toUpper());
        else
            references.push_back(i);
    }
    for (int i : references) {
        const QString name = tokens[i].name();
        // The engine matches a name in any case, and reads the rowid only where nothing else has it.
        if (aliases.contains(name.toUpper()) || ctx.catalog.hasColumnIgnoringCase(name)) continue;
        throw OracleError(
            QStringLiteral("ORA-00904: \"%1\": identificador inválido").arg(ControlesVisiveis(name)), 904);
    }
}

}  // namespace zeldu::oracle
