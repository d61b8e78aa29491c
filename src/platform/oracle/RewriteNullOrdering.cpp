/*
 * Writes Oracle's null placement into the ORDER BY lists of a statement, those of sub-queries and
 * OVER clauses included. The end of a list comes from orderListEnd, the list is split at its
 * commas, and the words go in after an item's last significant token. The tokens are edited in
 * place, so both loops run backwards.
 */
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// One past the last token of the ORDER BY list that starts at first.
int orderListEnd(const Tokens& tokens, int first) {
    for (int i = first; i < int(tokens.size()); ++i) {
        const Token& t = tokens[i];
        if (t.isSymbol("(")) {
            const int close = matchingParen(tokens, i);
            if (close < 0) return int(tokens.size());
            i = close;
            continue;
        }
        // A ")" met here was opened before the list, as by OVER (, since pairs within an item are
        // skipped above; ROWS and RANGE start a window's frame.
        if (t.isSymbol(")") || t.isSymbol(";") || t.isWord("LIMIT") || t.isWord("FOR") || t.isWord("ROWS") ||
            t.isWord("RANGE") || t.isWord("UNION") || t.isWord("MINUS") || t.isWord("INTERSECT") ||
            t.isWord("EXCEPT"))
            return i;
    }
    return int(tokens.size());
}

}  // namespace

void rewriteNullOrdering(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    // From the end back, an insertion shifts only tokens already visited, so i stays valid.
    for (int i = int(tokens.size()) - 1; i >= 0; --i) {
        if (!tokens[i].isWord("ORDER")) continue;
        const int by = nextSignificant(tokens, i + 1);
        if (by >= int(tokens.size()) || !tokens[by].isWord("BY")) continue;
        const int end = orderListEnd(tokens, by + 1);
        const auto items = splitTopLevel(tokens, by + 1, end, ",");
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const int last = previousSignificant(tokens, it->second - 1);
            if (last < it->first) continue;
            bool hasNulls = false;
            for (int k = it->first; k <= last; ++k) hasNulls |= tokens[k].isWord("NULLS");
            if (hasNulls) continue;
            // No direction word counts as ascending: A, B DESC becomes A NULLS LAST, B DESC NULLS
            // FIRST.
            const bool descending = tokens[last].isWord("DESC");
            insertText(tokens, last + 1,
                       descending ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST"));
        }
    }
}

}  // namespace zeldu::oracle
