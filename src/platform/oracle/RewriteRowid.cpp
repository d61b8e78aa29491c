#include <optional>

#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// A select-list item that is only "ROWID" or "q.ROWID", with or without an alias: [first, end of the
// reference) and whether an alias follows. Anything else (ROWID inside an expression) is left alone.
struct RowidItem {
    int first = -1;
    int last = -1;  // last token of the reference
    bool aliased = false;
};

std::optional<RowidItem> rowidItem(const Tokens& tokens, int first, int last) {
    std::vector<int> sig;
    for (int i = first; i < last; ++i)
        if (!tokens[i].isTrivia()) sig.push_back(i);
    if (sig.empty()) return std::nullopt;
    size_t reference = 0;
    if (sig.size() >= 3 && tokens[sig[1]].isSymbol(".") && tokens[sig[2]].isWord("ROWID"))
        reference = 2;
    else if (!tokens[sig[0]].isWord("ROWID"))
        return std::nullopt;
    const size_t rest = sig.size() - reference - 1;
    const bool alias = rest == 1 || (rest == 2 && tokens[sig[reference + 1]].isWord("AS"));
    if (rest != 0 && !alias) return std::nullopt;
    return RowidItem{sig[0], sig[reference], rest != 0};
}

bool rewriteRowidInBlock(Tokens& tokens, const QueryBlock& block) {
    int listStart = nextSignificant(tokens, block.select + 1);
    if (listStart < int(tokens.size()) && (tokens[listStart].isWord("DISTINCT") || tokens[listStart].isWord("ALL")))
        ++listStart;
    const int listEnd = block.from >= 0 ? block.from : block.end;
    const auto items = splitTopLevel(tokens, listStart, listEnd, ",");
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const auto item = rowidItem(tokens, it->first, it->second);
        if (!item) continue;
        const QString reference = textOf(tokens, item->first, item->last + 1);
        replaceRange(tokens, item->first, item->last,
                     QStringLiteral("CAST(%1 AS TEXT)%2").arg(reference, item->aliased ? QString() : QStringLiteral(" AS ROWID")));
        return true;
    }
    return false;
}

}  // namespace

void rewriteRowid(RewriteContext& ctx) { rewriteBlocksUntilStable(ctx.tokens, rewriteRowidInBlock); }

}  // namespace zeldu::oracle
