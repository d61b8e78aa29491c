/*
 * Recognizes CREATE TRIGGER statements by their leading words and adapts them to SQLite:
 * correlation binds become plain words, and a trigger that mentions a session table is made TEMP.
 * Both rewrites edit the token list in place and leave other statements untouched.
 */
#include <algorithm>

#include "platform/oracle/Dialect.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SessionTables.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// Blanks between the words are skipped, and running out of tokens before the last word is no
// match.
bool startsWithWords(const Tokens& tokens, std::initializer_list<const char*> words, int from = 0) {
    int i = nextSignificant(tokens, from);
    for (const char* w : words) {
        if (i >= int(tokens.size()) || !tokens[i].isWord(w)) return false;
        i = nextSignificant(tokens, i + 1);
    }
    return true;
}

}  // namespace

bool isCreateTrigger(const Tokens& tokens, int from) {
    return startsWithWords(tokens, {"CREATE", "TRIGGER"}, from) ||
           startsWithWords(tokens, {"CREATE", "OR", "REPLACE", "TRIGGER"}, from);
}

void rewriteTriggerCorrelations(Tokens& tokens) {
    if (!isCreateTrigger(tokens)) return;
    // SQLite creates a trigger once; replacing one would need the old one dropped first.
    if (startsWithWords(tokens, {"CREATE", "OR"}))
        unsupported(QStringLiteral("CREATE OR REPLACE TRIGGER"), QStringLiteral("use CREATE TRIGGER"));
    // ":new.ID" becomes "NEW.ID", while a ":new" with no dot right after it stays a bind. One
    // token replaces one, so the indexes hold.
    for (int i = 0; i + 1 < int(tokens.size()); ++i) {
        Token& t = tokens[i];
        if (t.kind != TokenKind::Bind || !tokens[i + 1].isSymbol(".")) continue;
        const QString name = t.text.mid(1).toUpper();
        if (name == QLatin1String("NEW") || name == QLatin1String("OLD")) t = Token{TokenKind::Word, name};
    }
}

// SQLite lets only a TEMP trigger reach tables of another database. Once TEMP is inserted,
// isCreateTrigger no longer matches the statement, so checks that rely on it must come earlier.
void keepSessionTriggersInSession(Tokens& tokens) {
    if (!isCreateTrigger(tokens)) return;
    const bool writesSessionTable = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
        // Only quoted names count, wherever they stand, whether the table is read or written.
        if (t.kind != TokenKind::QuotedName) return false;
        for (const SessionTable& table : kSessionTables)
            if (t.name() == QLatin1String(table.name)) return true;
        return false;
    });
    if (writesSessionTable) insertText(tokens, nextSignificant(tokens, 0) + 1, QStringLiteral(" TEMP"));
}

}  // namespace zeldu::oracle
