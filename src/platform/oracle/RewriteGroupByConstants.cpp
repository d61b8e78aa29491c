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

// A query grouped by constants alone makes one group of all its rows, in which a column of its own
// that no group function takes has no one value (Oracle's ORA-00979). The engine would give one row's.
void refuseUngroupedColumns(const Tokens& tokens, const ColumnScopes& scopes, const QueryBlock& block,
                            int blockIndex) {
    const auto check = [&](int first, int last) {
        std::vector<bool> skipped;  // per open parenthesis: a group function's or a sub-query's
        for (int k = first; k < last; ++k) {
            const Token& t = tokens[k];
            if (t.isSymbol("(")) {
                const int before = previousSignificant(tokens, k - 1);
                const int after = nextSignificant(tokens, k + 1);
                skipped.push_back((before >= 0 && isAnyWord(tokens[before], kGroupFunctions)) ||
                                  (after < last && tokens[after].isWord("SELECT")) ||
                                  (!skipped.empty() && skipped.back()));
            }
            if (t.isSymbol(")") && !skipped.empty()) skipped.pop_back();
            if (!isNamePart(t) || (!skipped.empty() && skipped.back()) || definesAlias(tokens, k)) continue;
            const int next = nextSignificant(tokens, k + 1);
            if (next < int(tokens.size()) && (tokens[next].isSymbol("(") || tokens[next].isSymbol(".")))
                continue;
            const QString column = t.name().toUpper();
            const int dot = previousSignificant(tokens, k - 1);
            const ColumnSource* source = nullptr;
            if (dot >= 0 && tokens[dot].isSymbol(".")) {
                const int qualifier = previousSignificant(tokens, dot - 1);
                const int schemaDot = previousSignificant(tokens, qualifier - 1);
                QString name = tokens[qualifier].name().toUpper();
                if (schemaDot >= 0 && tokens[schemaDot].isSymbol("."))
                    name = tokens[previousSignificant(tokens, schemaDot - 1)].name().toUpper() + u'.' + name;
                source = scopes.qualifiedBy(name, k);
                if (source && !source->columns.contains(column)) source = nullptr;
            } else {
                source = scopes.owner(column, k);
            }
            if (source && source->block == blockIndex)
                throw OracleError(QStringLiteral("ORA-00979: não é uma expressão GROUP BY (%1)")
                                      .arg(ControlesVisiveis(t.name())),
                                  979);
        }
    };
    check(block.listStart(tokens), block.from >= 0 ? block.from : block.end);
    if (block.having >= 0) check(block.having + 1, block.clauseEnd(block.having));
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
