/*
 * Adapts the target table of DELETE and UPDATE to SQLite, which requires FROM after DELETE and AS
 * before the table's alias: DELETE T X becomes DELETE FROM T AS X. Other statements pass
 * unchanged.
 */
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// Index of the last token of the dotted table name starting at i.
int endOfDottedName(const Tokens& tokens, int i) {
    while (i + 2 < int(tokens.size()) && tokens[i + 1].isSymbol(".") &&
           (tokens[i + 2].kind == TokenKind::Word || tokens[i + 2].kind == TokenKind::QuotedName))
        i += 2;
    return i;
}

void aliasNeedsAs(Tokens& tokens, int tableStart) {
    if (tableStart >= int(tokens.size())) return;
    const int end = endOfDottedName(tokens, tableStart);
    const int next = nextSignificant(tokens, end + 1);
    // A reserved word after the table begins the next clause and is no alias; putting AS before it
    // would break the statement.
    if (next < int(tokens.size()) && tokens[next].kind == TokenKind::Word && !isReservedWord(tokens[next]))
        insertText(tokens, next, QStringLiteral("AS "));
}

}  // namespace

void rewriteDmlTargets(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    const int first = nextSignificant(tokens, 0);
    if (first >= int(tokens.size())) return;
    if (tokens[first].isWord("DELETE")) {
        int table = nextSignificant(tokens, first + 1);
        if (table < int(tokens.size()) && !tokens[table].isWord("FROM")) {
            insertText(tokens, table, QStringLiteral("FROM "));
            // The insertion moved the table's name along, so table must point at FROM again for
            // the step past it below.
            table = nextSignificant(tokens, table);
        }
        aliasNeedsAs(tokens, nextSignificant(tokens, table + 1));
    } else if (tokens[first].isWord("UPDATE")) {
        aliasNeedsAs(tokens, nextSignificant(tokens, first + 1));
    }
}

}  // namespace zeldu::oracle
