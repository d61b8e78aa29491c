#include <QSet>
#include <vector>

#include "platform/core/TextoSemControles.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// The words after which a statement names a table (or view, or the table of an index or trigger).
constexpr const char* kTableWords[] = {"FROM",  "JOIN", "UPDATE",     "INTO",
                                       "TABLE", "VIEW", "REFERENCES", "DELETE"};

// The words that end a FROM clause at its own depth: what follows a "," there is no longer a table.
constexpr const char* kAfterFrom[] = {"WHERE",     "GROUP", "ORDER",     "HAVING", "CONNECT", "START",
                                      "UNION",     "MINUS", "INTERSECT", "SELECT", "SET",     "VALUES",
                                      "RETURNING", "FOR",   "FETCH",     "OFFSET"};

// Functions whose arguments hold a FROM of their own: TRIM(' ' FROM A), EXTRACT(YEAR FROM D).
constexpr const char* kFromInArguments[] = {"TRIM", "EXTRACT"};

// The first token of each name written where a table is named (a text literal too, which SQLite
// would read as the name), and the word before it.
struct NamedTable {
    int first;
    int before;
};

// Whether the "(" at open starts a query.
bool opensQuery(const Tokens& tokens, int open) {
    const int next = nextSignificant(tokens, open + 1);
    return next < int(tokens.size()) && (tokens[next].isWord("SELECT") || tokens[next].isWord("WITH"));
}

// ALTER TABLE t RENAME TO name: the TO at `to` names the table's new name.
bool renames(const Tokens& tokens, int to) {
    const int before = previousSignificant(tokens, to - 1);
    return tokens[to].isWord("TO") && before >= 0 && tokens[before].isWord("RENAME");
}

std::vector<NamedTable> namedTables(const Tokens& tokens, bool createStatement) {
    std::vector<NamedTable> named;
    std::vector<bool> inFrom{false};       // per parenthesis depth: within a FROM clause
    std::vector<bool> inArguments{false};  // per parenthesis depth: within TRIM(...) or EXTRACT(...)
    int previous = -1;
    for (int i = nextSignificant(tokens, 0); i < int(tokens.size()); i = nextSignificant(tokens, i + 1)) {
        const Token& t = tokens[i];
        if (t.isSymbol("(")) {
            // FROM (T), FROM ((T JOIN U ON ...)): parentheses around tables, not a sub-query's.
            const bool tables =
                previous >= 0 &&
                (tokens[previous].isWord("FROM") || tokens[previous].isWord("JOIN") ||
                 ((tokens[previous].isSymbol(",") || tokens[previous].isSymbol("(")) && inFrom.back())) &&
                !inArguments.back() && !opensQuery(tokens, i);
            inFrom.push_back(tables);
            inArguments.push_back(previous >= 0 && isAnyWord(tokens[previous], kFromInArguments));
        }
        if (t.isSymbol(")") && inFrom.size() > 1) {
            inFrom.pop_back();
            inArguments.pop_back();
        }
        if (previous >= 0 && (isNamePart(t) || t.kind == TokenKind::String)) {
            const Token& before = tokens[previous];
            // CREATE INDEX ... ON t and CREATE TRIGGER ... ON t; a join's ON is in its FROM clause.
            const bool tableOfDdl = before.isWord("ON") && createStatement && !inFrom.back();
            const bool listedInFrom = (before.isSymbol(",") || before.isSymbol("(")) && inFrom.back();
            const bool tableWord =
                isAnyWord(before, kTableWords) && !(before.isWord("FROM") && inArguments.back());
            if (tableWord || tableOfDdl || listedInFrom || renames(tokens, previous))
                named.push_back({i, previous});
        }
        if (t.isWord("FROM") && !inArguments.back()) inFrom.back() = true;
        if (isAnyWord(t, kAfterFrom)) inFrom.back() = false;
        previous = i;
    }
    return named;
}

// The parts of the dotted name starting at first, each as Oracle reads it (a word upper-case), and
// whether one of them is a quoted name holding a "." or a text literal.
struct DottedName {
    QString name;
    int parts = 0;
    int quotedWithDot = -1;
    int literal = -1;
};

