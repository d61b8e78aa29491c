#include <QSet>
#include <algorithm>

#include "platform/core/TextoSemControles.h"
#include "platform/oracle/ColumnScopes.h"
#include "platform/oracle/Dialect.h"
#include "platform/oracle/RewritePasses.h"

namespace zeldu::oracle {

namespace {

// The name as it reaches the engine: an unquoted word upper-cased (a dotless "ı" becomes "I" there),
// a quoted one as written.
QString engineName(const Token& t) { return t.kind == TokenKind::Word ? t.text.toUpper() : t.name(); }

// The engine takes either in any case of its letters, quoted or not.
bool isRowidAlias(const Token& t) {
    if (!isNamePart(t)) return false;
    const QString name = engineName(t);
    return name.compare(QLatin1String("OID"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("_ROWID_"), Qt::CaseInsensitive) == 0;
}

// What the name of a column list before "(" is: the table the statement makes, one whose columns it
// names (INSERT INTO t (...), REFERENCES t (...), an index's ON t (...)), or no table's.
enum class ListOf { Nothing, NewTable, Table };

class RowidAliases : public TokenWalk {
  public:
    RowidAliases(const Tokens& tokens, Catalog& catalog)
        : TokenWalk(tokens), scopes_(tokens, catalog), catalog_(catalog) {
        std::vector<int> open;
        for (int i = 0; i < int(tokens.size()); ++i) {
            if (tokens[i].isSymbol(")") && !open.empty()) open.pop_back();
            enclosing_.push_back(open.empty() ? -1 : open.back());
            if (tokens[i].isSymbol("(")) open.push_back(i);
        }
        if (!isCreateTrigger(tokens)) return;
        for (int i = 0; i < int(tokens.size()) && body_ < 0; ++i) {
            if (tokens[i].isWord("BEGIN")) body_ = i;
            if (!tokens[i].isWord("ON") || !triggerTable_.isEmpty()) continue;
            int last = next(i);
            while (at(next(last)).isSymbol(".") && isNamePart(at(next(next(last))))) last = next(next(last));
            triggerTable_ =
                last == next(i) ? at(last).name() : qualifiedTableName(at(next(i)).name(), at(last).name());
        }
    }

    // Each reference as Oracle resolves it; one that reads an outer query's column is qualified so
    // that the engine reads that column too, not the inner table's rowid. The first reference
    // Oracle refuses is returned, or -1.
    int resolve(std::vector<TokenEdit>& edits) const {
        std::vector<int> references;
        QSet<QString> defined;
        for (int i = 0; i < int(tokens_.size()); ++i) {
            if (!isRowidAlias(tokens_[i]) || at(next(i)).isSymbol(".")) continue;
            if (definesColumn(i))
                defined.insert(engineName(tokens_[i]).toUpper());
            else if (!definesAlias(tokens_, i))
                references.push_back(i);
        }
        for (int r : references) {
            const QString name = engineName(tokens_[r]).toUpper();
            if (const int dot = previous(r); at(dot).isSymbol(".")) {
                if (!hasQualifiedColumn(name, previous(dot), r)) return r;
                continue;
            }
            if (const int list = enclosing_[r]; listOf(list) == ListOf::Table) {
                if (!tableColumns(namedBefore(list)).contains(name)) return r;
                continue;
            }
            // A trigger's header (UPDATE OF column) names its own table's columns.
            if (body_ >= 0 && r < body_) {
                if (!tableColumns(triggerTable_).contains(name)) return r;
                continue;
            }
            if (defined.contains(name) || isOwnResultColumn(name, r)) continue;
            const ColumnSource* source = scopes_.owner(name, r);
            if (!source) return r;
            if (!scopes_.isOuter(*source, r)) continue;
            // The translation qualifies the column with its query's alias: a query without one has none.
            if (source->qualifier.isEmpty())
                unsupported(QStringLiteral("coluna de uma consulta externa sem alias"), tokens_[r].text);
            if (scopes_.isShadowed(*source, r))
                unsupported(QStringLiteral("coluna de uma consulta externa cujo nome uma interna repete"),
                            source->qualifier + u'.' + name);
            // The engine computes a group function of an outer query's columns alone in that outer
            // query, where Oracle computes it in the reference's own.
            if (inOwnGroupFunction(r))
                unsupported(
                    QStringLiteral("coluna de uma consulta externa numa função de grupo de uma interna"),
                    source->qualifier + u'.' + name);
            edits.push_back({r, r, source->engineName + u'.' + tokens_[r].text});
        }
        return -1;
    }

  private:
    // X.OID reads the column of the table X names (NEW and OLD: the trigger's own), SCHEMA.T.OID of
    // that table.
    bool hasQualifiedColumn(const QString& name, int qualifier, int r) const {
        const Token& q = at(qualifier);
        if (!isNamePart(q)) return false;
        if (body_ >= 0 && (q.isWord("NEW") || q.isWord("OLD")))
            return tableColumns(triggerTable_).contains(name);
        QString qualifiedBy = q.name().toUpper();
        if (const int dot = previous(qualifier); at(dot).isSymbol(".") && isNamePart(at(previous(dot))))
            qualifiedBy = qualifiedTableName(at(previous(dot)).name(), q.name());
        const ColumnSource* source = scopes_.qualifiedBy(qualifiedBy, r);
        return source && source->columns.contains(name);
    }

    // Whether the reference at r stands within a group function of its own query block.
    bool inOwnGroupFunction(int r) const {
        const int block = scopes_.blockOf(r);
        const int select = block < 0 ? -1 : scopes_.blocks()[block].select;
        for (int open = enclosing_[r]; open > select; open = enclosing_[open])
            if (opensGroupFunction(tokens_, open)) return true;
        return false;
    }

    // An ORDER BY reads its own query's result columns first.
    bool isOwnResultColumn(const QString& name, int r) const {
        const int block = scopes_.blockOf(r);
        if (block < 0) return false;
        const QueryBlock& query = scopes_.blocks()[block];
        return query.orderBy >= 0 && query.orderBy < r && scopes_.resultColumns(block).contains(name);
    }

    QSet<QString> tableColumns(const QString& table) const {
        QSet<QString> columns;
        for (const auto& column : catalog_.columns(table)) columns.insert(column.first.toUpper());
        return columns;
    }

    // The first token of the dotted name that ends before the "(" at open.
    int nameStartBefore(int open) const {
        int first = previous(open);
        while (at(previous(first)).isSymbol(".") && isNamePart(at(previous(previous(first)))))
            first = previous(previous(first));
        return first;
    }
    // The table the dotted name before the "(" at open names.
    QString namedBefore(int open) const {
        const int last = previous(open);
        const int first = nameStartBefore(open);
        return first == last ? at(last).name() : qualifiedTableName(at(first).name(), at(last).name());
    }
    ListOf listOf(int open) const {
        if (open < 0 || !isNamePart(at(previous(open)))) return ListOf::Nothing;
        const Token& before = at(previous(nameStartBefore(open)));
        // WITH W (A, B) AS (...) names the columns of its query as a view's list does.
        const bool withQuery = at(next(matchingParen(tokens_, open))).isWord("AS");
        if (before.isWord("TABLE") || before.isWord("VIEW") || withQuery) return ListOf::NewTable;
        if (before.isWord("INTO") || before.isWord("REFERENCES") || before.isWord("ON")) return ListOf::Table;
        return ListOf::Nothing;
    }

    // A column, constraint or object that the DDL names as it makes it: a name after ADD, TO or
    // CONSTRAINT, and the first name of an item of the column list of a table or view it makes.
    bool definesColumn(int k) const {
        const Token& before = at(previous(k));
        if (before.isWord("ADD") || before.isWord("TO") || before.isWord("CONSTRAINT") ||
            before.isWord("COLUMN"))
            return !at(previous(previous(k))).isWord("RENAME");
        if (!before.isSymbol("(") && !before.isSymbol(",")) return false;
        return listOf(enclosing_[k]) == ListOf::NewTable;
    }

    ColumnScopes scopes_;
    Catalog& catalog_;
    std::vector<int> enclosing_;
    int body_ = -1;         // a trigger's BEGIN
    QString triggerTable_;  // a trigger's own table
};

}  // namespace

void resolveRowidAliases(RewriteContext& ctx) {
    // Placing every column of a long statement costs more than the rest of a pass: only for a rowid's name.
    if (std::none_of(ctx.tokens.begin(), ctx.tokens.end(), isRowidAlias)) return;
    std::vector<TokenEdit> edits;
    const int unresolved = RowidAliases(ctx.tokens, ctx.catalog).resolve(edits);
    if (unresolved >= 0)
        throw OracleError(QStringLiteral("ORA-00904: \"%1\": identificador inválido")
                              .arg(ControlesVisiveis(engineName(ctx.tokens[unresolved]))),
                          904);
    replaceRanges(ctx.tokens, std::move(edits));
}

}  // namespace zeldu::oracle
