#pragma once
// Small helpers the rewrite passes share: paren matching, clause keywords, token edits.
#include <functional>
#include <vector>

#include "platform/oracle/SqlTokenizer.h"

namespace zeldu::oracle {

// Index of the ")" matching the "(" at open, or -1.
int matchingParen(const Tokens& tokens, int open);
// Index of the "(" matching the ")" at close, or -1.
int matchingOpenParen(const Tokens& tokens, int close);
// Index of the END that closes the CASE at caseAt, or -1.
int matchingCaseEnd(const Tokens& tokens, int caseAt);
// Reserved words that can never be an alias or a column name.
bool isReservedWord(const Token& token);
// Whether the name at `at` names an alias (of a column or a table) that the statement defines: it
// follows AS or the end of an expression. Anywhere else a name refers to something.
bool definesAlias(const Tokens& tokens, int at);
// A name as written: a word or a quoted name.
inline bool isNamePart(const Token& t) {
    return t.kind == TokenKind::Word || t.kind == TokenKind::QuotedName;
}
// Whether t is one of the words.
bool isAnyWord(const Token& t, const auto& words) {
    for (const char* word : words)
        if (t.isWord(word)) return true;
    return false;
}
// Whether t is one of the symbols.
bool isAnySymbol(const Token& t, const auto& symbols) {
    for (const char* symbol : symbols)
        if (t.isSymbol(symbol)) return true;
    return false;
}
// A check's reading of a statement's tokens around an index, past blanks and comments.
class TokenWalk {
  public:
    explicit TokenWalk(const Tokens& tokens) : tokens_(tokens) {}
    // Token i, or an empty blank before the first and past the last.
    const Token& at(int i) const {
        static const Token none{TokenKind::Space, QString()};
        return i >= 0 && i < int(tokens_.size()) ? tokens_[i] : none;
    }
    int next(int i) const { return nextSignificant(tokens_, i + 1); }
    int previous(int i) const { return i <= 0 ? -1 : previousSignificant(tokens_, i - 1); }

  protected:
    const Tokens& tokens_;
};
// Replaces tokens [first, last] by the tokens of text.
void replaceRange(Tokens& tokens, int first, int last, const QString& text);
// One replacement of a pass: tokens [first, last] give way to the tokens of text.
struct TokenEdit {
    int first;
    int last;
    QString text;
};
// Applies edits whose ranges do not overlap, in one pass over the tokens: a pass that changes each
// item of a list of thousands one replaceRange at a time moves the rest of the text for every item.
void replaceRanges(Tokens& tokens, std::vector<TokenEdit> edits);
// Inserts the tokens of text before index at; returns how many were inserted.
int insertText(Tokens& tokens, int at, const QString& text);
Token symbol(const QString& text);

}  // namespace zeldu::oracle

namespace zeldu::oracle {

// One SELECT at one paren depth: where its clauses start (token index of the keyword, -1 when
// absent) and where it ends (exclusive: the closing paren, a set operator, ";" or the end).
struct QueryBlock {
    int select = -1;
    int from = -1;
    int where = -1;
    int groupBy = -1;
    int having = -1;
    int orderBy = -1;
    int end = -1;
    bool endsAtSetOperator = false;  // UNION / MINUS / INTERSECT follows at the same depth
    // End (exclusive) of the clause that starts at clauseStart.
    int clauseEnd(int clauseStart) const;
    // First token of the select list, past DISTINCT or ALL; the text's end when SELECT ends it.
    int listStart(const Tokens& tokens) const;
};

// Query blocks in order of their SELECT keyword.
std::vector<QueryBlock> findQueryBlocks(const Tokens& tokens);

// Applies a one-block rewrite, innermost (last) block first, and starts over from fresh block
// positions after each change, until no block changes.
void rewriteBlocksUntilStable(Tokens& tokens, const std::function<bool(Tokens&, const QueryBlock&)>& rewrite);

// Splits [first, last) at top-level separators (a "," symbol, or the word AND where BETWEEN's own
// AND is kept); returns the ranges as [begin, end) pairs.
std::vector<std::pair<int, int>> splitTopLevel(const Tokens& tokens, int first, int last,
                                               const char* separator);

// The partner of each "(" and ")", CASE and END of a statement, found in one pass, so that a walk
// over an operand steps over a group at once: a statement may nest hundreds of them.
class TokenPairs {
  public:
    explicit TokenPairs(const Tokens& tokens);
    // The token paired with the one at i, or -1 (no group's bound, or one without a partner).
    int partnerOf(int i) const { return i >= 0 && i < int(partner_.size()) ? partner_[i] : -1; }

  private:
    std::vector<int> partner_;
};
// The operands of || and of + and - at index op, each as far as a token of a lower precedence (a
// comparison, logic, a clause word, ",", "||") or the parentheses around it: the first token of the
// one before op, and one past the last of the one after it (which runs on over + - * /).
int operandStart(const Tokens& tokens, const TokenPairs& pairs, int op);
int operandEnd(const Tokens& tokens, const TokenPairs& pairs, int op);

// Text of tokens [first, last), trimmed.
QString textOf(const Tokens& tokens, int first, int last);

// True when [first, last) holds the outer-join marker "(+)" outside any parentheses of its own.
int findOuterJoinMarker(const Tokens& tokens, int first, int last);

}  // namespace zeldu::oracle
