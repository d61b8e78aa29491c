/*
 * Guards DATE columns at two points: INSERT and UPDATE values not known to be dates or numbers are
 * wrapped in ora_bind_date, and date columns being created get a named CHECK. For a write,
 * convertTextsWrittenToDates types the statement, takes from writtenValues each value paired with
 * its column, and edits the tokens last. The pairs are token indexes, so typing and pairing must
 * finish before the first edit moves anything. addDateRangeChecks needs neither types nor catalog
 * and reads the definitions by token position alone.
 */
#include "platform/oracle/Catalog.h"
#include "platform/oracle/ExpressionTypes.h"
#include "platform/oracle/OracleFormats.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// The column definition [first, last) of a DATE (or TIMESTAMP) column gets the CHECK after its type.
void checkDefinition(Tokens& tokens, int first, int last) {
    // The first significant token is read as the column and the second as its type, so a table
    // constraint such as PRIMARY KEY (A) has KEY in the type's place and is left as it is.
    const int name = nextSignificant(tokens, first);
    const int type = name < last ? nextSignificant(tokens, name + 1) : last;
    if (type >= last || !isNamePart(tokens[name]) ||
        !(tokens[type].isWord("DATE") || tokens[type].isWord("TIMESTAMP")))
        return;
    int afterType = type + 1;
    // A precision belongs to the type: for TIMESTAMP(6) the CHECK goes after the closing
    // parenthesis, ahead of whatever follows, such as NOT NULL.
    const int precision = nextSignificant(tokens, afterType);
    if (precision < last && tokens[precision].isSymbol("(")) afterType = matchingParen(tokens, precision) + 1;
    // The column's name is part of the constraint's, which keeps the constraints of two date
    // columns in one table apart.
    const QString constraint = QLatin1String(kDateRangeCheck) + tokens[name].name();
    insertText(tokens, afterType,
               QStringLiteral(" CONSTRAINT %1 CHECK (%2)")
                   .arg(quoteIdentifier(constraint), dateRangeCondition(tokens[name].text)));
}

}  // namespace

// Gives the index of SET and the end of the assignments, which is the outer WHERE or the token
// count. The first index is -1 when the statement is no UPDATE or has no SET, so callers test it
// before using the range.
std::pair<int, int> updateSetList(const Tokens& tokens) {
    const int first = nextSignificant(tokens, 0);
    if (first >= int(tokens.size()) || !tokens[first].isWord("UPDATE")) return {-1, -1};
    int set = -1;
    for (int i = first; i < int(tokens.size()); ++i) {
        // Parentheses are jumped over so that a subquery's WHERE does not end the list: in SET A =
        // (SELECT B FROM U WHERE C = 1) WHERE D = 2 the list ends at the second WHERE.
        if (tokens[i].isSymbol("(")) {
            i = matchingParen(tokens, i);
            if (i < 0) break;
            continue;
        }
        if (set < 0 && tokens[i].isWord("SET")) set = i;
        if (set >= 0 && tokens[i].isWord("WHERE")) return {set, i};
    }
    return {set, int(tokens.size())};
}

namespace {

constexpr const char* kChoices[] = {"NVL", "DECODE", "CASE"};

// The items of the query whose SELECT is at select, and of the branches UNION, MINUS or INTERSECT
// join to it, each without its alias, in the places of columns (the table's own order when empty).
void addSelectedValues(const Tokens& tokens, const ExpressionTypes& types, int select,
                       const std::vector<std::pair<int, int>>& columns, std::vector<WrittenValue>& out) {
    // The branches fill the same columns, so the places start again at 0 in each: for SELECT A
    // FROM T UNION SELECT B FROM U, both A and B go with columns[0]. Items beyond a given column
    // list are ignored.
    for (int b = types.blockAt(select); b >= 0; b = types.nextBranch(b)) {
        const QueryBlock& block = types.blocks()[b];
        const auto items =
            splitTopLevel(tokens, block.listStart(tokens), block.from >= 0 ? block.from : block.end, ",");
        for (size_t k = 0; k < items.size() && (columns.empty() || k < columns.size()); ++k) {
            auto [first, last] = items[k];
            const int tail = previousSignificant(tokens, last - 1);
            if (tail < first || tokens[tail].isSymbol("*")) break;  // "*" moves the places after it
            // The range must hold the value alone, since a call wrapped around the alias too would
            // not parse. For X + 1 AS D, last moves back to D and then to AS, which leaves X + 1.
            if (isNamePart(tokens[tail]) && definesAlias(tokens, tail)) {
                last = tail;
                if (const int as = previousSignificant(tokens, tail - 1); tokens[as].isWord("AS")) last = as;
            }
            const auto column = columns.empty() ? std::pair{-1, -1} : columns[k];
            out.push_back({first, last, column.first, column.second, int(k)});
        }
    }
}

}  // namespace

