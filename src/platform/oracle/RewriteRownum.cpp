#include "platform/oracle/Dialect.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

struct RownumLimit {
    int conjunctFirst, conjunctLast;  // [first, last)
    QString limit;
};

// "ROWNUM = n", "ROWNUM <= n", "ROWNUM < n" as one conjunct.
std::optional<RownumLimit> rownumConjunct(const Tokens& tokens, int first, int last) {
    std::vector<int> sig;
    for (int i = first; i < last; ++i)
        if (!tokens[i].isTrivia()) sig.push_back(i);
    if (sig.size() != 3 || !tokens[sig[0]].isWord("ROWNUM") || tokens[sig[2]].kind != TokenKind::Number)
        return std::nullopt;
    const QString op = tokens[sig[1]].text;
    bool ok = false;
    const qint64 n = tokens[sig[2]].text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    if (op == QLatin1String("=") && n == 1) return RownumLimit{first, last, QStringLiteral("1")};
    if (op == QLatin1String("<=")) return RownumLimit{first, last, QString::number(n)};
    if (op == QLatin1String("<"))
        return RownumLimit{first, last, QString::number(std::max<qint64>(0, n - 1))};
    return std::nullopt;
}

// statement: as the user wrote it, which the refusal quotes (the block's tokens are translated by now).
bool rewriteOneBlock(Tokens& tokens, const QueryBlock& block, const QString& statement) {
    if (block.where < 0) return false;
    const int whereEnd = block.clauseEnd(block.where);
    const auto conjuncts = splitTopLevel(tokens, block.where + 1, whereEnd, "AND");
    for (size_t c = 0; c < conjuncts.size(); ++c) {
        const auto limit = rownumConjunct(tokens, conjuncts[c].first, conjuncts[c].second);
        if (!limit) continue;
        // Oracle numbers the rows before sorting, grouping or the next branch; LIMIT acts after.
        if (block.orderBy >= 0 || block.groupBy >= 0 || block.endsAtSetOperator)
            unsupported(QStringLiteral("ROWNUM com ORDER BY, GROUP BY ou UNION"), statement);
        insertText(tokens, block.end, QStringLiteral(" LIMIT ") + limit->limit + u' ');
        if (conjuncts.size() == 1) {
            tokens.erase(tokens.begin() + block.where, tokens.begin() + whereEnd);
        } else if (c == 0) {
            tokens.erase(tokens.begin() + conjuncts[0].first, tokens.begin() + conjuncts[1].first);
        } else {
            // Drop the AND before the conjunct together with it.
            tokens.erase(tokens.begin() + conjuncts[c - 1].second, tokens.begin() + conjuncts[c].second);
        }
        return true;
    }
    return false;
}

}  // namespace

void rewriteRownum(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    rewriteBlocksUntilStable(tokens, [&](Tokens& edited, const QueryBlock& block) {
        return rewriteOneBlock(edited, block, ctx.out.oracleSql);
    });
    for (const Token& t : tokens)
        if (t.isWord("ROWNUM"))
            unsupported(QStringLiteral("ROWNUM"),
                        QStringLiteral("só \"AND ROWNUM = 1\", \"<= n\" ou \"< n\" no WHERE"));
}

}  // namespace zeldu::oracle
