#include <optional>

#include "platform/core/TextoSemControles.h"
#include "platform/oracle/ColumnScopes.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// The group functions the engine computes (see StatementAuthorizer.cpp): a column within one is
// aggregated, not grouped.
constexpr const char* kGroupFunctions[] = {"AVG", "COUNT", "MAX", "MIN", "SUM"};

// Whether the GROUP BY term [first, last) is an integer literal, in parentheses or with a sign or not:
// what the engine reads as a position of the select list (a term it computes, such as 1 + 0, it does not).
bool isIntegerLiteral(const Tokens& tokens, int first, int last) {
    std::vector<int> sig;
    for (int i = first; i < last; ++i)
        if (!tokens[i].isTrivia()) sig.push_back(i);
    size_t from = 0, to = sig.size();
    while (to - from >= 2 && tokens[sig[from]].isSymbol("(") &&
           matchingParen(tokens, sig[from]) == sig[to - 1]) {
        ++from;
        --to;
    }
    while (from < to && (tokens[sig[from]].isSymbol("+") || tokens[sig[from]].isSymbol("-"))) ++from;
    if (to - from != 1) return false;
    const Token& t = tokens[sig[from]];
    if (t.kind != TokenKind::Number) return false;
    for (QChar c : t.text)
        if (!c.isDigit()) return false;
    return true;
}

constexpr const char* kSetOperators[] = {"UNION", "ALL", "MINUS", "INTERSECT"};

// The words before a select list's "*" (SELECT *, SELECT DISTINCT *, SELECT A, *).
constexpr const char* kBeforeWildcard[] = {"SELECT", "DISTINCT", "UNIQUE", "ALL"};

// A query grouped by constants alone makes one group of all its rows, in which a column of its own
// that no group function takes has no one value (Oracle's ORA-00979), be it named, within "*" or
// read by one of its sub-queries. The engine would give one row's.
void refuseUngroupedColumns(const Tokens& tokens, const ColumnScopes& scopes, const QueryBlock& block,
                            int blockIndex) {
    const auto refuse = [](const QString& written) {
        throw OracleError(
            QStringLiteral("ORA-00979: não é uma expressão GROUP BY (%1)").arg(ControlesVisiveis(written)),
            979);
    };
    const auto ownSource = [&](const ColumnSource* source) { return source && source->block == blockIndex; };
    // What a name qualified by the dotted name ending before dot names in scope at k.
    const auto qualifiedAt = [&](int dot, int k) {
        const int qualifier = previousSignificant(tokens, dot - 1);
        const int schemaDot = previousSignificant(tokens, qualifier - 1);
        QString name = tokens[qualifier].name().toUpper();
        if (schemaDot >= 0 && tokens[schemaDot].isSymbol("."))
            name = tokens[previousSignificant(tokens, schemaDot - 1)].name().toUpper() + u'.' + name;
        return scopes.qualifiedBy(name, k);
    };
    const auto check = [&](int first, int last, const QSet<QString>& resultColumns) {
        // Per open parenthesis: whether within a group function of this query, and whether within a
        // sub-query, whose own group functions compute nothing over this query's group.
        std::vector<std::pair<bool, bool>> open;
        for (int k = first; k < last; ++k) {
            const Token& t = tokens[k];
            const bool aggregated = !open.empty() && open.back().first;
            const bool inSubquery = !open.empty() && open.back().second;
            if (t.isSymbol("(")) {
                const int before = previousSignificant(tokens, k - 1);
                const bool subquery = nextSignificant(tokens, k + 1) < last &&
                                      tokens[nextSignificant(tokens, k + 1)].isWord("SELECT");
                const bool groupFunction =
                    !inSubquery && before >= 0 && isAnyWord(tokens[before], kGroupFunctions);
                open.emplace_back(aggregated || groupFunction, inSubquery || subquery);
            }
            if (t.isSymbol(")") && !open.empty()) open.pop_back();
            if (aggregated) continue;
            const int dot = previousSignificant(tokens, k - 1);
            const bool qualified = dot >= 0 && tokens[dot].isSymbol(".");
            if (t.isSymbol("*") && !inSubquery) {
                if (qualified && ownSource(qualifiedAt(dot, k))) refuse(textOf(tokens, dot - 1, k + 1));
                if (!qualified && dot >= 0 &&
                    (isAnyWord(tokens[dot], kBeforeWildcard) || tokens[dot].isSymbol(",")))
                    refuse(t.text);
            }
            if (!isNamePart(t) || definesAlias(tokens, k)) continue;
            const int next = nextSignificant(tokens, k + 1);
            if (next < int(tokens.size()) && (tokens[next].isSymbol("(") || tokens[next].isSymbol(".")))
                continue;
            const QString column = t.name().toUpper();
            if (!qualified && !inSubquery && resultColumns.contains(column)) continue;
            const ColumnSource* source = qualified ? qualifiedAt(dot, k) : scopes.owner(column, k);
            if (qualified && source && !source->columns.contains(column)) source = nullptr;
            if (ownSource(source)) refuse(t.name());
        }
    };
    check(block.listStart(tokens), block.from >= 0 ? block.from : block.end, {});
    if (block.having >= 0) check(block.having + 1, block.clauseEnd(block.having), {});
    // ORDER BY reads the select list's aliases first; after a UNION it orders the whole, by its names.
    const int beforeSelect = previousSignificant(tokens, block.select - 1);
    const bool lastBranch = beforeSelect >= 0 && (isAnyWord(tokens[beforeSelect], kSetOperators));
    if (block.orderBy >= 0 && !lastBranch)
        check(block.orderBy + 1, block.clauseEnd(block.orderBy), scopes.resultColumns(blockIndex));
}

}  // namespace

void rewriteGroupByConstants(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    const std::vector<QueryBlock> blocks = findQueryBlocks(tokens);
    std::optional<ColumnScopes> scopes;  // only for a query grouped by constants alone
    std::vector<TokenEdit> edits;
    for (int b = 0; b < int(blocks.size()); ++b) {
        const QueryBlock& block = blocks[b];
        if (block.groupBy < 0) continue;
        const int by = nextSignificant(tokens, block.groupBy + 1);
        bool constantsOnly = true;
        for (const auto& [first, last] : splitTopLevel(tokens, by + 1, block.clauseEnd(block.groupBy), ",")) {
            if (!isIntegerLiteral(tokens, first, last)) {
                constantsOnly = false;
                continue;
            }
            const int begin = nextSignificant(tokens, first);
            const int end = previousSignificant(tokens, last - 1);
            edits.push_back({begin, end, QStringLiteral("(%1 + 0)").arg(textOf(tokens, begin, end + 1))});
        }
        if (!constantsOnly) continue;
        if (!scopes) scopes.emplace(tokens, ctx.catalog);
        refuseUngroupedColumns(tokens, *scopes, block, b);
    }
    replaceRanges(tokens, std::move(edits));
}

}  // namespace zeldu::oracle
