#pragma once
// Splits Oracle SQL (or PL/SQL) text into tokens without losing a byte: concatenating the texts of
// the tokens gives back the input. Every rewrite of the dialect adapter works on these tokens, so
// string literals, quoted names, comments and bind variables are never mistaken for keywords.
#include <QString>
#include <vector>

namespace zeldu::oracle {

enum class TokenKind {
    Space,       // blanks and line breaks
    Comment,     // -- to end of line, or /* ... */
    Word,        // unquoted identifier or keyword (letters, digits, _, $, #)
    QuotedName,  // "..." identifier
    String,      // '...' literal, '' inside as an escaped quote
    Number,      // 12, 1.5, .5, 1E3
    Bind,        // :NAME, :1 or :"a name"
    Symbol,      // operators and punctuation: ( ) , . ; || <= >= <> != := and single characters
};

struct Token {
    TokenKind kind;
    QString text;

    bool isWord(const char* upperWord) const;  // case-insensitive keyword test
    bool isSymbol(const char* symbol) const {
        return kind == TokenKind::Symbol && text == QLatin1String(symbol);
    }
    bool isTrivia() const { return kind == TokenKind::Space || kind == TokenKind::Comment; }
    // Word upper-cased, QuotedName without quotes as written, Bind without its ":" (and quotes) as
    // written; else the text.
    QString name() const;
};

using Tokens = std::vector<Token>;

// Never fails: an unterminated literal or comment becomes one token up to the end of the text, and
// the adapter then refuses the statement with Oracle's message for it (see isUnterminated).
Tokens tokenize(const QString& sql);
// True for a '...' literal, "..." name (a bind's too) or /* ... */ comment that the text ended inside of.
bool isUnterminated(const Token& token);
QString joinTokens(const Tokens& tokens);

// Index of the next/previous token that is not trivia, or -1 / tokens.size() when there is none.
int nextSignificant(const Tokens& tokens, int from);
int previousSignificant(const Tokens& tokens, int from);

}  // namespace zeldu::oracle
