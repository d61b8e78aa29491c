#include "platform/core/TextoSemControles.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// A quoted name right after AS or after the end of an expression names an alias (of a column or a
// table) that the statement defines; anywhere else it refers to something.
bool definesAlias(const Tokens& tokens, int at) {
    int previous = at - 1;
    while (previous >= 0 && tokens[previous].isTrivia()) --previous;
    if (previous < 0) return false;
    const Token& t = tokens[previous];
    if (t.isWord("AS") || t.isWord("END") || t.isWord("NULL")) return true;
    switch (t.kind) {
        case TokenKind::Word:
            return !isReservedWord(t);
        case TokenKind::QuotedName:
        case TokenKind::Number:
        case TokenKind::String:
        case TokenKind::Bind:
            return true;
        case TokenKind::Symbol:
            return t.text == QLatin1String(")");
        default:
            return false;
    }
}

}  // namespace

void checkQuotedColumnCase(RewriteContext& ctx) {
    const Tokens& tokens = ctx.tokens;
    QSet<QString> aliases;
    std::vector<int> references;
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
        if (ctx.catalog.matchesColumnOnlyIgnoringCase(name))
            throw OracleError(
                QStringLiteral("ORA-00904: \"%1\": identificador inválido").arg(ControlesVisiveis(name)),
                904);
    }
}

}  // namespace zeldu::oracle
