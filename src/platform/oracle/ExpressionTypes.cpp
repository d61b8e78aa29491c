#include "platform/oracle/ExpressionTypes.h"

namespace zeldu::oracle {

ExpressionTypes::ExpressionTypes(const Tokens& tokens, Catalog& catalog)
    : tokens_(tokens), catalog_(catalog), blocks_(findQueryBlocks(tokens)) {
    const int n = int(tokens.size());
    // The target of UPDATE, DELETE or INSERT is in scope for the whole statement.
    const int first = nextSignificant(tokens, 0);
    if (first < n && (tokens[first].isWord("UPDATE") || tokens[first].isWord("DELETE") || tokens[first].isWord("INSERT"))) {
        int target = nextSignificant(tokens, first + 1);
        if (target < n && (tokens[target].isWord("FROM") || tokens[target].isWord("INTO")))
            target = nextSignificant(tokens, target + 1);
        int end = target;
        for (int i = target + 1; i < n; ++i) {
            if (tokens[i].isTrivia()) continue;
            if (tokens[i].isWord("AS") || ((tokens[i].kind == TokenKind::Word) && !isReservedWord(tokens[i]))) {
                end = i;
                continue;
            }
            break;
        }
        addScope(0, n, target, end + 1);
    }
    for (const QueryBlock& b : blocks_)
        if (b.from >= 0) addScope(b.select, b.end, b.from + 1, b.clauseEnd(b.from));
}

void ExpressionTypes::addScope(int first, int last, int listFirst, int listLast) {
    Scope scope{first, last, {}};
    for (auto [a, b] : splitTopLevel(tokens_, listFirst, listLast, ",")) {
        const int head = nextSignificant(tokens_, a);
        if (head >= b) continue;
        const Token& t = tokens_[head];
        if (t.kind != TokenKind::Word && t.kind != TokenKind::QuotedName) continue;  // inline view
        const QString table = t.name().toUpper();
        const int tail = previousSignificant(tokens_, b - 1);
        const QString alias = tokens_[tail].name().toUpper();
        scope.aliases.insert(alias, table);
        scope.aliases.insert(table, table);
    }
    scopes_.push_back(scope);
}

ColumnKind ExpressionTypes::columnKind(int at, const QString& qualifier, const QString& column) const {
    // Innermost scope first: later scopes that contain the position are nested deeper.
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
        if (at < it->first || at >= it->last) continue;
        if (!qualifier.isEmpty()) {
            auto table = it->aliases.constFind(qualifier);
            if (table == it->aliases.constEnd()) continue;
            return catalog_.columnKind(*table, column).value_or(ColumnKind::Unknown);
        }
        std::optional<ColumnKind> found;
        for (const QString& table : it->aliases) {
            if (auto k = catalog_.columnKind(table, column)) found = k;
        }
        if (found) return *found;
    }
    return ColumnKind::Unknown;
}

ColumnKind ExpressionTypes::kindOf(int first, int last) const {
    std::vector<int> sig;
    for (int i = first; i < last; ++i)
        if (!tokens_[i].isTrivia()) sig.push_back(i);
    if (sig.empty()) return ColumnKind::Unknown;
    const Token& head = tokens_[sig.front()];
    // ( expr )
    if (head.isSymbol("(") && matchingParen(tokens_, sig.front()) == sig.back())
        return kindOf(sig.front() + 1, sig.back());
    // expr + n / expr - n at the top level keeps the left side's kind for dates.
    for (size_t k = 1; k < sig.size(); ++k) {
        const int i = sig[k];
        if (tokens_[i].isSymbol("(")) {
            const int close = matchingParen(tokens_, i);
            while (k + 1 < sig.size() && sig[k + 1] <= close) ++k;
            continue;
        }
        if (tokens_[i].isSymbol("+") || tokens_[i].isSymbol("-")) {
            const ColumnKind left = kindOf(first, i);
            const ColumnKind right = kindOf(i + 1, last);
            if (left == ColumnKind::Date && right != ColumnKind::Date) return ColumnKind::Date;
            return ColumnKind::Unknown;
        }
    }
    if (sig.size() == 1 && head.kind == TokenKind::Word) return columnKind(sig[0], QString(), head.name());
    if (sig.size() == 1 && head.kind == TokenKind::QuotedName) return columnKind(sig[0], QString(), head.name().toUpper());
    if (sig.size() == 3 && tokens_[sig[1]].isSymbol(".")) return columnKind(sig[0], head.name().toUpper(), tokens_[sig[2]].name().toUpper());
    // function call
    if (head.kind == TokenKind::Word && sig.size() >= 3 && tokens_[sig[1]].isSymbol("(") &&
        matchingParen(tokens_, sig[1]) == sig.back()) {
        const QString f = head.name();
        if (f == QLatin1String("SYSDATE") || f == QLatin1String("TO_DATE") || f == QLatin1String("ORA_BIND_DATE"))
            return ColumnKind::Date;
        if (f == QLatin1String("TRUNC") || f == QLatin1String("NVL") || f == QLatin1String("MIN") || f == QLatin1String("MAX")) {
            const auto args = splitTopLevel(tokens_, sig[1] + 1, sig.back(), ",");
            if (f == QLatin1String("TRUNC") && args.size() > 1) return ColumnKind::Unknown;
            return kindOf(args[0].first, args[0].second) == ColumnKind::Date ? ColumnKind::Date : ColumnKind::Unknown;
        }
    }
    return ColumnKind::Unknown;
}

}  // namespace zeldu::oracle
