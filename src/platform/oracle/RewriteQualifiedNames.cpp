#include <algorithm>

#include "platform/core/TextoSemControles.h"
#include "platform/oracle/ColumnScopes.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// The parts of a dotted name starting at i: indexes of the name tokens (dots may have no blanks).
std::vector<int> dottedName(const Tokens& tokens, int i) {
    std::vector<int> parts{i};
    int at = i;
    while (at + 2 < int(tokens.size()) && tokens[at + 1].isSymbol(".") && isNamePart(tokens[at + 2])) {
        at += 2;
        parts.push_back(at);
    }
    return parts;
}

bool startsTableContext(const Token& previous) {
    return previous.isWord("FROM") || previous.isWord("JOIN") || previous.isSymbol(",") ||
           previous.isWord("UPDATE") || previous.isWord("DELETE");
}

// After these words a qualified name followed by "(" is a table with a column list, not a call.
bool namesATable(const Token& previous) {
    for (const char* word : {"TABLE", "INTO", "REFERENCES", "ON", "VIEW", "EXISTS"})
        if (previous.isWord(word)) return true;
    return false;
}

bool hasAlias(const Tokens& tokens, int after) {
    const int next = nextSignificant(tokens, after);
    if (next >= int(tokens.size())) return false;
    const Token& t = tokens[next];
    if (t.kind == TokenKind::QuotedName || t.isWord("AS")) return true;
    return t.kind == TokenKind::Word && !isReservedWord(t);
}

