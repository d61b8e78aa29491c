/*
 * Finds structure in a tokenized SQL statement and edits it in place: matching parentheses, the
 * clauses of each SELECT, separated lists, the operands around an operator, and replacement of
 * token ranges. Positions are indexes into the token vector, so an insertion or removal makes
 * those after it stale. That is why rewriteBlocksUntilStable scans again after each change and
 * replaceRanges takes its edits together. Scans that take first and last stop before last, while
 * the replace functions include it.
 */
#include "platform/oracle/SqlScan.h"

#include <QSet>
#include <algorithm>
#include <iterator>

namespace zeldu::oracle {

namespace {

// Index of the token that closes the one at first (which opens), counting nested pairs, or -1.
template <class Opens, class Closes>
int matchingForward(const Tokens& tokens, int first, Opens opens, Closes closes) {
    // The token at first must be an opener, which takes the depth to 1. In "( a ( b ) )" the depth
    // runs 1, 2, 1, 0, and the last parenthesis is returned.
    int depth = 0;
    for (int i = first; i < int(tokens.size()); ++i) {
        if (opens(tokens[i])) ++depth;
        if (closes(tokens[i]) && --depth == 0) return i;
    }
    return -1;
}

// Tokens that end an operand of || or of + and - (Oracle gives them one precedence, so arithmetic
// stays inside an operand of ||, while comparisons, logic and clause words end either).
bool endsOperand(const Token& t) {
    if (t.kind == TokenKind::Symbol) {
        static const char* const stops[] = {",",  "(",  ")",  ";",  "=",  "<", ">",
                                            "<=", ">=", "<>", "!=", "^=", "||"};
        for (const char* s : stops)
            if (t.text == QLatin1String(s)) return true;
        return false;
    }
    if (t.kind != TokenKind::Word) return false;
    // These three are reserved words, yet they can be part of a value, as in NULL || x or CASE ...
    // END || x, so they must be let through before the reserved-word test.
    if (t.isWord("NULL") || t.isWord("CASE") || t.isWord("END")) return false;
    return isReservedWord(t);
}

bool isPrimaryToken(const Token& t) {
    return t.kind == TokenKind::Word || t.kind == TokenKind::QuotedName || t.kind == TokenKind::String ||
           t.kind == TokenKind::Number || t.kind == TokenKind::Bind;
}

}  // namespace

int matchingParen(const Tokens& tokens, int open) {
    return matchingForward(
        tokens, open, [](const Token& t) { return t.isSymbol("("); },
        [](const Token& t) { return t.isSymbol(")"); });
}

int matchingOpenParen(const Tokens& tokens, int close) {
    int depth = 0;
    // Walks leftwards, so the roles swap: closing parentheses raise the depth and opening ones
    // lower it.
    for (int i = close; i >= 0; --i) {
        if (tokens[i].isSymbol(")")) ++depth;
        if (tokens[i].isSymbol("(") && --depth == 0) return i;
    }
    return -1;
}

int matchingCaseEnd(const Tokens& tokens, int caseAt) {
    return matchingForward(
        tokens, caseAt, [](const Token& t) { return t.isWord("CASE"); },
        [](const Token& t) { return t.isWord("END"); });
}

bool isReservedWord(const Token& token) {
    static const QSet<QString> reserved = {
        "SELECT", "FROM",      "WHERE",  "GROUP",   "ORDER",   "BY",    "HAVING",    "UNION",  "ALL",
        "MINUS",  "INTERSECT", "EXCEPT", "CONNECT", "START",   "ON",    "JOIN",      "LEFT",   "RIGHT",
        "INNER",  "OUTER",     "FULL",   "CROSS",   "NATURAL", "SET",   "FOR",       "LIMIT",  "USING",
        "VALUES", "AND",       "OR",     "NOT",     "IN",      "IS",    "NULL",      "LIKE",   "BETWEEN",
        "CASE",   "WHEN",      "THEN",   "ELSE",    "END",     "AS",    "DISTINCT",  "INTO",   "UPDATE",
        "DELETE", "INSERT",    "EXISTS", "ASC",     "DESC",    "NULLS", "RETURNING", "WINDOW", "OVER"};
    // Only plain words can be reserved; a quoted name has its own token kind and does not match,
    // whatever its text.
    return token.kind == TokenKind::Word && reserved.contains(token.text.toUpper());
}

// Decides from the nearest token before this one that is not trivia. In "SELECT a b", b follows a
// plain word and is an alias, while a follows the reserved SELECT and is not.
bool definesAlias(const Tokens& tokens, int at) {
    int previous = at - 1;
    while (previous >= 0 && tokens[previous].isTrivia()) --previous;
    if (previous < 0) return false;
    const Token& t = tokens[previous];
    // END and NULL are reserved but can finish an expression, so an alias may follow them; they
    // have to be accepted before the switch rejects reserved words.
    if (t.isWord("AS") || t.isWord("END") || t.isWord("NULL")) return true;
    switch (t.kind) {
        case TokenKind::Word:
            return !isReservedWord(t);
        case TokenKind::QuotedName:
        case TokenKind::Number:
        case TokenKind::String:
        case TokenKind::Bind:
            return true;
        case TokenKind::Symbol:
            // Covers an alias after a call or a subquery, as in COUNT(*) total.
            return t.text == QLatin1String(")");
        default:
            return false;
    }
}

Token symbol(const QString& text) { return Token{TokenKind::Symbol, text}; }

void replaceRange(Tokens& tokens, int first, int last, const QString& text) {
    tokens.erase(tokens.begin() + first, tokens.begin() + last + 1);
    insertText(tokens, first, text);
}

// All edits give positions in the vector as it was passed in, and they must not overlap. Copying
// once into a new vector avoids shifting later positions after each edit. With ten tokens and
// edits on 2..3 and 6..6, it takes 0..1, the first text, 4..5, the second text, then 7..9.
void replaceRanges(Tokens& tokens, std::vector<TokenEdit> edits) {
    if (edits.empty()) return;
    std::sort(edits.begin(), edits.end(),
              [](const TokenEdit& a, const TokenEdit& b) { return a.first < b.first; });
    Tokens out;
    out.reserve(tokens.size() + edits.size() * 3);
    int next = 0;  // the first token not yet copied
    for (const TokenEdit& edit : edits) {
        std::move(tokens.begin() + next, tokens.begin() + edit.first, std::back_inserter(out));
        const Tokens replacement = tokenize(edit.text);
        out.insert(out.end(), replacement.begin(), replacement.end());
        next = edit.last + 1;
    }
    std::move(tokens.begin() + next, tokens.end(), std::back_inserter(out));
    tokens = std::move(out);
}

// Returns how many tokens went in, which is how far positions from at onwards have moved.
int insertText(Tokens& tokens, int at, const QString& text) {
    const Tokens inserted = tokenize(text);
    tokens.insert(tokens.begin() + at, inserted.begin(), inserted.end());
    return int(inserted.size());
}

}  // namespace zeldu::oracle

