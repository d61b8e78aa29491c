/*
 * Indexes the tokens of a statement by query block and by trigger statement, and collects the
 * tables and queries that each scope names, so that a column reference can be traced to its
 * source. The constructor does this in a fixed order: block and statement indexes, WITH names,
 * sources, and last the columns of each source. The lookups then walk the scopes outward from a
 * token and stop at the first match. A query's result columns are worked out on demand and cached,
 * by recursion where one query selects "*" from another.
 */
#include "platform/oracle/ColumnScopes.h"

#include <algorithm>

#include "platform/oracle/RewritePasses.h"

namespace zeldu::oracle {

namespace {

QString upperName(const Token& t) { return t.name().toUpper(); }

// A statement of its own starts at the word at k: the text's first, or one after a ";" or BEGIN of
// a trigger's body.
bool startsStatement(const TokenWalk& walk, int k) {
    const Token& before = walk.at(walk.previous(k));
    return walk.previous(k) < 0 || before.isSymbol(";") || before.isWord("BEGIN");
}

}  // namespace

ColumnScopes::ColumnScopes(const Tokens& tokens, Catalog& catalog) : TokenWalk(tokens), catalog_(catalog) {
    blocks_ = findQueryBlocks(tokens);
    // Blocks nest, in order of their SELECT: the innermost open one at a token is the last opened.
    std::vector<int> openBlocks;
    int nextBlock = 0;
    for (int i = 0; i < int(tokens.size()); ++i) {
        while (!openBlocks.empty() && blocks_[openBlocks.back()].end <= i) openBlocks.pop_back();
        // Recorded before a block that starts at i is opened, so a SELECT token belongs to the
        // block around its own. scopesAt relies on this to climb outward.
        blockAt_.push_back(openBlocks.empty() ? -1 : openBlocks.back());
        for (; nextBlock < int(blocks_.size()) && blocks_[nextBlock].select == i; ++nextBlock)
            openBlocks.push_back(nextBlock);
    }
    std::vector<int> open;
    std::vector<int> enclosing;
    int statement = 0;
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (tokens[i].isSymbol(")") && !open.empty()) open.pop_back();
        // The ")" is popped before this and the "(" pushed after it, so both parentheses carry the
        // level outside them.
        enclosing.push_back(open.empty() ? -1 : open.back());
        if (tokens[i].isSymbol("(")) open.push_back(i);
        statementOf_.push_back(statement);
        // Counted after the token is recorded: a ";" belongs to the statement it ends.
        if (tokens[i].isSymbol(";")) ++statement;
    }
    // WITH name [(columns)] AS (query)
    for (int b = 0; b < int(blocks_.size()); ++b) {
        // For "WITH W (A, B) AS (SELECT ...)" the walk goes back from SELECT over "(" and AS to
        // the ")" of the list, then over the list to W.
        const int paren = previous(blocks_[b].select);
        if (!at(paren).isSymbol("(") || !at(previous(paren)).isWord("AS")) continue;
        int name = previous(previous(paren));
        if (at(name).isSymbol(")")) {
            const int list = matchingOpenParen(tokens, name);
            QSet<QString> columns;
            for (int k = next(list); k > list && k < name; k = next(k))
                if (isNamePart(at(k))) columns.insert(upperName(at(k)));
            // Seeding the cache makes the declared names win: resultColumns finds them and does
            // not read the select list.
            resultColumns_.insert(b, columns);
            name = previous(list);
        }
        if (isNamePart(at(name))) withQueries_.insert(upperName(at(name)), b);
    }
    const bool altersTable = at(next(-1)).isWord("ALTER") && at(next(next(-1))).isWord("TABLE");
    for (int i = 0; i < int(tokens.size()); ++i) {
        // A source starts at the first part of a dotted name; addSource reads the other parts.
        if (at(previous(i)).isSymbol(".")) continue;
        const int before = previous(i);
        const Token& word = at(before);
        const int block = blockOf(i);
        if (block < 0) {
            // Outside a query block a source can only be the statement's target. startsStatement
            // tells the verb from the same word elsewhere, as in a trigger header's "AFTER UPDATE
            // ON T".
            const bool target = (word.isWord("UPDATE") && startsStatement(*this, before)) ||
                                (word.isWord("DELETE") && startsStatement(*this, before)) ||
                                (word.isWord("FROM") && at(previous(before)).isWord("DELETE") &&
                                 startsStatement(*this, previous(before))) ||
                                (word.isWord("TABLE") && altersTable && before == next(next(-1)));
            if (target && isNamePart(tokens[i]) && !isReservedWord(tokens[i])) addSource(i, -1);
            continue;
        }
        const QueryBlock& query = blocks_[block];
        if (!(word.isWord("FROM") || word.isWord("JOIN") || word.isSymbol(","))) continue;
        if (query.from < 0 || i <= query.from || i >= query.clauseEnd(query.from)) continue;
        // A comma within a function call or an inner query stands deeper than this SELECT and
        // names no table of its FROM.
        if (enclosing[i] != enclosing[query.select]) continue;
        if (tokens[i].isSymbol("(") && at(next(i)).isWord("SELECT"))
            addQuerySource(i, block);
        else if (isNamePart(tokens[i]) && !isReservedWord(tokens[i]))
            addSource(i, block);
    }
    // Slot 0 holds the targets (block -1) and slot b + 1 the sources of block b.
    sourcesOf_.resize(blocks_.size() + 1);
    for (int s = 0; s < int(sources_.size()); ++s) sourcesOf_[sources_[s].block + 1].push_back(s);
    // Done last: a "*" in a select list reads sourcesOf, which has to be complete by now.
    for (ColumnSource& source : sources_) source.columns = columnsOf(source);
}

