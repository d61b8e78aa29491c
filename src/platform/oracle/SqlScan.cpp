#include "platform/oracle/SqlScan.h"

#include <QSet>

namespace zeldu::oracle {

int matchingParen(const Tokens& tokens, int open) {
    int depth = 0;
    for (int i = open; i < int(tokens.size()); ++i) {
        if (tokens[i].isSymbol("(")) ++depth;
        if (tokens[i].isSymbol(")") && --depth == 0) return i;
    }
    return -1;
}

int matchingOpenParen(const Tokens& tokens, int close) {
    int depth = 0;
    for (int i = close; i >= 0; --i) {
        if (tokens[i].isSymbol(")")) ++depth;
        if (tokens[i].isSymbol("(") && --depth == 0) return i;
    }
    return -1;
}

bool isReservedWord(const Token& token) {
    static const QSet<QString> reserved = {
        "SELECT", "FROM",   "WHERE",  "GROUP",     "ORDER",  "BY",     "HAVING", "UNION",  "ALL",
        "MINUS",  "INTERSECT", "EXCEPT", "CONNECT", "START", "ON",     "JOIN",   "LEFT",   "RIGHT",
        "INNER",  "OUTER",  "FULL",   "CROSS",     "NATURAL", "SET",   "FOR",    "LIMIT",  "USING",
        "VALUES", "AND",    "OR",     "NOT",       "IN",     "IS",     "NULL",   "LIKE",   "BETWEEN",
        "CASE",   "WHEN",   "THEN",   "ELSE",      "END",    "AS",     "DISTINCT", "INTO", "UPDATE",
        "DELETE", "INSERT", "EXISTS", "ASC",       "DESC",   "NULLS",  "RETURNING", "WINDOW", "OVER"};
    return token.kind == TokenKind::Word && reserved.contains(token.text.toUpper());
}

Token symbol(const QString& text) { return Token{TokenKind::Symbol, text}; }

void replaceRange(Tokens& tokens, int first, int last, const QString& text) {
    tokens.erase(tokens.begin() + first, tokens.begin() + last + 1);
    insertText(tokens, first, text);
}

int insertText(Tokens& tokens, int at, const QString& text) {
    const Tokens inserted = tokenize(text);
    tokens.insert(tokens.begin() + at, inserted.begin(), inserted.end());
    return int(inserted.size());
}

}  // namespace zeldu::oracle
