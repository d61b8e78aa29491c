#include <algorithm>
#include <vector>

#include "platform/oracle/ExpressionTypes.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

bool isPlusOrMinus(const Token& t) { return t.isSymbol("+") || t.isSymbol("-"); }

// One chain a + b - c ...: [start, end).
struct Sum {
    int start;
    int end;
};

// Every chain of + and - in the statement, each once: a chain inside an operand of another (in
// parentheses or a CASE) is a chain of its own. A sign with nothing before it in its operand ("-1",
// "= -x") and the outer join's (+) start none.
std::vector<Sum> findSums(const Tokens& tokens) {
    const TokenPairs pairs(tokens);
    std::vector<Sum> sums;
    std::vector<bool> taken(tokens.size(), false);
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (!isPlusOrMinus(tokens[i]) || taken[i]) continue;
        const int start = operandStart(tokens, pairs, i);
        if (start == i) continue;
        const Sum sum{start, operandEnd(tokens, pairs, i)};
        // The chain's own operators, outside the parentheses and CASEs of its operands.
        for (int k = i; k < sum.end; ++k) {
            if (isPlusOrMinus(tokens[k])) taken[k] = true;
            if (tokens[k].isSymbol("(") || tokens[k].isWord("CASE")) k = std::max(k, pairs.partnerOf(k));
        }
        sums.push_back(sum);
    }
    return sums;
}

}  // namespace

void rewriteDateArithmetic(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    const std::vector<Sum> sums = findSums(tokens);
    if (sums.empty()) return;
    // Every sum is typed on the statement as it stands (nested ones too), then the statement is
    // rebuilt once.
    const ExpressionTypes types(tokens, ctx.catalog);
    // Per token, how many checks open before it and close after it: looked up once per token of a
    // statement that may hold a million.
    std::vector<int> opensBefore(tokens.size(), 0), closesAfter(tokens.size(), 0);
    int checked = 0;
    for (const Sum& sum : sums) {
        if (types.kindOf(sum.start, sum.end) != ColumnKind::Date) continue;
        ++opensBefore[sum.start];
        ++closesAfter[previousSignificant(tokens, sum.end - 1)];
        ++checked;
    }
    if (checked == 0) return;
    Tokens out;
    out.reserve(tokens.size() + 3 * checked);
    for (int i = 0; i < int(tokens.size()); ++i) {
        for (int k = opensBefore[i]; k > 0; --k) {
            out.push_back(Token{TokenKind::Word, QStringLiteral("ora_date_in_range")});
            out.push_back(symbol(QStringLiteral("(")));
        }
        out.push_back(std::move(tokens[i]));
        for (int k = closesAfter[i]; k > 0; --k) out.push_back(symbol(QStringLiteral(")")));
    }
    tokens = std::move(out);
}

}  // namespace zeldu::oracle