// Returns the alias's token index, or -1. AS may be absent, so a bare reserved word is taken as
// the next clause, while a quoted name is an alias whatever it spells.
int ColumnScopes::aliasAfter(int last) const {
    int n = next(last);
    if (at(n).isWord("AS")) n = next(n);
    if (at(n).kind == TokenKind::QuotedName) return n;
    return at(n).kind == TokenKind::Word && !isReservedWord(at(n)) ? n : -1;
}

// For "HR.EMP E" the table is the qualified HR and EMP, and both qualifier and engineName come
// from E. Without the alias they come from EMP.
void ColumnScopes::addSource(int nameStart, int block) {
    int last = nameStart;
    while (at(next(last)).isSymbol(".") && isNamePart(at(next(next(last))))) last = next(next(last));
    ColumnSource source;
    source.block = block;
    source.statement = statementOf_[nameStart];
    source.table = last == nameStart ? upperName(tokens_[last])
                                     : qualifiedTableName(tokens_[nameStart].name(), tokens_[last].name());
    // Only an undotted name can read a WITH query; a name with a schema goes to the catalog.
    if (last == nameStart) source.query = withQueries_.value(source.table, -1);
    const int alias = aliasAfter(last);
    source.qualifier = upperName(tokens_[alias >= 0 ? alias : last]);
    // A trigger's UPDATE or DELETE takes no alias: the engine knows its table by its whole name.
    const bool wholeName = block < 0 && alias < 0 && isCreateTrigger(tokens_) && last != nameStart;
    source.engineName = alias >= 0  ? tokens_[alias].text
                        : wholeName ? quoteIdentifier(source.table)
                                    : tokens_[last].text;
    sources_.push_back(source);
}

void ColumnScopes::addQuerySource(int open, int block) {
    ColumnSource source;
    source.block = block;
    source.statement = statementOf_[open];
    // The binary search needs blocks_ in order of their SELECT, as findQueryBlocks gives them.
    const auto query = std::lower_bound(blocks_.begin(), blocks_.end(), next(open),
                                        [](const QueryBlock& b, int select) { return b.select < select; });
    if (query != blocks_.end() && query->select == next(open)) source.query = int(query - blocks_.begin());
    const int alias = aliasAfter(matchingParen(tokens_, open));
    // Without an alias both names stay empty, which isShadowed reports as unreachable.
    if (alias >= 0) {
        source.qualifier = upperName(tokens_[alias]);
        source.engineName = tokens_[alias].text;
    }
    sources_.push_back(source);
}

QSet<QString> ColumnScopes::columnsOf(const ColumnSource& source) const {
    if (source.query >= 0) return resultColumns(source.query);
    QSet<QString> columns;
    for (const auto& column : catalog_.columns(source.table)) columns.insert(column.first.toUpper());
    return columns;
}