DottedName dottedNameAt(const Tokens& tokens, int first) {
    DottedName out;
    for (int i = first; i < int(tokens.size()); i = nextSignificant(tokens, i + 1)) {
        if (tokens[i].kind == TokenKind::QuotedName && tokens[i].name().contains(u'.') &&
            out.quotedWithDot < 0)
            out.quotedWithDot = i;
        if (tokens[i].kind == TokenKind::String && out.literal < 0) out.literal = i;
        out.name += tokens[i].name();
        ++out.parts;
        const int next = nextSignificant(tokens, i + 1);
        if (!isNamePart(tokens[i]) || next >= int(tokens.size()) || !tokens[next].isSymbol(".")) break;
        out.name += u'.';
        i = next;
    }
    return out;
}

// The names of the WITH queries a statement starts with: WITH A [(...)] AS (...), B AS (...) ...
// Within the statement a query reads them as tables, and the engine finds them before any table.
QSet<QString> withQueryNames(const Tokens& tokens) {
    QSet<QString> names;
    int i = nextSignificant(tokens, 0);
    if (i >= int(tokens.size()) || !tokens[i].isWord("WITH")) return names;
    for (i = nextSignificant(tokens, i + 1); i < int(tokens.size()) && isNamePart(tokens[i]);) {
        names.insert(tokens[i].name());
        int k = nextSignificant(tokens, i + 1);
        if (k < int(tokens.size()) && tokens[k].isSymbol("("))
            k = nextSignificant(tokens, matchingParen(tokens, k) + 1);
        if (k >= int(tokens.size()) || !tokens[k].isWord("AS")) break;
        k = nextSignificant(tokens, k + 1);
        if (k >= int(tokens.size()) || !tokens[k].isSymbol("(")) break;
        k = nextSignificant(tokens, matchingParen(tokens, k) + 1);
        if (k >= int(tokens.size()) || !tokens[k].isSymbol(",")) break;
        i = nextSignificant(tokens, k + 1);
    }
    return names;
}

}  // namespace

void checkNamedTables(const Tokens& tokens) {
    const int first = nextSignificant(tokens, 0);
    const bool create = first < int(tokens.size()) && tokens[first].isWord("CREATE");
    QString view;  // the name of the view a CREATE VIEW makes
    const QSet<QString> withQueries = withQueryNames(tokens);
    for (const NamedTable& table : namedTables(tokens, create)) {
        const DottedName name = dottedNameAt(tokens, table.first);
        const Token& before = tokens[table.before];
        // A query reads a WITH query by its name, whatever it holds; a statement's target is a table.
        const int wordBefore = previousSignificant(tokens, table.before - 1);
        const bool deletes = before.isWord("FROM") && wordBefore >= 0 && tokens[wordBefore].isWord("DELETE");
        const bool reads =
            (before.isWord("FROM") && !deletes) || before.isWord("JOIN") || before.isSymbol(",");
        if (reads && name.parts == 1 && withQueries.contains(name.name)) continue;
        const bool creates =
            (create && (tokens[table.before].isWord("TABLE") || tokens[table.before].isWord("VIEW"))) ||
            renames(tokens, table.before);
        // SQLite takes 'T' for the table T, the stand-in's own included; Oracle takes no literal there.
        if (name.literal >= 0)
            throw OracleError(QStringLiteral("ORA-00903: nome de tabela inválido (%1)")
                                  .arg(ControlesVisiveis(tokens[name.literal].text)),
                              903);
        // The stand-in keeps SCHEMA.TABLE as one name holding a ".", and its own tables the same way.
        if (name.quotedWithDot >= 0) {
            const QString shown = ControlesVisiveis(tokens[name.quotedWithDot].name());
            if (creates)
                throw OracleError(
                    QStringLiteral(
                        "ORA-03001: nome de objeto com \".\" não suportado pelo banco substituto (%1)")
                        .arg(shown),
                    3001);
            throw OracleError(QStringLiteral("ORA-00942: a tabela ou view não existe (%1)").arg(shown), 942);
        }
        if (creates && tokens[table.before].isWord("VIEW") && view.isEmpty()) {
            view = name.name;
            continue;
        }
        // The engine would take the view and fail at each read.
        if (!view.isEmpty() && name.name == view)
            throw OracleError(QStringLiteral("ORA-01731: encontrada definição de view circular (%1)")
                                  .arg(ControlesVisiveis(view)),
                              1731);
    }
}

}  // namespace zeldu::oracle