namespace zeldu::oracle {

// A clause runs to the nearest recorded clause after it, or to the end of the block. With FROM at
// 4, WHERE at 8, ORDER at 14 and the end at 20, the clause at 4 ends at 8 and the one at 14 ends
// at 20.
int QueryBlock::clauseEnd(int clauseStart) const {
    int best = end;
    for (int c : {from, where, groupBy, having, orderBy})
        if (c > clauseStart && c < best) best = c;
    return best;
}

int QueryBlock::listStart(const Tokens& tokens) const {
    const int first = nextSignificant(tokens, select + 1);
    if (first >= int(tokens.size())) return int(tokens.size());
    return tokens[first].isWord("DISTINCT") || tokens[first].isWord("ALL") ? first + 1 : first;
}

namespace {

bool followedByWord(const Tokens& tokens, int i, const char* word) {
    const int n = nextSignificant(tokens, i + 1);
    return n < int(tokens.size()) && tokens[n].isWord(word);
}

bool isSetOperator(const Token& t) {
    return t.isWord("UNION") || t.isWord("MINUS") || t.isWord("INTERSECT") || t.isWord("EXCEPT");
}

}  // namespace

// Gives one block per SELECT in text order, so an enclosing query comes before its subqueries. The
// outer loop visits tokens inside parentheses as well, while the inner one jumps over them, so a
// subquery's clauses are recorded only in its own block.
std::vector<QueryBlock> findQueryBlocks(const Tokens& tokens) {
    std::vector<QueryBlock> blocks;
    const int n = int(tokens.size());
    for (int s = 0; s < n; ++s) {
        if (!tokens[s].isWord("SELECT")) continue;
        QueryBlock b;
        b.select = s;
        b.end = n;
        for (int j = s + 1; j < n; ++j) {
            const Token& t = tokens[j];
            if (t.isSymbol("(")) {
                const int close = matchingParen(tokens, j);
                if (close < 0) break;
                j = close;
                continue;
            }
            // Nested pairs have been jumped over, so this parenthesis closes the one the SELECT
            // itself stands in.
            if (t.isSymbol(")") || t.isSymbol(";")) {
                b.end = j;
                break;
            }
            // An ORDER BY written after the last SELECT of a UNION is recorded in that last block;
            // the flag marks the blocks before it as ended by a set operator.
            if (isSetOperator(t)) {
                b.end = j;
                b.endsAtSetOperator = true;
                break;
            }
            // GROUP and ORDER count only when BY follows, so WITHIN GROUP (...) is not taken for a
            // GROUP BY clause.
            if (t.isWord("FROM") && b.from < 0)
                b.from = j;
            else if (t.isWord("WHERE") && b.where < 0)
                b.where = j;
            else if (t.isWord("GROUP") && followedByWord(tokens, j, "BY"))
                b.groupBy = j;
            else if (t.isWord("HAVING"))
                b.having = j;
            else if (t.isWord("ORDER") && followedByWord(tokens, j, "BY"))
                b.orderBy = j;
        }
        blocks.push_back(b);
    }
    return blocks;
}

// The callback must return true exactly when it changed the tokens, since the block positions are
// then stale and are found again. Going backwards handles subqueries before the query around them.
// The loop ends only after a pass in which the callback changes nothing, so a rewrite must not
// match its own output.
void rewriteBlocksUntilStable(Tokens& tokens,
                              const std::function<bool(Tokens&, const QueryBlock&)>& rewrite) {
    bool changed = true;
    while (changed) {
        changed = false;
        const auto blocks = findQueryBlocks(tokens);
        for (auto it = blocks.rbegin(); it != blocks.rend() && !changed; ++it) changed = rewrite(tokens, *it);
    }
}

// Separators inside parentheses do not split. The separator is a symbol or the word AND, and an
// empty range still gives one empty part.
std::vector<std::pair<int, int>> splitTopLevel(const Tokens& tokens, int first, int last,
                                               const char* separator) {
    std::vector<std::pair<int, int>> parts;
    const bool byAnd = QLatin1String(separator) == QLatin1String("AND");
    int start = first;
    bool betweenPending = false;
    for (int i = first; i < last; ++i) {
        const Token& t = tokens[i];
        if (t.isSymbol("(")) {
            const int close = matchingParen(tokens, i);
            if (close < 0 || close >= last) break;
            i = close;
            continue;
        }
        if (byAnd && t.isWord("BETWEEN")) betweenPending = true;
        const bool isSeparator = byAnd ? t.isWord("AND") : t.isSymbol(separator);
        if (!isSeparator) continue;
        // The first AND after BETWEEN joins its two bounds. "a BETWEEN 1 AND 2 AND b = 3"
        // therefore splits only at the second AND, into two conditions.
        if (byAnd && betweenPending) {
            betweenPending = false;
            continue;
        }
        parts.emplace_back(start, i);
        start = i + 1;
    }
    parts.emplace_back(start, last);
    return parts;
}

QString textOf(const Tokens& tokens, int first, int last) {
    QString out;
    for (int i = first; i < last; ++i) out += tokens[i].text;
    return out.trimmed();
}

// Returns the position of the opening parenthesis of "(+)", also when trivia stands between its
// three tokens, or -1. The whole marker must lie before last.
int findOuterJoinMarker(const Tokens& tokens, int first, int last) {
    for (int i = first; i < last; ++i) {
        if (!tokens[i].isSymbol("(")) continue;
        const int plus = nextSignificant(tokens, i + 1);
        if (plus >= last || !tokens[plus].isSymbol("+")) continue;
        const int close = nextSignificant(tokens, plus + 1);
        if (close < last && tokens[close].isSymbol(")")) return i;
    }
    return -1;
}

// Pairs everything in one pass, so the operand scans can jump in either direction without counting
// again. Parentheses and CASE ... END use separate stacks, and a token without a partner keeps -1.
// The pairs hold only until the tokens are edited.
TokenPairs::TokenPairs(const Tokens& tokens) : partner_(tokens.size(), -1) {
    std::vector<int> parens, cases;
    auto pair = [this](std::vector<int>& open, int close) {
        if (open.empty()) return;
        partner_[open.back()] = close;
        partner_[close] = open.back();
        open.pop_back();
    };
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (tokens[i].isSymbol("(")) parens.push_back(i);
        if (tokens[i].isSymbol(")")) pair(parens, i);
        if (tokens[i].isWord("CASE")) cases.push_back(i);
        if (tokens[i].isWord("END")) pair(cases, i);
    }
}