// A name as a text literal of the translation: a quoted name may hold a quote, which would
// otherwise end the literal and let the rest of the name run as SQL.
QString textLiteral(const QString& name) {
    return u'\'' + QString(name).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// name(args) or name as ora_call('NAME', args) / ora_call('NAME'): the edit reaches as far as the "("
// of a call, whose arguments follow it unchanged.
TokenEdit serverCall(const Tokens& tokens, int first, int last, const QString& name) {
    const int open = nextSignificant(tokens, last + 1);
    const QString quoted = textLiteral(name);
    if (open < int(tokens.size()) && tokens[open].isSymbol("(")) {
        const int firstArg = nextSignificant(tokens, open + 1);
        const bool noArgs = firstArg < int(tokens.size()) && tokens[firstArg].isSymbol(")");
        return {first, open,
                QStringLiteral("ora_call(") + quoted + (noArgs ? QString() : QStringLiteral(","))};
    }
    return {first, last, QStringLiteral("ora_call(") + quoted + u')'};
}

// S.NEXTVAL and S.CURRVAL of a sequence of no schema, as CREATE SEQUENCE S makes it ("S" is S too),
// unless S names, where it is written, a table or alias whose table has a column of that name.
void rewriteSequencesOfNoSchema(Tokens& tokens, Catalog& catalog) {
    const auto pseudoColumn = [](const Token& t) {
        return t.isWord("NEXTVAL") || t.isWord("CURRVAL") ||
               (t.kind == TokenKind::QuotedName &&
                (t.name() == QLatin1String("NEXTVAL") || t.name() == QLatin1String("CURRVAL")));
    };
    if (std::none_of(tokens.begin(), tokens.end(), pseudoColumn)) return;
    const ColumnScopes scopes(tokens, catalog);
    std::vector<TokenEdit> edits;
    for (int i = 0; i < int(tokens.size()); ++i) {
        const Token& t = tokens[i];
        if (!isNamePart(t) || (t.kind == TokenKind::Word && isKnownSchema(t.text.toUpper()))) continue;
        if (const int prev = previousSignificant(tokens, i - 1); prev >= 0 && tokens[prev].isSymbol("."))
            continue;
        const std::vector<int> parts = dottedName(tokens, i);
        if (parts.size() != 2) continue;
        const QString pseudoColumn = tokens[parts[1]].name();
        if (pseudoColumn != QLatin1String("NEXTVAL") && pseudoColumn != QLatin1String("CURRVAL")) continue;
        const QString sequence = t.name();
        const ColumnSource* table = scopes.qualifiedBy(sequence.toUpper(), i);
        if (table && table->columns.contains(pseudoColumn)) continue;
        // A quoted name keeps its letters, and every sequence's name is upper-case.
        if (sequence != sequence.toUpper())
            throw OracleError(QStringLiteral("ORA-02289: a sequência não existe (%1)").arg(sequence), 2289);
        edits.push_back({parts[0], parts[1],
                         QStringLiteral("%1(%2)").arg(pseudoColumn.toLower(), textLiteral(sequence))});
    }
    replaceRanges(tokens, std::move(edits));
}

// The target of an UPDATE or DELETE inside a trigger's body: SQLite takes no alias there.
bool isTriggerDmlTarget(const Tokens& tokens, int previous, bool inTrigger) {
    if (!inTrigger) return false;
    if (tokens[previous].isWord("UPDATE")) return true;
    const int beforeFrom = previousSignificant(tokens, previous - 1);
    return tokens[previous].isWord("FROM") && beforeFrom >= 0 && tokens[beforeFrom].isWord("DELETE");
}

// ALTER TABLE schema.table RENAME TO name: the table keeps its schema, as in Oracle, whose new name
// takes none (ORA-14047).
void keepSchemaOnRename(Tokens& tokens) {
    std::vector<int> at;  // the significant tokens, as far as the new name
    for (int i = nextSignificant(tokens, 0); i < int(tokens.size()) && at.size() < 9;
         i = nextSignificant(tokens, i + 1))
        at.push_back(i);
    const auto word = [&](size_t k, const char* w) { return k < at.size() && tokens[at[k]].isWord(w); };
    if (!word(0, "ALTER") || !word(1, "TABLE")) return;
    const bool qualified = at.size() > 3 && tokens[at[3]].isSymbol(".");
    const size_t rename = qualified ? 5 : 3;
    if (!word(rename, "RENAME") || !word(rename + 1, "TO") || rename + 2 >= at.size()) return;
    const int name = at[rename + 2];
    if (rename + 3 < at.size() && tokens[at[rename + 3]].isSymbol("."))
        throw OracleError(
            QStringLiteral("ORA-14047: ALTER TABLE|INDEX RENAME não pode ser combinado com outras operações"),
            14047);
    const QString schema = tokens[at[2]].name().toUpper();
    if (!qualified || !isNamePart(tokens[name]) || !isKnownSchema(schema)) return;
    // As CREATE TABLE of a quoted name with small letters: the engine would reach it by the capital name.
    if (const QString newName = tokens[name].name();
        tokens[name].kind == TokenKind::QuotedName && newName != newName.toUpper())
        unsupported(QStringLiteral("nome entre aspas com letras minúsculas"), ControlesVisiveis(newName));
    replaceRange(tokens, name, name, quoteIdentifier(qualifiedTableName(schema, tokens[name].name())));
}

constexpr const char* kObjectKinds[] = {"TABLE", "VIEW", "INDEX", "TRIGGER"};

// The stand-in names a schema's objects in capitals, as Oracle does an unquoted name, and the engine
// matches names whatever their case: a quoted name with small letters would reach the object of the
// capital name, which to Oracle is another.
void refuseQuotedLowerCaseObject(const Tokens& tokens, const std::vector<int>& parts, int prev,
                                 bool changesSchema) {
    const Token& object = tokens[parts[1]];
    if (object.kind != TokenKind::QuotedName || object.name() == object.name().toUpper()) return;
    const QString shown = ControlesVisiveis(object.name());
    if (parts.size() == 3 && (tokens[parts[2]].isWord("NEXTVAL") || tokens[parts[2]].isWord("CURRVAL")))
        throw OracleError(QStringLiteral("ORA-02289: a sequência não existe (%1)").arg(shown), 2289);
    const int first = nextSignificant(tokens, 0);
    if (changesSchema && tokens[first].isWord("CREATE") && prev >= 0 && isAnyWord(tokens[prev], kObjectKinds))
        unsupported(QStringLiteral("nome entre aspas com letras minúsculas"), shown);
    throw OracleError(QStringLiteral("ORA-00942: a tabela ou view não existe (%1)").arg(shown), 942);
}

}  // namespace

