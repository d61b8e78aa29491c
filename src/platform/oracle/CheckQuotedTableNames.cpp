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

bool holdsDot(const Token& t) { return t.kind == TokenKind::QuotedName && t.name().contains(u'.'); }

// The stand-in keeps SCHEMA.TABLE as one name holding a ".", and its own tables the same way: a
// quoted name holding one, written where a table is named, would reach another schema's table or the
// stand-in's own. Oracle reads it as a table of that whole name, which no schema here has.
void refuseDottedName(const Tokens& tokens, int first, bool creates) {
    for (int i = first; i < int(tokens.size()); i = nextSignificant(tokens, i + 1)) {
        if (holdsDot(tokens[i])) {
            const QString name = ControlesVisiveis(tokens[i].name());
            if (creates)
                throw OracleError(
                    QStringLiteral(
                        "ORA-03001: nome de objeto com \".\" não suportado pelo banco substituto (%1)")
                        .arg(name),
                    3001);
            throw OracleError(QStringLiteral("ORA-00942: a tabela ou view não existe (%1)").arg(name), 942);
        }
        const int next = nextSignificant(tokens, i + 1);
        if (!isNamePart(tokens[i]) || next >= int(tokens.size()) || !tokens[next].isSymbol(".")) return;
        i = next;
    }
}

}  // namespace

void refuseQuotedTableNamesWithDots(const Tokens& tokens) {
    const int first = nextSignificant(tokens, 0);
    const bool create = first < int(tokens.size()) && tokens[first].isWord("CREATE");
    std::vector<bool> inFrom{false};  // per parenthesis depth: within a FROM clause
    int previous = -1;
    for (int i = first; i < int(tokens.size()); i = nextSignificant(tokens, i + 1)) {
        const Token& t = tokens[i];
        if (t.isSymbol("(")) inFrom.push_back(false);
        if (t.isSymbol(")") && inFrom.size() > 1) inFrom.pop_back();
        if (previous >= 0 && isNamePart(t)) {
            const Token& before = tokens[previous];
            // CREATE INDEX ... ON t and CREATE TRIGGER ... ON t; a join's ON is in its FROM clause.
            const bool tableOfDdl = before.isWord("ON") && create && !inFrom.back();
            const bool listedInFrom = before.isSymbol(",") && inFrom.back();
            if (isAnyWord(before, kTableWords) || tableOfDdl || listedInFrom) {
                refuseDottedName(tokens, i, create && (before.isWord("TABLE") || before.isWord("VIEW")));
            }
        }
        if (t.isWord("FROM")) inFrom.back() = true;
        if (isAnyWord(t, kAfterFrom)) inFrom.back() = false;
        previous = i;
    }
}

}  // namespace zeldu::oracle
