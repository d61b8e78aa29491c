#include "platform/oracle/Catalog.h"
#include "platform/oracle/OracleFormats.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// The column definition [first, last) of a DATE (or TIMESTAMP) column gets the CHECK after its type.
void checkDefinition(Tokens& tokens, int first, int last) {
    const int name = nextSignificant(tokens, first);
    const int type = name < last ? nextSignificant(tokens, name + 1) : last;
    if (type >= last || !isNamePart(tokens[name]) ||
        !(tokens[type].isWord("DATE") || tokens[type].isWord("TIMESTAMP")))
        return;
    int afterType = type + 1;
    const int precision = nextSignificant(tokens, afterType);
    if (precision < last && tokens[precision].isSymbol("(")) afterType = matchingParen(tokens, precision) + 1;
    const QString constraint = QLatin1String(kDateRangeCheck) + tokens[name].name();
    insertText(tokens, afterType,
               QStringLiteral(" CONSTRAINT %1 CHECK (%2)")
                   .arg(quoteIdentifier(constraint), dateRangeCondition(tokens[name].text)));
}

}  // namespace

void addDateRangeChecks(Tokens& tokens) {
    const int first = nextSignificant(tokens, 0);
    const int n = int(tokens.size());
    if (first >= n) return;
    if (tokens[first].isWord("ALTER")) {
        // ALTER TABLE t ADD [COLUMN] c DATE ...
        for (int i = first; i < n; ++i)
            if (tokens[i].isWord("ADD")) {
                int column = nextSignificant(tokens, i + 1);
                if (column < n && tokens[column].isWord("COLUMN"))
                    column = nextSignificant(tokens, column + 1);
                checkDefinition(tokens, column, n);
                return;
            }
        return;
    }
    if (!tokens[first].isWord("CREATE")) return;
    // CREATE [GLOBAL TEMPORARY | TEMP] TABLE t (c1 DATE ..., c2 ..., constraints)
    int table = nextSignificant(tokens, first + 1);
    while (table < n &&
           isAnyWord(tokens[table], std::initializer_list<const char*>{"GLOBAL", "TEMPORARY", "TEMP"}))
        table = nextSignificant(tokens, table + 1);
    if (table >= n || !tokens[table].isWord("TABLE")) return;
    int open = table;
    while (open < n && !tokens[open].isSymbol("(") && !tokens[open].isWord("AS")) ++open;
    if (open >= n || !tokens[open].isSymbol("(")) return;
    const int close = matchingParen(tokens, open);
    if (close < 0) return;
    // From the last definition back, so the ones before keep their places.
    const auto definitions = splitTopLevel(tokens, open + 1, close, ",");
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it)
        checkDefinition(tokens, it->first, it->second);
}

}  // namespace zeldu::oracle
