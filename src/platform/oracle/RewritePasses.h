#pragma once
// The rewrite passes of the dialect adapter, one per Oracle construct, in the order they run. Each
// takes the token list of one statement (already without the statement's trailing ";") and edits it
// in place; they share the helpers of SqlScan.h.
#include <optional>
#include <vector>

#include "platform/oracle/Catalog.h"
#include "platform/oracle/SqlTokenizer.h"
#include "platform/oracle/Translation.h"

namespace zeldu::oracle {

class ExpressionTypes;

// The statement starting at token from is CREATE [OR REPLACE] TRIGGER (its body holds ";").
bool isCreateTrigger(const Tokens& tokens, int from = 0);
// In a CREATE TRIGGER, the body's correlation names :NEW.col and :OLD.col become SQLite's NEW.col
// and OLD.col (they are not binds). Runs before the binds are collected; OR REPLACE is refused.
void rewriteTriggerCorrelations(Tokens& tokens);

// A trigger that writes a session's own table (SessionTables.h) is one of the session's own too
// (CREATE TEMP TRIGGER): one kept in the file could not see the session's rows. Runs last.
void keepSessionTriggersInSession(Tokens& tokens);

// What SQLite understands and Oracle does not, refused with Oracle's errors: through it a statement
// could reach other files (ATTACH, VACUUM INTO) or change the schema behind the adapter (PRAGMA
// writable_schema, sqlite_master). refuseSqliteOnlyNames looks at every token of a statement or
// block: the engine's own tables and its sqlite_ functions (ORA-00942, ORA-00904; the engine refuses
// every other function that is not Oracle's, see StatementAuthorizer.h) and its parameter markers
// ("?", "@x", "$x": ORA-00911). refuseSqliteOnlyStatement looks at a plain statement's first word:
// ORA-00900 for one Oracle does not have (PRAGMA, ATTACH, VACUUM, ...), ORA-03001 for an Oracle
// statement the adapter does not carry (SAVEPOINT, MERGE, COMMIT other than COMMIT [WORK], ...).
void refuseSqliteOnlyNames(const Tokens& tokens);
void refuseSqliteOnlyStatement(const Tokens& tokens);
// SQLite's own syntax in a plain statement (a block's statements are each one), refused with the
// error Oracle's parser gives there: INSERT OR REPLACE and its kin (ORA-00925; UPDATE OR ...:
// ORA-00903), REPLACE INTO (ORA-00900), ON CONFLICT (ORA-00933, ORA-00907 in a column's definition),
// RETURNING without INTO (ORA-00925), LIMIT, COLLATE and X'..' blob literals (ORA-00933), GLOB
// (ORA-00920), "==" and the JSON operators "->", "->>" (ORA-00936), IS [NOT] DISTINCT FROM (ORA-00908), WITH
// RECURSIVE (ORA-00905) and a partial index's WHERE (ORA-02158). The adapter's own translations may use some
// of these (ROWNUM becomes LIMIT): only the text as written is checked.
void refuseSqliteOnlySyntax(const Tokens& tokens);
// The names written where a table is named. A quoted name holding a ".": the stand-in keeps
// SCHEMA.TABLE, and its own tables, as such names, which Oracle reads as a table of the user's own
// schema that is not there (ORA-00942; creating one is the stand-in's limit, ORA-03001). A view's
// query that reads the view itself (ORA-01731).
void checkNamedTables(const Tokens& tokens);
// A text literal where SQLite would read it as a name and Oracle reads none: a column's name in a
// definition, a list of columns, SET or a qualified name (ORA-00904), an index's, trigger's or WITH
// query's name (ORA-00903), an alias (ORA-00923 in a select list, else ORA-00933), CAST's type
// (ORA-00902). The tables a statement names are checkNamedTables' (ORA-00903).
void refuseLiteralNames(const Tokens& tokens);
// A condition (a comparison, IS [NOT] NULL, [NOT] LIKE, [NOT] IN, [NOT] BETWEEN, EXISTS, NOT, AND, OR) is
// no value in Oracle's SQL, where SQLite computes 1 or 0: it is taken only where Oracle takes one (WHERE,
// HAVING, a join's ON, CHECK (...), a trigger's WHEN, a searched CASE's WHEN, and parentheses within
// those), and a bare value there is no condition (ORA-00920). The first misplaced one, with the error
// Oracle's parser gives where it stops (see CheckConditionPlaces.cpp); refuseSqliteOnlySyntax raises it.
struct MisplacedCondition {
    int token;  // its last token
    int code;
    QString oracleText;
    QString written;
};
std::optional<MisplacedCondition> findMisplacedCondition(const Tokens& tokens);
// Every function a plain statement calls is one the stand-in carries (see isAllowedFunction) or a
// server package's of one of the application's schemas; any other name before "(" that is not a
// word of the syntax, a type's length (where a type is written: a column's definition, CAST's AS) or
// a column list is ORA-00904 naming it, and so is SQLite's clock word CURRENT_TIME; Oracle's
// CURRENT_DATE and CURRENT_TIMESTAMP, which SQLite would read as its UTC text, are the stand-in's
// limit (ORA-03001). SQLite checks no
// DEFAULT or CHECK expression and no view's query as it creates them (see StatementAuthorizer.h), so
// this is what keeps a call the engine would refuse at every use out of the schema.
void refuseUnknownFunctions(const Tokens& tokens);
// A group function inside another's arguments (MAX(COUNT(*))): ORA-00978 without GROUP BY, and the
// stand-in's limit with one, where Oracle takes it and the engine cannot.
void refuseNestedGroupFunctions(const Tokens& tokens);
// Whether the "(" at open is a group function's, computed over groups (no OVER follows its ")").
bool opensGroupFunction(const Tokens& tokens, int open);

// The engine compiles a column's DEFAULT only as a row is written: each DEFAULT of a translated CREATE
// TABLE or ALTER TABLE ADD is compiled on the handle first, so that a call of the wrong number of
// arguments or an aggregate is refused with Oracle's error at the DDL, not at every later INSERT.
void checkColumnDefaults(const Tokens& translated, sqlite3* db, const QString& statement);
// A foreign key of CREATE TABLE or ALTER TABLE must name its parent's primary key or a unique key of
// it, which the engine checks only as each row is written and then refuses every one ("foreign key
// mismatch"): refused at the DDL, as Oracle does (ORA-02270; ORA-02268 for a parent without a
// primary key when no columns are named). A parent that is not there yet is left to the engine.
void checkForeignKeys(const Tokens& tokens, sqlite3* db);

// Each DATE (and TIMESTAMP) column that CREATE TABLE or ALTER TABLE ... ADD defines gets a CHECK
// named kDateRangeCheck and the column's name, that a date past Oracle's range fails: a write of one
// is ORA-01841, as in Oracle, and never a row that every later read of the table refuses.
inline constexpr char kDateRangeCheck[] = "DATE_RANGE ";
void addDateRangeChecks(Tokens& tokens);

// A value that INSERT INTO t [(c1, ...)] VALUES (e1, ...) | SELECT e1, ..., UPDATE t SET c = e, ... or
// UPDATE t SET (c1, ...) = (SELECT e1, ...) writes: its tokens [first, last) (a selected one without
// its alias, in each branch of a UNION), the column's [columnFirst, columnLast) ({-1, -1} without a
// column list) and its place.
struct WrittenValue {
    int first, last;
    int columnFirst, columnLast;
    int position;
};
std::vector<WrittenValue> writtenValues(const Tokens& tokens, const ExpressionTypes& types);
// [first, last) of the SET list of an UPDATE, where "col = :b" assigns instead of comparing; {-1, -1}
// for any other statement.
std::pair<int, int> updateSetList(const Tokens& tokens);

struct RewriteContext {
    Tokens& tokens;
    Catalog& catalog;
    Translation& out;
};

// To Oracle an integer in GROUP BY is a value, to the engine a position of the select list: each such
// term is written so that the engine computes it (1 becomes (1 + 0)). A query grouped by such
// constants alone is one group, where a column of its own outside a group function, in its select
// list or HAVING, is ORA-00979.
void rewriteGroupByConstants(RewriteContext& ctx);
// A quoted column reference whose case differs from the declared column's is refused (ORA-00904), as
// Oracle would; SQLite would otherwise match it regardless of case.
void checkQuotedColumnCase(RewriteContext& ctx);
// SQLite's other names of a row's rowid, OID and _ROWID_ (quoted too), read the rowid where no
// column has the name; to Oracle they name a column like any other. Each is resolved as Oracle
// scopes a column (see ColumnScopes.h): X.OID is the column of the table X names, an unqualified OID
// the column of the innermost query's table that has one, else an enclosing query's, else the
// statement's target's; where none has it, ORA-00904, in DDL (a CHECK, a trigger's body) as
// anywhere. One that reads an outer query's column is written qualified, so that the engine reads
// that column and not the rowid of an inner table.
void resolveRowidAliases(RewriteContext& ctx);
// A column's DEFAULT in CREATE TABLE or ALTER TABLE ADD that is more than a literal goes in
// parentheses, which is how SQLite takes an expression there (DEFAULT SYSDATE).
void rewriteColumnDefaults(RewriteContext& ctx);
// DELETE t WHERE -> DELETE FROM t; UPDATE/DELETE t alias -> t AS alias.
void rewriteDmlTargets(RewriteContext& ctx);
// schema.table -> "SCHEMA.TABLE" AS TABLE; schema.seq.NEXTVAL; package and schema functions;
// SYSDATE; USER; a table renamed from schema.table keeps its schema.
void rewriteQualifiedNames(RewriteContext& ctx);
// '' -> NULL; a numeric literal past NUMBER's range is ORA-01426; exact division that refuses a
// zero divisor; MINUS -> EXCEPT; ^= -> <>; TRUE and FALSE are names ("TRUE"); a number written
// against a word ("1and") gets a blank.
void rewriteLiterals(RewriteContext& ctx);
// A chain of + and - that the analysis types as a DATE (date + n, n + date, date - n) goes in
// ora_date_in_range(...), so a date past Oracle's range is ORA-01841 where it is made, in a WHERE as
// much as in a value shown or written; date + date (ORA-00975) and number - date (ORA-00932) are
// refused as the statement is typed.
void rewriteDateArithmetic(RewriteContext& ctx);
// a || b || c -> ora_concat(a, b, c), with Oracle's NULL-as-empty and number-to-text.
void rewriteConcatenation(RewriteContext& ctx);
// TO_CHAR, TO_NUMBER, TRUNC and ROUND of a date (whatever its format model holds), text binds compared
// with or stored into NUMBER/DATE columns.
void rewriteTypedConversions(RewriteContext& ctx);
// A text that INSERT or UPDATE writes into a DATE column is read as a date in the session's format,
// as Oracle converts it, so the column holds a date (see writtenValues); a value the adapter types as
// a number, or as a date made otherwise than by NVL, DECODE or CASE (whose other branches Oracle
// converts to the first one's type), goes as it is.
void convertTextsWrittenToDates(RewriteContext& ctx);
// (+) outer joins -> LEFT JOIN ... ON, per query block.
void rewriteOuterJoins(RewriteContext& ctx);
// ROWNUM limits -> LIMIT.
void rewriteRownum(RewriteContext& ctx);
// A select-list item ROWID (or q.ROWID) -> the row's SQLite rowid as text, named ROWID unless aliased.
void rewriteRowid(RewriteContext& ctx);
// ORDER BY items get Oracle's NULL order (NULLS LAST ascending, NULLS FIRST descending).
void rewriteNullOrdering(RewriteContext& ctx);
// Unquoted identifiers upper-case (result column names as Oracle reports them), binds upper-case.
void rewriteCase(RewriteContext& ctx);
// The names Oracle gives the query's unaliased expressions, taken from the statement as written
// (SQLite would name them by the rewritten text).
void nameResultColumns(const Tokens& original, const Tokens& rewritten, Translation& out);

}  // namespace zeldu::oracle
