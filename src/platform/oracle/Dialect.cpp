/*
 * Turns one statement's text into a Translation through a fixed sequence: checks on the raw text
 * and its tokens, collection of the bind names, branches for blocks, SET ROLE, COMMIT, ROLLBACK
 * and sequence DDL, and otherwise the rewrite passes followed by the SQLite text. translate() puts
 * a cache keyed by the statement's text in front of translateUncached(), while rewrite() bypasses
 * it. The Translation is filled step by step, so order matters: bind indices exist before the
 * passes add binds, and changesSchema is set before the steps that read it. Refusals are thrown as
 * OracleError, so a caller never receives a half-filled Translation.
 */
#include "platform/oracle/Dialect.h"

#include <QRegularExpression>

#include "platform/core/TextoSemControles.h"
#include "platform/oracle/BlockParser.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlTokenizer.h"

namespace zeldu::oracle {

void unsupported(const QString& construct, const QString& detail) {
    QString text = QStringLiteral("ORA-03001: construção não suportada pelo adaptador: %1")
                       .arg(ControlesVisiveis(construct));
    // Runs of white space collapse before the cut, so the 120 characters kept are spent on the
    // construct and not on its indentation.
    if (!detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(ControlesVisiveis(detail.simplified().left(120)));
    throw OracleError(text, 3001);
}

// The position reported counts from 1: a NUL that is the text's first character is given as
// position 1.
void refuseNulCharacter(const QString& text) {
    const qsizetype at = text.indexOf(QChar(u'\0'));
    if (at < 0) return;
    throw OracleError(QStringLiteral("ORA-00911: caractere inválido (NUL na posição %1 do comando: %2)")
                          .arg(at + 1)
                          .arg(TrechoVisivel(text, 200)),
                      911);
}

namespace {

// A count of entries, not of bytes. Reaching it empties the whole cache, since no order of use is
// recorded to pick a single victim.
constexpr qsizetype kMaxCachedStatements = 4096;

// Numbers the distinct binds in order of first appearance, so that parameterNames[i] is the name
// whose parameterIndex is i. For ":a, :b, :A" the result is a = 0 and b = 1, and the third bind
// shares index 0.
void collectParameters(const Tokens& tokens, Translation& out) {
    // Oracle upper-cases a bind's name unless it is quoted (:"a b"); the stand-in finds a bind by its
    // name in any case, so it cannot keep apart two that differ only in case.
    const auto asOracleNamesIt = [](const QString& written) {
        // A temporary token lets name() take the written form apart, the same way it does for the
        // statement's own tokens.
        const Token bind{TokenKind::Bind, written};
        return written.startsWith(QLatin1String(":\"")) ? bind.name() : bind.name().toUpper();
    };
    QHash<QString, QString> firstWritten;
    for (const Token& t : tokens) {
        if (t.kind != TokenKind::Bind) continue;
        const QString name = t.name();
        const QString key = name.toUpper();
        // Comparing with the first spelling is enough, because each later spelling let through
        // names the same Oracle bind as the first. :a with :A passes, and so does :"A" with :a;
        // :"a" with :A is refused, as Oracle would see a and A.
        if (out.parameterIndex.contains(key)) {
            const QString first = firstWritten.value(key);
            if (asOracleNamesIt(first) != asOracleNamesIt(t.text))
                unsupported(QStringLiteral("variáveis de ligação que diferem só em maiúsculas e minúsculas"),
                            first + QStringLiteral(" e ") + t.text);
            continue;
        }
        firstWritten.insert(key, t.text);
        out.parameterIndex.insert(key, int(out.parameterNames.size()));
        out.parameterNames << name;
    }
}

// The SQLite text with each bind as a bare "?" (see Translation::positionalSql). A bind the
// rewrites brought in is one more parameter of the statement.
void placeBinds(const Tokens& tokens, Translation& out) {
    // Adds one positionalBinds entry for each "?" it writes for a bind, in text order. A bind used
    // twice therefore appears twice: ":a, :b, :a" gives 0, 1, 0, although there are two
    // parameters.
    for (size_t k = 0; k < tokens.size(); ++k) {
        // "?" right before a bind stands for the kind of its value (a statement's own "?" is refused
        // before the rewrites, see refuseSqliteOnlyNames).
        const bool kindOf =
            tokens[k].isSymbol("?") && k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Bind;
        // The increment steps over the marker "?", so marker and bind together yield a single
        // placeholder.
        const Token& t = kindOf ? tokens[++k] : tokens[k];
        if (t.kind != TokenKind::Bind) {
            out.positionalSql += t.text;
            continue;
        }
        const QString key = t.name().toUpper();
        auto found = out.parameterIndex.constFind(key);
        if (found == out.parameterIndex.constEnd()) {
            // Appending keeps the indices already handed out valid; a bind found here for the
            // first time gets the next free number.
            found = out.parameterIndex.insert(key, int(out.parameterNames.size()));
            out.parameterNames << t.name();
        }
        out.positionalSql += u'?';
        // A request for a value's kind is stored as -1 - index, which is negative even for index
        // 0: parameter 0 becomes -1 and parameter 2 becomes -3. The same formula turns it back
        // into the index.
        out.positionalBinds.push_back(kindOf ? -1 - *found : *found);
    }
}

// What Oracle's parser refuses before reading a word: a literal, quoted name or comment the text
// ends inside of, and parentheses that do not pair (the rewrite passes rely on their pairing).
void checkWellFormed(const Tokens& tokens) {
    int depth = 0;
    for (const Token& t : tokens) {
        // Tested ahead of the empty-name check, so a quoted name that is still open is reported
        // for its missing quote. What is neither a literal, a quoted name nor a bind here is a
        // comment.
        if (isUnterminated(t)) {
            if (t.kind == TokenKind::String)
                throw OracleError(
                    QStringLiteral("ORA-01756: literal entre aspas não finalizado corretamente"), 1756);
            if (t.kind == TokenKind::QuotedName || t.kind == TokenKind::Bind)
                throw OracleError(QStringLiteral("ORA-01740: aspas duplas ausentes no identificador"), 1740);
            throw OracleError(QStringLiteral("ORA-01742: comentário não finalizado corretamente"), 1742);
        }
        if ((t.kind == TokenKind::Bind || t.kind == TokenKind::QuotedName) && t.name().isEmpty())
            throw OracleError(
                QStringLiteral("ORA-01741: identificador de comprimento zero inválido (%1)").arg(t.text),
                1741);
        // The increment runs only for "(", thanks to the short circuit. 255 open levels pass and
        // the 256th is refused.
        if (t.isSymbol("(") && ++depth > kMaxNesting)
            unsupported(QStringLiteral("parênteses aninhados em mais de %1 níveis").arg(kMaxNesting));
        // Checked at each ")" and not just at the end: in ")(" the counts match, yet the first
        // token already takes the depth to -1.
        if (t.isSymbol(")") && --depth < 0)
            throw OracleError(
                QStringLiteral("ORA-00933: comando SQL não finalizado corretamente (\")\" sem \"(\")"), 933);
    }
    if (depth > 0) throw OracleError(QStringLiteral("ORA-00907: parêntese direito ausente"), 907);
}

// Removes one semicolon, and comments or blanks after it do not hide it. Blocks are parsed before
// this step and keep theirs.
void dropTrailingSemicolon(Tokens& tokens) {
    const int last = previousSignificant(tokens, int(tokens.size()) - 1);
    if (last >= 0 && tokens[last].isSymbol(";")) tokens.erase(tokens.begin() + last);
}

// Compares whole tokens and skips blanks and comments between the words; a text that ends before
// the last word does not match.
bool startsWithWords(const Tokens& tokens, std::initializer_list<const char*> words) {
    int i = nextSignificant(tokens, 0);
    for (const char* w : words) {
        if (i >= int(tokens.size()) || !tokens[i].isWord(w)) return false;
        i = nextSignificant(tokens, i + 1);
    }
    return true;
}

// True for the word alone or followed by WORK, as in "COMMIT WORK". Further words make it false,
// so the statement goes on to the ordinary checks. The trailing semicolon must be gone already, or
// "COMMIT;" would not match.
bool isOnly(const Tokens& tokens, const char* word) {
    const int first = nextSignificant(tokens, 0);
    if (first >= int(tokens.size()) || !tokens[first].isWord(word)) return false;
    int after = nextSignificant(tokens, first + 1);
    if (after < int(tokens.size()) && tokens[after].isWord("WORK"))
        after = nextSignificant(tokens, after + 1);
    return after >= int(tokens.size());
}

void translateSetRole(const Tokens& tokens, Translation& out) {
    // SET ROLE <role> IDENTIFIED BY <phrase>
    QStringList words;
    for (const Token& t : tokens)
        if (!t.isTrivia()) words << t.text;
    // Exactly six significant tokens are accepted, so the phrase has to be a single token.
    if (words.size() != 6 || words[3].compare(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive) != 0 ||
        words[4].compare(QLatin1String("BY"), Qt::CaseInsensitive) != 0)
        unsupported(QStringLiteral("SET ROLE"),
                    QStringLiteral("expected SET ROLE <role> IDENTIFIED BY <phrase>"));
    out.kind = TranslationKind::SetRole;
    out.role = words[2].toUpper();
    // The phrase stays exactly as written, unlike the role's name, which is upper-cased.
    out.rolePhrase = words[5];
}

// Expects the name already upper-cased and, where given, with its schema, as the table stores it.
// If the query cannot be prepared the answer is false, and finalizing the null statement does
// nothing.
bool sequenceExists(sqlite3* db, const QString& name) {
    sqlite3_stmt* st = nullptr;
    const QByteArray utf8 = name.toUtf8();
    bool exists = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM \"SYS.SEQUENCES\" WHERE NAME = ?1", -1, &st, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(st, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        exists = sqlite3_step(st) == SQLITE_ROW;
    }
    sqlite3_finalize(st);
    return exists;
}

// CREATE SEQUENCE s [START WITH n] [INCREMENT BY m] and DROP SEQUENCE s: rows of the sequence table.
bool translateSequenceDdl(const Tokens& tokens, sqlite3* db, Translation& out) {
    // Returns false for a statement that is not sequence DDL, which sends the caller on to the
    // rewrite passes. With true, out.sql is complete and no pass runs over it.
    QStringList words;
    for (const Token& t : tokens)
        if (!t.isTrivia()) words << t.text.toUpper();
    if (words.size() < 3 || words[1] != QLatin1String("SEQUENCE")) return false;
    const bool create = words[0] == QLatin1String("CREATE");
    if (!create && words[0] != QLatin1String("DROP")) return false;
    // The name is "SCHEMA.NAME" over three tokens.
    QString qualified;
    int k = 2;
    // Takes a word while the name is empty or ends in a dot, and takes a dot itself. From "S . N
    // START WITH 5" it gathers S.N and stops at START, leaving k on the first option.
    while (k < words.size() &&
           (words[k] == QLatin1String(".") || qualified.isEmpty() || qualified.endsWith(u'.'))) {
        qualified += words[k];
        ++k;
    }
    // The pattern admits no quote character, which the SQL texts below depend on: they place the
    // name directly between single quotes.
    static const QRegularExpression form(QStringLiteral("^[A-Z_][A-Z0-9_$#]*(\\.[A-Z_][A-Z0-9_$#]*)?$"));
    if (!form.match(qualified).hasMatch()) unsupported(QStringLiteral("nome de sequência"), qualified);
    // The sequence table's key would answer for the sequence, naming the stand-in's own table.
    if (create && sequenceExists(db, qualified))
        throw OracleError(QStringLiteral("ORA-00955: o nome já está sendo usado por um objeto existente (%1)")
                              .arg(qualified),
                          955);
    if (!create) {
        if (k != words.size()) unsupported(QStringLiteral("DROP SEQUENCE"), words.join(u' '));
        if (!sequenceExists(db, qualified))
            throw OracleError(QStringLiteral("ORA-02289: a sequência não existe (%1)").arg(qualified), 2289);
        out.sql = QStringLiteral("DELETE FROM \"SYS.SEQUENCES\" WHERE NAME = '%1'").arg(qualified);
        return true;
    }
    // Only the application's schemas reach a sequence by its schema (see rewriteQualifiedNames).
    if (const QString schema = qualified.section(u'.', 0, -2); !schema.isEmpty() && !isKnownSchema(schema))
        throw OracleError(QStringLiteral("ORA-01918: o usuário '%1' não existe").arg(schema), 1918);
    qint64 start = 1, increment = 1;
    while (k < words.size()) {
        // Stays false for an unknown word, an option whose number is absent and a number that does
        // not fit 64 bits, so one test below refuses them all.
        bool ok = false;
        if (words[k] == QLatin1String("START") && k + 2 < words.size() &&
            words[k + 1] == QLatin1String("WITH")) {
            start = words[k + 2].toLongLong(&ok);
            k += 3;
        } else if (words[k] == QLatin1String("INCREMENT") && k + 2 < words.size() &&
                   words[k + 1] == QLatin1String("BY")) {
            increment = words[k + 2].toLongLong(&ok);
            k += 3;
        } else if (words[k] == QLatin1String("NOCACHE") || words[k] == QLatin1String("NOCYCLE") ||
                   words[k] == QLatin1String("ORDER") || words[k] == QLatin1String("NOORDER")) {
            // These options are accepted but leave no trace in the stored row.
            ok = true;
            ++k;
        }
        if (!ok) unsupported(QStringLiteral("opção de CREATE SEQUENCE"), words.mid(k).join(u' '));
    }
    if (increment == 0) unsupported(QStringLiteral("CREATE SEQUENCE com INCREMENT BY 0"));
    // LAST_NUMBER holds the value one step before the first, so that adding the increment once
    // gives START WITH. START WITH 100 INCREMENT BY 10 stores 90; the defaults store 0.
    out.sql = QStringLiteral(
                  "INSERT INTO \"SYS.SEQUENCES\" (NAME, LAST_NUMBER, INCREMENT_BY) VALUES ('%1', %2, %3)")
                  .arg(qualified)
                  .arg(start - increment)
                  .arg(increment);
    return true;
}

// Each pass works on the tokens the previous ones left, so moving one changes what the later ones
// see. The caller must have set changesSchema and collected the statement's binds.
void rewriteStatement(Tokens& tokens, sqlite3* db, Catalog& catalog, Translation& out) {
    // This copy keeps the select list as the user wrote it; nameResultColumns needs it once the
    // passes have changed the tokens.
    const Tokens original = tokens;
    if (out.changesSchema) checkForeignKeys(tokens, db);
    RewriteContext ctx{tokens, catalog, out};
    if (!out.changesSchema) checkQuotedColumnCase(ctx);
    resolveRowidAliases(ctx);
    rewriteGroupByConstants(ctx);
    if (out.changesSchema) rewriteColumnDefaults(ctx);
    rewriteDmlTargets(ctx);
    rewriteQualifiedNames(ctx);
    rewriteLiterals(ctx);
    if (out.changesSchema) addDateRangeChecks(tokens);
    rewriteTypedConversions(ctx);
    convertTextsWrittenToDates(ctx);
    rewriteDateArithmetic(ctx);
    rewriteConcatenation(ctx);
    rewriteOuterJoins(ctx);
    rewriteRownum(ctx);
    rewriteRowid(ctx);
    rewriteNullOrdering(ctx);
    rewriteCase(ctx);
    nameResultColumns(original, tokens, out);
    keepSessionTriggersInSession(tokens);
    if (out.changesSchema) checkColumnDefaults(tokens, db, out.oracleSql);
    out.sql = joinTokens(tokens);
    placeBinds(tokens, out);
    // Looks at the rewritten tokens, so calls put in by the passes count too. The parenthesis is
    // required because the bare word could be an ordinary name. The loop ends at the first hit.
    for (int i = 0; i < int(tokens.size()) && !out.callsRoutines; ++i) {
        const Token& t = tokens[i];
        const int next = nextSignificant(tokens, i + 1);
        out.callsRoutines = (t.isWord("NEXTVAL") || t.isWord("CURRVAL") || t.isWord("ORA_CALL")) &&
                            next < int(tokens.size()) && tokens[next].isSymbol("(");
    }
}

}  // namespace

std::shared_ptr<const Translation> Dialect::translateUncached(const QString& oracleSql) {
    refuseNulCharacter(oracleSql);
    auto out = std::make_shared<Translation>();
    out->oracleSql = oracleSql;
    Tokens tokens = tokenize(oracleSql);
    // Must come before the passes and the block parser, which walk nested parentheses and count on
    // this depth limit.
    checkWellFormed(tokens);
    refuseSqliteOnlyNames(tokens);
    rewriteTriggerCorrelations(tokens);
    // Done before any branch, so blocks carry their parameters too, and before the rewrites, so
    // the statement's own binds get the lowest indices.
    collectParameters(tokens, *out);
    // Also catches a text made up of nothing but comments.
    if (nextSignificant(tokens, 0) >= int(tokens.size()))
        throw OracleError(QStringLiteral("ORA-00900: comando SQL vazio"), 900);
    if (startsWithWords(tokens, {"BEGIN"}) || startsWithWords(tokens, {"DECLARE"})) {
        out->kind = TranslationKind::Block;
        out->block = parseBlock(tokens, *this);
        return out;
    }
    dropTrailingSemicolon(tokens);
    if (startsWithWords(tokens, {"SET", "ROLE"})) {
        translateSetRole(tokens, *out);
        return out;
    }
    if (isOnly(tokens, "COMMIT")) {
        out->kind = TranslationKind::Commit;
        return out;
    }
    if (isOnly(tokens, "ROLLBACK")) {
        out->kind = TranslationKind::Rollback;
        return out;
    }
    refuseSqliteOnlyStatement(tokens);
    refuseSqliteOnlySyntax(tokens);
    checkNamedTables(tokens);
    refuseLiteralNames(tokens);
    refuseUnknownFunctions(tokens);
    refuseNestedGroupFunctions(tokens);
    // Decided by the first word. It selects the DDL passes in rewriteStatement and keeps
    // translate() from caching the result.
    out->changesSchema = startsWithWords(tokens, {"CREATE"}) || startsWithWords(tokens, {"DROP"}) ||
                         startsWithWords(tokens, {"ALTER"});
    // What DDL defines (a view's query, a CHECK, a DEFAULT) outlives the statement and its values.
    if (out->changesSchema && !out->parameterNames.isEmpty())
        throw OracleError(QStringLiteral("ORA-01027: variáveis de ligação não são permitidas em operações de "
                                         "definição de dados (:%1)")
                              .arg(out->parameterNames.first()),
                          1027);
    // A sequence statement has no binds at this point, so its positional text is the same as its
    // plain text.
    if (translateSequenceDdl(tokens, db_, *out)) {
        out->positionalSql = out->sql;
        return out;
    }
    out->writesRows = startsWithWords(tokens, {"INSERT"}) || startsWithWords(tokens, {"UPDATE"}) ||
                      startsWithWords(tokens, {"DELETE"});
    rewriteStatement(tokens, db_, catalog_, *out);
    return out;
}

// The key is the exact text, so a difference in case or spacing makes a separate entry. A refused
// statement throws before the insert and is analysed again next time. The shared pointer keeps a
// translation alive for its holder after the cache is cleared.
std::shared_ptr<const Translation> Dialect::translate(const QString& oracleSql) {
    auto cached = cache_.constFind(oracleSql);
    if (cached != cache_.constEnd()) return *cached;
    auto translation = translateUncached(oracleSql);
    // Statements built at run time (search texts, pasted codes) would grow the cache without end.
    if (cache_.size() >= kMaxCachedStatements) cache_.clear();
    // A role's pass phrase is not kept beyond the statement that carries it.
    if (!translation->changesSchema && translation->kind != TranslationKind::SetRole)
        cache_.insert(oracleSql, translation);
    return translation;
}

QString Dialect::rewrite(const QString& oracleSql) {
    auto translation = translateUncached(oracleSql);
    // Blocks, SET ROLE, COMMIT and ROLLBACK have no single SQLite text to return.
    if (translation->kind != TranslationKind::Sql)
        throw OracleError(QStringLiteral("ORA-00900: não é um comando SQL simples"), 900);
    return translation->sql;
}

// Both must go together: with the catalogue alone refreshed, cached translations would still
// reflect the old tables and columns.
void Dialect::schemaChanged() {
    cache_.clear();
    catalog_.invalidate();
}

}  // namespace zeldu::oracle