// Walks left from the operator and returns the first token of its left operand, or op itself when
// there is none. In "x, f(a) || b" it jumps from the closing parenthesis to the opening one, takes
// in f, and stops at the comma.
int operandStart(const Tokens& tokens, const TokenPairs& pairs, int op) {
    int start = op;
    for (int i = previousSignificant(tokens, op - 1); i >= 0; i = previousSignificant(tokens, i - 1)) {
        const Token& t = tokens[i];
        if (t.isSymbol(")") || t.isWord("END")) {
            i = pairs.partnerOf(i);
            if (i < 0) break;
            start = i;
            continue;
        }
        if (endsOperand(t)) break;
        start = i;
    }
    return start;
}

// Returns the position just past the right operand. expectOperand is true while a value is still
// due; once one is complete, another value without an operator between them is an alias. In "|| b
// * 2 total" it takes b, * and 2, and stops before total.
int operandEnd(const Tokens& tokens, const TokenPairs& pairs, int op) {
    int end = op + 1;
    bool expectOperand = true;
    for (int i = nextSignificant(tokens, op + 1); i < int(tokens.size());
         i = nextSignificant(tokens, i + 1)) {
        const Token& t = tokens[i];
        // Serves both a grouped expression and the argument list after a function name, so it does
        // not look at expectOperand.
        if (t.isSymbol("(")) {
            i = pairs.partnerOf(i);
            if (i < 0) break;
            end = i + 1;
            expectOperand = false;
            continue;
        }
        if (t.isWord("CASE")) {
            if (!expectOperand) break;
            i = pairs.partnerOf(i);
            if (i < 0) break;
            end = i + 1;
            expectOperand = false;
            continue;
        }
        // An END met here closes a CASE opened before the operator, as in "CASE WHEN p THEN a || b
        // END", so it lies outside the operand; endsOperand lets END through and cannot stop it.
        if (endsOperand(t) || t.isWord("END")) break;
        // The name after a dot continues a qualified name; unless a value is expected again, the
        // column in t.col would pass for an alias.
        if (t.isSymbol(".")) {
            expectOperand = true;
            end = i + 1;
            continue;
        }
        if (isPrimaryToken(t)) {
            if (!expectOperand) break;  // an alias after the operand
            expectOperand = false;
            end = i + 1;
            continue;
        }
        // + - * / and other operators keep the operand going.
        expectOperand = true;
        end = i + 1;
    }
    return end;
}

}  // namespace zeldu::oracle
