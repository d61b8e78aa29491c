/*
 * Puts parentheses around the DEFAULT expressions of CREATE and ALTER statements, because SQLite
 * takes a bare default only when it is a simple literal or keyword. Positions are collected first
 * and the tokens rebuilt once afterwards, so the indexes stay valid during the search.
 */
#include <set>

#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// Words that end a column's DEFAULT expression: the constraints and clauses that may follow it.
constexpr const char* kAfterDefault[] = {"NOT",       "NULL",   "CONSTRAINT", "CHECK",
                                         "PRIMARY",   "UNIQUE", "REFERENCES", "COLLATE",
                                         "GENERATED", "AS",     "ENABLE",     "DISABLE"};

bool endsDefault(const Token& t) {
    if (t.isSymbol(",") || t.isSymbol(")") || t.isSymbol(";")) return true;
    for (const char* word : kAfterDefault)
        if (t.isWord(word)) return true;
    return false;
}

// A literal SQLite takes as a default as it is: a text, a number, a signed number, NULL.
bool isPlainLiteral(const Tokens& tokens, int first, int last) {
    // A sign may stand only before a number: -5 passes, but in -'5' head has moved past first, so
    // the text test fails.
    int head = first;
    if (tokens[head].isSymbol("-") || tokens[head].isSymbol("+")) head = nextSignificant(tokens, head + 1);
    if (head != last) return false;
    return tokens[head].kind == TokenKind::Number ||
           (head == first && (tokens[head].kind == TokenKind::String || tokens[head].isWord("NULL")));
}

// The last token of the DEFAULT expression that starts at first, or -1 when it is empty.
int lastOfDefault(const Tokens& tokens, int first) {
    int depth = 0, last = -1;
    for (int i = first; i < int(tokens.size()); i = nextSignificant(tokens, i + 1)) {
        const Token& t = tokens[i];
        // Words and commas end the expression only at depth 0: DEFAULT ROUND(1.5, 0) NOT NULL runs
        // to the closing parenthesis. The first token is exempt, since DEFAULT NULL starts with a
        // word from that list.
        if (depth == 0 && i != first && endsDefault(t)) break;
        if (t.isSymbol("(") || t.isWord("CASE")) ++depth;
        if (t.isSymbol(")") || t.isWord("END")) {
            if (depth == 0) break;
            --depth;
        }
        last = i;
    }
    return last;
}

}  // namespace

void rewriteColumnDefaults(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    const int first = nextSignificant(tokens, 0);
    if (first >= int(tokens.size()) || !(tokens[first].isWord("CREATE") || tokens[first].isWord("ALTER")))
        return;
    std::set<int> opensBefore, closesAfter;
    for (int i = first; i < int(tokens.size()); ++i) {
        if (!tokens[i].isWord("DEFAULT")) continue;
        const int start = nextSignificant(tokens, i + 1);
        if (start >= int(tokens.size())) break;
        const int last = lastOfDefault(tokens, start);
        if (last < 0 || isPlainLiteral(tokens, start, last)) continue;
        // (1 + 2) is already enclosed, but (1) + (2) is not: its first parenthesis closes before
        // last.
        if (tokens[start].isSymbol("(") && matchingParen(tokens, start) == last) continue;
        opensBefore.insert(start);
        closesAfter.insert(last);
        i = last;
    }
    if (opensBefore.empty()) return;
    Tokens out;
    out.reserve(tokens.size() + 2 * opensBefore.size());
    // A default of one token opens and closes at the same index, so SYSDATE becomes (SYSDATE).
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (opensBefore.count(i)) out.push_back(symbol(QStringLiteral("(")));
        out.push_back(std::move(tokens[i]));
        if (closesAfter.count(i)) out.push_back(symbol(QStringLiteral(")")));
    }
    tokens = std::move(out);
}

}  // namespace zeldu::oracle
