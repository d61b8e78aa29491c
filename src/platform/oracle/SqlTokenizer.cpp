/*
 * Cuts a statement into tokens in one left-to-right pass and gives the code that edits them its
 * basic lookups. tokenize chooses a kind from one or two characters, finds where that token ends
 * and copies the slice unchanged, which is why joinTokens can restore the input. Nothing records
 * an unclosed quote or comment at that point; isUnterminated works it out later from the token's
 * own text. No state is kept between calls.
 */
#include "platform/oracle/SqlTokenizer.h"

namespace zeldu::oracle {

namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// Expects start on the opening quote and returns the index just past the closing one, or the
// text's size when none closes it. In 'it''s' the quotes at 3 and 4 are skipped as a pair, the one
// at 6 closes, and the result is 7.
int scanQuoted(const QString& s, int start, QChar quote) {
    int i = start + 1;
    while (i < s.size()) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

int scanNumber(const QString& s, int i) {
    while (i < s.size() && s[i].isDigit()) ++i;
    // A dot followed by another dot is left alone, so in the range 1..N the number ends after 1.
    if (i < s.size() && s[i] == u'.' && !(i + 1 < s.size() && s[i + 1] == u'.')) {
        ++i;
        while (i < s.size() && s[i].isDigit()) ++i;
    }
    // The exponent counts only once a digit is seen: 1E3 is one number, while 1E+ gives the number
    // 1 and leaves E to become a word.
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        int j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) ++j;
        if (j < s.size() && s[j].isDigit()) {
            while (j < s.size() && s[j].isDigit()) ++j;
            i = j;
        }
    }
    return i;
}

const char* const kTwoCharSymbols[] = {"||", "<=", ">=", "<>", "!=", ":=", "^="};

}  // namespace

bool Token::isWord(const char* upperWord) const {
    return kind == TokenKind::Word && text.compare(QLatin1String(upperWord), Qt::CaseInsensitive) == 0;
}

QString Token::name() const {
    if (kind == TokenKind::Word) return text.toUpper();
    if (kind == TokenKind::QuotedName)
        return text.mid(1, text.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    // Without its colon, :"a""b" reads as a quoted name, so the same unquoting yields a"b.
    if (kind == TokenKind::Bind)
        return text.startsWith(QLatin1String(":\"")) ? Token{TokenKind::QuotedName, text.mid(1)}.name()
                                                     : text.mid(1);
    return text;
}

Tokens tokenize(const QString& s) {
    Tokens out;
    int i = 0;
    const int n = s.size();
    // Every branch passes an end beyond i, which keeps the loop moving and leaves no gap between
    // tokens.
    auto push = [&](TokenKind kind, int end) {
        out.push_back(Token{kind, s.mid(i, end - i)});
        i = end;
    };
    while (i < n) {
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        if (c.isSpace()) {
            int j = i;
            while (j < n && s[j].isSpace()) ++j;
            push(TokenKind::Space, j);
        } else if (c == u'-' && next == u'-') {
            // The line break stays out of the comment and starts the next blank token.
            int j = s.indexOf(u'\n', i);
            push(TokenKind::Comment, j < 0 ? n : j);
        } else if (c == u'/' && next == u'*') {
            int j = s.indexOf(QStringLiteral("*/"), i + 2);
            push(TokenKind::Comment, j < 0 ? n : j + 2);
        } else if (c == u'\'') {
            push(TokenKind::String, scanQuoted(s, i, u'\''));
        } else if (c == u'"') {
            push(TokenKind::QuotedName, scanQuoted(s, i, u'"'));
        } else if (c.isDigit() || (c == u'.' && next.isDigit())) {
            push(TokenKind::Number, scanNumber(s, i));
        } else if (c == u':' && next == u'"') {
            push(TokenKind::Bind, scanQuoted(s, i + 1, u'"'));  // :"a name", quoted as any identifier
        } else if (c == u':' && (isWordStart(next) || next.isDigit())) {
            int j = i + 1;
            while (j < n && isWordChar(s[j])) ++j;
            push(TokenKind::Bind, j);
        } else if (isWordStart(c)) {
            int j = i;
            while (j < n && isWordChar(s[j])) ++j;
            push(TokenKind::Word, j);
        } else {
            int len = 1;
            for (const char* two : kTwoCharSymbols)
                if (s.mid(i, 2) == QLatin1String(two)) len = 2;
            push(TokenKind::Symbol, i + len);
        }
    }
    return out;
}

bool isUnterminated(const Token& token) {
    const QString& s = token.text;
    if (token.kind == TokenKind::Comment)
        return s.startsWith(QLatin1String("/*")) && !(s.size() >= 4 && s.endsWith(QLatin1String("*/")));
    // A quoted bind name is a quoted name after its ":".
    const int opening = token.kind == TokenKind::Bind && s.startsWith(QLatin1String(":\"")) ? 1 : 0;
    if (token.kind != TokenKind::String && token.kind != TokenKind::QuotedName && opening == 0) return false;
    // A doubled quote inside is an escaped one, so only a quote that pairs with nothing closes.
    const QChar quote = s[opening];
    for (int i = opening + 1; i < s.size(); ++i) {
        if (s[i] != quote) continue;
        // For ''' the last two quotes pair up, the loop runs out and the literal counts as
        // unterminated.
        if (i + 1 < s.size() && s[i + 1] == quote) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

QString joinTokens(const Tokens& tokens) {
    QString out;
    for (const Token& t : tokens) out += t.text;
    return out;
}

int nextSignificant(const Tokens& tokens, int from) {
    int i = from;
    while (i < int(tokens.size()) && tokens[i].isTrivia()) ++i;
    return i;
}

// Accepts -1, but from must be below the token count.
int previousSignificant(const Tokens& tokens, int from) {
    int i = from;
    while (i >= 0 && tokens[i].isTrivia()) --i;
    return i;
}

}  // namespace zeldu::oracle
