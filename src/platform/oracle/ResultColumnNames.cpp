#include <QSet>

#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// Significant tokens of the top query's select list, item by item; empty unless the statement is
// a query whose list the positions of the result columns follow ("*" expands to unknown columns).
std::vector<std::vector<int>> topSelectItems(const Tokens& tokens) {
    const auto blocks = findQueryBlocks(tokens);
    if (blocks.empty() || nextSignificant(tokens, 0) != blocks.front().select) return {};
    const QueryBlock& top = blocks.front();
    std::vector<std::vector<int>> items;
    for (auto [first, last] :
         splitTopLevel(tokens, top.listStart(tokens), top.from >= 0 ? top.from : top.end, ",")) {
        std::vector<int> item;
        for (int i = first; i < last; ++i)
            if (!tokens[i].isTrivia()) item.push_back(i);
        if (item.empty() || tokens[item.back()].isSymbol("*")) return {};
        items.push_back(std::move(item));
    }
    return items;
}

bool isName(const Token& token) {
    return (token.kind == TokenKind::Word && !isReservedWord(token)) || token.kind == TokenKind::QuotedName;
}

// "expr alias" or "expr AS alias": a name that follows a complete operand.
bool hasAlias(const Tokens& tokens, const std::vector<int>& item) {
    if (item.size() < 2 || !isName(tokens[item.back()])) return false;
    const Token& before = tokens[item[item.size() - 2]];
    if (before.kind == TokenKind::Symbol) return before.isSymbol(")");
    return true;
}

// name or name.name...: a column, or a function or pseudo-column the rewrite turns into a call.
bool isNameChain(const Tokens& tokens, const std::vector<int>& item) {
    for (size_t k = 0; k < item.size(); ++k)
        if (k % 2 == 0 ? !isName(tokens[item[k]]) : !tokens[item[k]].isSymbol(".")) return false;
    return item.size() % 2 == 1;
}

// Oracle's name for an unaliased expression: its text without blanks or comments, upper-cased but
// for quoted names.
QString compactText(const Tokens& tokens, const std::vector<int>& item) {
    QString text;
    for (int i : item) text += tokens[i].kind == TokenKind::QuotedName ? tokens[i].text : tokens[i].text.toUpper();
    return text;
}

}  // namespace

void nameResultColumns(const Tokens& original, const Tokens& rewritten, Translation& out) {
    const auto items = topSelectItems(original);
    const auto rewrittenItems = topSelectItems(rewritten);
    if (items.empty() || items.size() != rewrittenItems.size()) return;
    QStringList names;
    bool any = false;
    for (size_t k = 0; k < items.size(); ++k) {
        const auto& item = items[k];
        QString name;
        if (hasAlias(original, item)) {
            // SQLite names the column by its alias, as Oracle does.
        } else if (!isNameChain(original, item)) {
            name = compactText(original, item);
        } else if (!isNameChain(rewritten, rewrittenItems[k])) {
            // A pseudo-column or a function without arguments, which SQLite would name by its call
            // (a column stays a name, which SQLite gives as Oracle does).
            const QString last = original[item.back()].text.toUpper();
            name = last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL") ? last
                                                                                         : compactText(original, item);
        }
        any = any || !name.isEmpty();
        names << name;
    }
    if (any) out.columnNames = names;
}

}  // namespace zeldu::oracle