// A column range of -1 means that the statement names no columns, and position then tells which
// one the value fills. Statements other than INSERT and UPDATE give an empty list.
std::vector<WrittenValue> writtenValues(const Tokens& tokens, const ExpressionTypes& types) {
    std::vector<WrittenValue> out;
    const int n = int(tokens.size());
    const int first = nextSignificant(tokens, 0);
    if (first >= n) return out;
    if (tokens[first].isWord("UPDATE")) {
        const auto [set, end] = updateSetList(tokens);
        if (set < 0) return out;
        for (auto [a, b] : splitTopLevel(tokens, set + 1, end, ",")) {
            int equals = a;
            while (equals < b && !tokens[equals].isSymbol("=")) ++equals;
            const int head = nextSignificant(tokens, a);
            if (equals >= b || head >= equals) continue;
            if (!tokens[head].isSymbol("(")) {
                out.push_back({equals + 1, b, head, equals, int(out.size())});
                continue;
            }
            // (c1, c2) = (SELECT e1, e2 ...)
            const int open = nextSignificant(tokens, equals + 1);
            const int select = open < b ? nextSignificant(tokens, open + 1) : b;
            if (select < b && tokens[open].isSymbol("(") && tokens[select].isWord("SELECT"))
                addSelectedValues(tokens, types, select,
                                  splitTopLevel(tokens, head + 1, matchingParen(tokens, head), ","), out);
        }
        return out;
    }
    if (!tokens[first].isWord("INSERT")) return out;
    // INSERT INTO t [(c1, ...)] VALUES (...) | [WITH ...] SELECT ... | (SELECT ...)
    int open = -1, values = -1, select = -1;
    bool with = false;
    // The first parenthesis before VALUES or SELECT is the column list, unless a SELECT opens it.
    // After WITH, parentheses hold the named queries and are skipped, so INSERT INTO T (A) WITH Q
    // AS (SELECT B FROM U) SELECT C FROM Q pairs A with C, not B.
    for (int i = first; i < n && values < 0 && select < 0; ++i) {
        if (tokens[i].isWord("VALUES")) values = i;
        if (tokens[i].isWord("SELECT")) select = i;
        if (tokens[i].isWord("WITH")) with = true;
        if (!tokens[i].isSymbol("(")) continue;
        const int inner = nextSignificant(tokens, i + 1);
        if (!with && inner < n && tokens[inner].isWord("SELECT")) select = inner;
        if (!with && open < 0 && select < 0) open = i;
        if ((i = matchingParen(tokens, i)) < 0) return out;
    }
    const auto columns = open < 0 ? std::vector<std::pair<int, int>>()
                                  : splitTopLevel(tokens, open + 1, matchingParen(tokens, open), ",");
    if (select >= 0) {
        addSelectedValues(tokens, types, select, columns, out);
        return out;
    }
    const int vopen = values < 0 ? n : nextSignificant(tokens, values + 1);
    if (vopen >= n || !tokens[vopen].isSymbol("(")) return out;
    const int vclose = matchingParen(tokens, vopen);
    if (vclose < 0) return out;
    const auto exprs = splitTopLevel(tokens, vopen + 1, vclose, ",");
    // With a column list, values past its end have no column to go with and are left out.
    for (size_t k = 0; k < exprs.size() && (open < 0 || k < columns.size()); ++k) {
        const auto column = open < 0 ? std::pair{-1, -1} : columns[k];
        out.push_back({exprs[k].first, exprs[k].second, column.first, column.second, int(k)});
    }
    return out;
}

void convertTextsWrittenToDates(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    const int first = nextSignificant(tokens, 0);
    if (first >= int(tokens.size()) || !(tokens[first].isWord("INSERT") || tokens[first].isWord("UPDATE")))
        return;  // the typing of a query is not made again for nothing
    const ExpressionTypes types(tokens, ctx.catalog);
    const std::vector<WrittenValue> written = writtenValues(tokens, types);
    if (written.empty()) return;
    // INSERT INTO t VALUES (...) fills the table's columns in their order.
    std::vector<std::pair<QString, ColumnKind>> inOrder;
    // The first value answers for the rest, because one INSERT either names its columns or names
    // none.
    if (written.front().columnFirst < 0) {
        const int into = nextSignificant(tokens, nextSignificant(tokens, 0) + 1);
        const int table = into < int(tokens.size()) ? nextSignificant(tokens, into + 1) : into;
        if (table < int(tokens.size())) inOrder = ctx.catalog.columns(tokens[table].name());
    }
    std::vector<TokenEdit> edits;  // from the last value to the first
    for (auto it = written.rbegin(); it != written.rend(); ++it) {
        const ColumnKind column = it->columnFirst >= 0 ? types.kindOf(it->columnFirst, it->columnLast)
                                  : it->position < int(inOrder.size()) ? inOrder[it->position].second
                                                                       : ColumnKind::Unknown;
        // A place past the end of inOrder counts as Unknown, so its value stays as written.
        if (column != ColumnKind::Date) continue;
        const ColumnKind kind = types.kindOf(it->first, it->last);
        const int head = nextSignificant(tokens, it->first);
        // A choice typed DATE by its first branch still gives its other branches as written
        // (NVL(D, '01/01/2020')), where Oracle converts them to the first one's type.
        const bool choice = head < it->last && isAnyWord(tokens[head], kChoices);
        // A value of unknown kind is wrapped just as a text is; a choice typed as a number is not.
        if ((kind == ColumnKind::Date && !choice) || kind == ColumnKind::Integer || kind == ColumnKind::Float)
            continue;
        // DEFAULT standing alone is a keyword and not an expression, so it cannot become the
        // argument of a call.
        if (head >= it->last ||
            (tokens[head].isWord("DEFAULT") && nextSignificant(tokens, head + 1) >= it->last))
            continue;
        // The call closes right after the value's last significant token, so a trailing line
        // comment cannot swallow its parenthesis.
        const int tail = previousSignificant(tokens, it->last - 1);
        edits.push_back(
            {head, tail, QStringLiteral("ora_bind_date(%1)").arg(textOf(tokens, head, tail + 1))});
    }
    replaceRanges(tokens, std::move(edits));
}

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
    // Stopping at AS keeps a parenthesis inside the query of CREATE TABLE T AS SELECT NVL(A, 0)
    // from being read as the column list.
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
