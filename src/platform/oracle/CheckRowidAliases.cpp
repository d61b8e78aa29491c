#include <QSet>
#include <map>

#include "platform/core/TextoSemControles.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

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

class RowidAliases : public TokenWalk {
  public:
    RowidAliases(const Tokens& tokens, Catalog& catalog) : TokenWalk(tokens) {
        std::vector<int> open;
        for (int i = 0; i < int(tokens.size()); ++i) {
            if (tokens[i].isSymbol(")") && !open.empty()) open.pop_back();
            enclosing_.push_back(open.empty() ? -1 : open.back());
            if (tokens[i].isSymbol("(")) open.push_back(i);
        }
        blocks_ = findQueryBlocks(tokens);
        for (int i = 0; i < int(tokens.size()); ++i) {
            if (!isNamePart(tokens[i]) || at(previous(i)).isSymbol(".")) continue;
            if (!isAnyWord(at(previous(i)), kWordsBeforeTable) && !at(previous(i)).isSymbol(",")) continue;
            // The table's columns; a name of no table (an alias after a comma of a select list) has none.
            int last = i;
            while (at(next(last)).isSymbol(".") && isNamePart(at(next(next(last))))) last = next(next(last));
            const QString table =
                last == i ? tokens[i].name() : qualifiedTableName(tokens[i].name(), tokens[last].name());
            if (isCreateTrigger(tokens) && at(previous(i)).isWord("ON") && triggerColumns_.isEmpty())
                for (const auto& column : catalog.columns(table))
                    triggerColumns_.insert(column.first.toUpper());
            // A query in FROM or WITH is a table of the query around it, with the same columns.
            int block = innermostBlock(i);
            for (const auto& column : catalog.columns(table)) columns_[block].insert(column.first.toUpper());
            while (block >= 0 && isTableQuery(blocks_[block])) {
                const QSet<QString> inner = columns_[block];
                block = innermostBlock(blocks_[block].select);
                columns_[block].unite(inner);
            }
        }
    }

    // The first reference that no table of the statement, no column it defines and no alias in
    // reach gives a meaning: the engine would read the row's rowid there.
    int firstUnresolved() const {
        std::vector<int> references, aliases;
        QSet<QString> defined;
        for (int i = 0; i < int(tokens_.size()); ++i) {
            if (!isRowidAlias(tokens_[i])) continue;
            if (definesColumn(i))
                defined.insert(engineName(tokens_[i]).toUpper());
            else
                (definesAlias(tokens_, i) ? aliases : references).push_back(i);
        }
        for (int r : references) {
            const QString name = engineName(tokens_[r]).toUpper();
            // A trigger's NEW.OID and OLD.OID are its table's column.
            if (const int dot = previous(r); at(dot).isSymbol(".") && isCorrelation(at(previous(dot)))) {
                if (triggerColumns_.contains(name)) continue;
                return r;
            }
            if (hasColumnInReach(name, r) || defined.contains(name)) continue;
            bool inReach = false;
            for (int a : aliases)
                inReach = inReach || (engineName(tokens_[a]).toUpper() == name && reaches(a, r));
            if (!inReach) return r;
        }
        return -1;
    }

  private:
    // The words after which a name is a table whose columns the statement reads or names.
    static constexpr const char* kWordsBeforeTable[] = {"FROM", "JOIN",  "UPDATE",    "INTO",
                                                        "ON",   "TABLE", "REFERENCES"};

    // A column, constraint or object that the DDL names as it makes it: a name after ADD, TO or
    // CONSTRAINT, a qualified object's own name, and the first name of an item of the column list
    // that follows a table's or view's name.
    bool definesColumn(int k) const {
        const Token& before = at(previous(k));
        if (before.isWord("ADD") || before.isWord("TO") || before.isWord("CONSTRAINT") ||
            before.isWord("COLUMN"))
            return !at(previous(previous(k))).isWord("RENAME");
        if (before.isSymbol(".")) return false;
        if (!before.isSymbol("(") && !before.isSymbol(",")) return false;
        const int open = enclosing_[k];
        const int name = previous(open);
        const Token& ahead = at(previous(name));
        return open >= 0 && isNamePart(at(name)) &&
               (ahead.isSymbol(".") || ahead.isWord("TABLE") || ahead.isWord("VIEW"));
    }

    static bool isCorrelation(const Token& t) { return t.isWord("NEW") || t.isWord("OLD"); }

    // The innermost query whose text holds token k but does not start with it, or -1 (the statement).
    int innermostBlock(int k) const {
        int innermost = -1;
        for (int b = 0; b < int(blocks_.size()); ++b)
            if (blocks_[b].select < k && k < blocks_[b].end) innermost = b;  // the innermost comes last
        return innermost;
    }
    // A query in parentheses that is a table of the query around it (in FROM or WITH).
    bool isTableQuery(const QueryBlock& block) const {
        const int open = enclosing_[block.select];
        const Token& opener = at(previous(open));
        return open >= 0 && (opener.isWord("FROM") || opener.isWord("JOIN") || opener.isSymbol(",") ||
                             opener.isWord("AS"));
    }
    // Whether a table named by the statement itself or by a query that holds token k has the column.
    bool hasColumnInReach(const QString& column, int k) const {
        for (const auto& [block, columns] : columns_)
            if (columns.contains(column) &&
                (block < 0 || (blocks_[block].select < k && k < blocks_[block].end)))
                return true;
        return false;
    }

    // Whether the column alias defined at a names what is read at r: in its own query's ORDER BY, or
    // anywhere outside the parentheses of its query where that query is a table (in FROM or WITH).
    bool reaches(int a, int r) const {
        const int block = innermostBlock(a);
        if (block < 0) return false;
        const QueryBlock& own = blocks_[block];
        if (own.orderBy >= 0 && own.orderBy < r && r < own.end) return true;
        if (!isTableQuery(own)) return false;
        const int open = enclosing_[own.select];
        const int close = matchingParen(tokens_, open);
        return r < open || (close >= 0 && r > close);
    }

    std::vector<int> enclosing_;
    QSet<QString> triggerColumns_;          // upper-case, of a trigger's own table
    std::map<int, QSet<QString>> columns_;  // upper-case, of the tables each query names (-1: the statement)
    std::vector<QueryBlock> blocks_;
};

}  // namespace

void refuseRowidAliases(RewriteContext& ctx) {
    const RowidAliases aliases(ctx.tokens, ctx.catalog);
    const int unresolved = aliases.firstUnresolved();
    if (unresolved < 0) return;
    throw OracleError(QStringLiteral("ORA-00904: \"%1\": identificador inválido")
                          .arg(ControlesVisiveis(engineName(ctx.tokens[unresolved]))),
                      904);
}

}  // namespace zeldu::oracle
