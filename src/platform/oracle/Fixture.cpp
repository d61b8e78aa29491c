/*
 * Cuts a script into statements and runs them in order as one unit. splitScript walks the tokens
 * once, gathering text until a terminator, and applyScript calls it before opening a transaction,
 * so a script refused while being split changes nothing. Both wrap an error with
 * scriptStatementError, which adds the statement's position and first line.
 */
#include "platform/oracle/Fixture.h"

#include "platform/core/TextoSemControles.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlTokenizer.h"

namespace zeldu::oracle {

namespace {

bool startsLine(const Tokens& tokens, int i) {
    return i == 0 || (tokens[i - 1].kind == TokenKind::Space && tokens[i - 1].text.contains(u'\n'));
}

bool endsLine(const Tokens& tokens, int i) {
    return i + 1 >= int(tokens.size()) ||
           (tokens[i + 1].kind == TokenKind::Space && tokens[i + 1].text.contains(u'\n'));
}

// A division such as "a / b" shares its line with its operands and so does not end the statement.
bool isSlashLine(const Tokens& tokens, int i) {
    return tokens[i].isSymbol("/") && startsLine(tokens, i) && endsLine(tokens, i);
}

}  // namespace

QStringList splitScript(const QString& script) {
    const Tokens tokens = tokenize(script);
    QStringList out;
    QString current;
    bool started = false;  // current holds more than blanks (asking current itself is quadratic)
    bool inBlock = false;
    int depth = 0;
    auto append = [&](const Token& t) {
        current += t.text;
        started = started || t.kind != TokenKind::Space;
    };
    // Blanks alone yield no statement, so ";;" adds nothing. Resetting depth keeps an unclosed
    // parenthesis from hiding the next statement's ";".
    auto flush = [&] {
        if (started) out << current.trimmed();
        current.clear();
        started = false;
        inBlock = false;
        depth = 0;
    };
    for (int i = 0; i < int(tokens.size()); ++i) {
        const Token& t = tokens[i];
        // Decided once per statement, at its first significant token. A "/" line here has nothing
        // to end, as after "COMMIT;", and is skipped.
        if (!started && !t.isTrivia()) {
            if (isSlashLine(tokens, i)) continue;
            inBlock = t.isWord("BEGIN") || t.isWord("DECLARE") || isCreateTrigger(tokens, i);
        }
        if (inBlock) {
            if (isSlashLine(tokens, i)) {
                flush();
                continue;
            }
            append(t);
            continue;
        }
        if (isSlashLine(tokens, i)) {  // SQL*Plus also ends a plain statement with a "/" line
            flush();
            continue;
        }
        if (t.isSymbol("(")) ++depth;
        if (t.isSymbol(")")) --depth;
        if (t.isSymbol(";") && depth == 0) {
            flush();
            continue;
        }
        // Comments ahead of a statement are dropped, so its first line, quoted in errors, is SQL;
        // later ones stay in the text.
        if (t.kind == TokenKind::Comment && !started) continue;
        append(t);
    }
    // The last statement may lack a terminator.
    flush();
    // The whole script is refused before any of it runs.
    for (qsizetype n = 0; n < out.size(); ++n) {
        try {
            refuseNulCharacter(out[n]);
        } catch (const OracleError& e) {
            throw scriptStatementError(e, int(n + 1), out[n]);
        }
    }
    return out;
}

OracleError scriptStatementError(const OracleError& error, int number, const QString& statement) {
    // One pass: a "%2" the error quotes from the statement is not taken for the next placeholder.
    return OracleError(QStringLiteral("%1\n(comando %2 do script: %3)")
                           .arg(error.text(), QString::number(number),
                                ControlesVisiveis(statement.section(u'\n', 0, 0).left(120))),
                       error.code());
}

void applyScript(Connection& db, const QString& script) {
    const QStringList statements = splitScript(script);
    // Inside a caller's transaction this neither commits nor rolls back: after an error, that is
    // left to the caller.
    const bool ownTransaction = !db.inTransaction();
    if (ownTransaction) db.startTransaction();
    int number = 0;
    try {
        for (const QString& sql : statements) {
            // Counted before the run, so the catch finds the failing statement at number - 1.
            ++number;
            db.prepare(sql)->execute();
        }
    } catch (const OracleError& e) {
        if (ownTransaction) db.rollback();
        throw scriptStatementError(e, number, statements.value(number - 1));
    }
    if (ownTransaction) db.commit();
}

}  // namespace zeldu::oracle
