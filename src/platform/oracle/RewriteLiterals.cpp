#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"
#include "platform/oracle/SqliteValues.h"

namespace zeldu::oracle {

namespace {

bool isSign(const Token& t) { return t.isSymbol("+") || t.isSymbol("-"); }
// One past the last token of the operand that starts at start and binds tighter than "/": signs,
// then a literal, bind, (dotted) name, call, parenthesised expression or CASE ... END. -1 when
// there is none.
int divisorEnd(const Tokens& tokens, int start) {
    const int n = int(tokens.size());
    int i = start;
    while (i < n && isSign(tokens[i])) i = nextSignificant(tokens, i + 1);
    if (i >= n) return -1;
    const Token& t = tokens[i];
    if (t.isSymbol("(")) {
        const int close = matchingParen(tokens, i);
        return close < 0 ? -1 : close + 1;
    }
    if (t.isWord("CASE")) {
        const int end = matchingCaseEnd(tokens, i);
        return end < 0 ? -1 : end + 1;
    }
    if (t.kind == TokenKind::Number || t.kind == TokenKind::String || t.kind == TokenKind::Bind) return i + 1;
    if (!isNamePart(t) || isReservedWord(t)) return -1;
    int last = i;
    for (int dot = nextSignificant(tokens, last + 1); dot < n && tokens[dot].isSymbol(".");
         dot = nextSignificant(tokens, last + 1)) {
        const int part = nextSignificant(tokens, dot + 1);
        if (part >= n || !isNamePart(tokens[part])) return -1;
        last = part;
    }
    const int open = nextSignificant(tokens, last + 1);
    if (open < n && tokens[open].isSymbol("(")) {
        const int close = matchingParen(tokens, open);
        return close < 0 ? -1 : close + 1;
    }
    return last + 1;
}

bool isNonZeroNumber(const Tokens& tokens, int first, int end) {
    const int only = nextSignificant(tokens, first);
    if (only >= end || tokens[only].kind != TokenKind::Number || nextSignificant(tokens, only + 1) < end)
        return false;
    bool ok = false;
    const double value = tokens[only].text.toDouble(&ok);
    return ok && value != 0;
}

// a / b -> a * 1.0 / ora_divisor(b): Oracle divides numbers exactly (SQLite truncates integer by
// integer) and refuses a zero divisor with ORA-01476 (SQLite gives NULL). A non-zero literal divisor
// needs no check. Returns how many tokens went in before the "/".
int rewriteDivision(Tokens& tokens, int slash) {
    const int before = insertText(tokens, slash, QStringLiteral("* 1.0 "));
    slash += before;
    const int first = nextSignificant(tokens, slash + 1);
    const int end = divisorEnd(tokens, first);
    if (end < 0 || isNonZeroNumber(tokens, first, end)) return before;
    insertText(tokens, end, QStringLiteral(")"));
    insertText(tokens, first, QStringLiteral("ora_divisor("));
    return before;
}

}  // namespace

void rewriteLiterals(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    for (int i = 0; i < int(tokens.size()); ++i) {
        Token& t = tokens[i];
        if (t.kind == TokenKind::String && t.text == QLatin1String("''")) {
            // Oracle does not tell an empty text from NULL.
            t = Token{TokenKind::Word, QStringLiteral("NULL")};
        } else if (t.isSymbol("/")) {
            i += rewriteDivision(tokens, i);
        } else if (t.kind == TokenKind::Number) {
            // Oracle refuses a literal its NUMBER cannot hold as it reads the statement; the engine
            // would keep it as infinite or as a double past that range.
            withinNumberRange(t.text.toDouble());
            // Oracle ends a number at the first letter ("codigo_empresa = 1and ..."); SQLite refuses
            // the joined text as one token.
            if (i + 1 < int(tokens.size()) && tokens[i + 1].kind == TokenKind::Word)
                tokens.insert(tokens.begin() + i + 1, Token{TokenKind::Space, QStringLiteral(" ")});
        } else if (t.isWord("TRUE") || t.isWord("FALSE")) {
            // SQLite's 1 and 0 where no column has the name; Oracle's SQL has no such literals, so
            // only a column is looked for (and none is ORA-00904).
            t = Token{TokenKind::QuotedName, u'"' + t.text.toUpper() + u'"'};
        } else if (t.isSymbol("^=")) {
            t.text = QStringLiteral("<>");  // Oracle's other not-equal, which SQLite does not know
        } else if (t.isWord("MINUS")) {
            const int next = nextSignificant(tokens, i + 1);
            if (next < int(tokens.size()) && (tokens[next].isSymbol("(") || tokens[next].isWord("SELECT")))
                t.text = QStringLiteral("EXCEPT");
        }
    }
}

}  // namespace zeldu::oracle