void rewriteQualifiedNames(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    if (ctx.out.changesSchema) keepSchemaOnRename(tokens);
    const bool inTrigger = isCreateTrigger(tokens);
    rewriteSequencesOfNoSchema(tokens, ctx.catalog);
    // Applied in one sweep at the end: a statement may name thousands of tables, and replacing each
    // in place would move the rest of the text for every one.
    std::vector<TokenEdit> edits;
    int i = 0;
    // The scan goes on past the tokens an edit replaces.
    const auto replace = [&](TokenEdit edit) {
        i = edit.last;
        edits.push_back(std::move(edit));
    };
    for (; i < int(tokens.size()); ++i) {
        const Token& t = tokens[i];
        if (!isNamePart(t)) continue;
        const int prev = previousSignificant(tokens, i - 1);
        if (prev >= 0 && tokens[prev].isSymbol(".")) continue;
        const bool followedByParen = [&] {
            const int n = nextSignificant(tokens, i + 1);
            return n < int(tokens.size()) && tokens[n].isSymbol("(");
        }();
        if (t.isWord("SYSDATE") && !followedByParen) {
            replace({i, i, QStringLiteral("sysdate()")});
            continue;
        }
        if (t.isWord("USER") && !followedByParen && !(prev >= 0 && tokens[prev].isWord("AS"))) {
            replace({i, i, QStringLiteral("ora_user()")});
            continue;
        }
        const std::vector<int> parts = dottedName(tokens, i);
        if (t.kind == TokenKind::QuotedName || !isKnownSchema(t.text.toUpper())) continue;
        if (parts.size() < 2) continue;
        const QString schema = tokens[parts[0]].name();
        const QString second = tokens[parts[1]].name().toUpper();
        const int last = parts.back();
        const int after = nextSignificant(tokens, last + 1);
        const bool callSyntax = after < int(tokens.size()) && tokens[after].isSymbol("(") &&
                                !(prev >= 0 && namesATable(tokens[prev]));
        if (parts.size() >= 4) unsupported(QStringLiteral("nome com mais de três partes"), tokens[i].text);
        if (!callSyntax) refuseQuotedLowerCaseObject(tokens, parts, prev, ctx.out.changesSchema);
        if (parts.size() == 3) {
            const QString third = tokens[parts[2]].name().toUpper();
            const QString object = qualifiedTableName(schema, second);
            if (third == QLatin1String("NEXTVAL")) {
                replace({i, last, QStringLiteral("nextval(%1)").arg(textLiteral(object))});
            } else if (third == QLatin1String("CURRVAL")) {
                replace({i, last, QStringLiteral("currval(%1)").arg(textLiteral(object))});
            } else if (!callSyntax && ctx.catalog.hasTable(object)) {
                // schema.table.column; a quoted part stays quoted.
                replace({i, last, tokens[parts[1]].text + u'.' + tokens[parts[2]].text});
            } else {
                replace(serverCall(tokens, i, last, object + u'.' + third));
            }
            continue;
        }
        const QString object = qualifiedTableName(schema, second);
        if (callSyntax) {
            replace(serverCall(tokens, i, last, object));
            continue;
        }
        QString replacement = quoteIdentifier(object);
        // The table's own name is its alias; a quoted one stays quoted, or its text would run as SQL.
        if (prev >= 0 && startsTableContext(tokens[prev]) && !hasAlias(tokens, last + 1) &&
            !isTriggerDmlTarget(tokens, prev, inTrigger))
            replacement +=
                QStringLiteral(" AS ") +
                (tokens[parts[1]].kind == TokenKind::QuotedName ? quoteIdentifier(second) : second);
        replace({i, last, replacement});
    }
    replaceRanges(tokens, std::move(edits));
}

}  // namespace zeldu::oracle