QSet<QString> ColumnScopes::resultColumns(int block) const {
    if (auto known = resultColumns_.constFind(block); known != resultColumns_.constEnd()) return *known;
    // A WITH query that reads itself has no columns to give yet.
    if (computing_.contains(block)) return {};
    // Marks the block as in progress, so that a query reached again through its own "*" ends the
    // recursion with an empty set.
    computing_.insert(block);
    const QueryBlock& query = blocks_[block];
    QSet<QString> columns;
    const int listEnd = query.from >= 0 ? query.from : query.end;
    for (const auto& [first, end] : splitTopLevel(tokens_, query.listStart(tokens_), listEnd, ",")) {
        const int last = previousSignificant(tokens_, end - 1);
        if (last < first) continue;
        const Token& t = tokens_[last];
        if (t.isSymbol("*")) {
            const bool qualified = at(previous(last)).isSymbol(".");
            const QString qualifier = qualified ? upperName(at(previous(previous(last)))) : QString();
            // Goes through columnsOf and not source.columns, which the constructor may not have
            // filled yet for this source.
            for (int s : sourcesOf(block))
                if (!qualified || sources_[s].qualifier == qualifier) columns.unite(columnsOf(sources_[s]));
        } else if (isNamePart(t) && (last == nextSignificant(tokens_, first) ||
                                     at(previous(last)).isSymbol(".") || definesAlias(tokens_, last))) {
            // "SAL", "E.SAL" and "SAL * 2 AS PAY" give SAL, SAL and PAY. "MAX(SAL)" without an
            // alias ends in ")" and adds no name.
            columns.insert(upperName(t));
        }
    }
    computing_.remove(block);
    resultColumns_.insert(block, columns);
    return columns;
}

int ColumnScopes::blockOf(int at) const { return at >= 0 && at < int(blockAt_.size()) ? blockAt_[at] : -1; }

// A token in the sub-query of "UPDATE T SET A = (SELECT ...)" gives {0, -1}, and one in the SET
// part outside it {-1}. The list is never empty, so isOuter may take its front.
std::vector<int> ColumnScopes::scopesAt(int at) const {
    std::vector<int> scopes;
    for (int b = blockOf(at); b >= 0; b = blockOf(blocks_[b].select)) scopes.push_back(b);
    scopes.push_back(-1);
    return scopes;
}

// The targets of all statements of a trigger's body share scope -1, so there the statement must
// match too.
bool ColumnScopes::inScope(const ColumnSource& source, int scope, int at) const {
    return source.block == scope && (scope >= 0 || source.statement == statementOf_[at]);
}

const ColumnSource* ColumnScopes::qualifiedBy(const QString& qualifier, int at) const {
    for (int scope : scopesAt(at))
        for (int s : sourcesOf(scope))
            if (const ColumnSource& source = sources_[s];
                inScope(source, scope, at) &&
                (source.qualifier == qualifier || (qualifier.contains(u'.') && source.table == qualifier)))
                return &source;
    return nullptr;
}

// Within one scope the source written first wins. The pointer refers into sources_, which does not
// grow after construction.
const ColumnSource* ColumnScopes::owner(const QString& column, int at) const {
    for (int scope : scopesAt(at))
        for (int s : sourcesOf(scope))
            if (inScope(sources_[s], scope, at) && sources_[s].columns.contains(column)) return &sources_[s];
    return nullptr;
}

bool ColumnScopes::isOuter(const ColumnSource& source, int at) const {
    return source.block != scopesAt(at).front();
}

bool ColumnScopes::isShadowed(const ColumnSource& source, int at) const {
    if (source.qualifier.isEmpty()) return true;
    // Looks from the innermost scope up to the source's own: for an outer "A X" and an inner "B
    // X", a reference in the inner query finds B's X first.
    for (int scope : scopesAt(at)) {
        if (scope == source.block) return false;
        for (int s : sourcesOf(scope))
            if (inScope(sources_[s], scope, at) && sources_[s].qualifier == source.qualifier) return true;
    }
    return false;
}

}  // namespace zeldu::oracle
