#include "platform/oracle/ExpressionTypes.h"

#include <algorithm>

namespace zeldu::oracle {

namespace {

QString nameOf(const Token& t) { return t.kind == TokenKind::Word ? t.text.toUpper() : t.name(); }

// The sources of one item of a FROM list, "A [alias] [INNER|LEFT|...] JOIN B [alias] ON ... JOIN
// C ...": each table or inline view with its alias, without the join's words and conditions.
std::vector<std::pair<int, int>> joinedSources(const Tokens& tokens, int first, int last) {
    static constexpr const char* kJoinWords[] = {"JOIN", "INNER", "LEFT",  "RIGHT",
                                                 "FULL", "OUTER", "CROSS", "NATURAL"};
    std::vector<std::pair<int, int>> out;
    int start = first;
    int end = -1;  // where the current source's own tokens end, once a join word or ON/USING shows
    int depth = 0;
    for (int i = first; i < last; ++i) {
        const Token& t = tokens[i];
        if (t.isSymbol("(")) ++depth;
        if (t.isSymbol(")")) --depth;
        if (depth != 0 || t.kind != TokenKind::Word) continue;
        if (t.isWord("ON") || t.isWord("USING") || isAnyWord(t, kJoinWords)) {
            if (end < 0) end = i;
            if (t.isWord("JOIN")) {
                out.emplace_back(start, end);
                start = i + 1;
                end = -1;
            }
        }
    }
    out.emplace_back(start, end < 0 ? last : end);
    return out;
}

}  // namespace

ExpressionTypes::ExpressionTypes(const Tokens& tokens, Catalog& catalog)
    : tokens_(tokens), catalog_(catalog), blocks_(findQueryBlocks(tokens)), pairs_(tokens) {
    const int n = int(tokens.size());
    scopeOfBlock_.assign(blocks_.size(), -1);
    for (size_t b = 0; b < blocks_.size(); ++b) blockOfSelect_.insert(blocks_[b].select, int(b));
    // The target of UPDATE, DELETE or INSERT is in scope for the whole statement.
    const int first = nextSignificant(tokens, 0);
    if (first < n && (tokens[first].isWord("UPDATE") || tokens[first].isWord("DELETE") ||
                      tokens[first].isWord("INSERT"))) {
        int target = nextSignificant(tokens, first + 1);
        if (target < n && (tokens[target].isWord("FROM") || tokens[target].isWord("INTO")))
            target = nextSignificant(tokens, target + 1);
        int end = target;
        for (int i = target + 1; i < n; ++i) {
            if (tokens[i].isTrivia()) continue;
            if (tokens[i].isWord("AS") ||
                ((tokens[i].kind == TokenKind::Word) && !isReservedWord(tokens[i]))) {
                end = i;
                continue;
            }
            break;
        }
        if (target < n) addScope(0, n, target, end + 1);  // "UPDATE" may end the text
    }
    for (size_t b = 0; b < blocks_.size(); ++b) {
        if (blocks_[b].from < 0) continue;
        addScope(blocks_[b].select, blocks_[b].end, blocks_[b].from + 1,
                 blocks_[b].clauseEnd(blocks_[b].from));
        scopeOfBlock_[b] = int(scopes_.size()) - 1;
    }
    // Scopes nest, in order of their first token: the innermost open one at a token is the last opened.
    std::vector<int> open;
    size_t next = 0;
    for (int i = 0; i < n; ++i) {
        while (!open.empty() && scopes_[open.back()].last <= i) open.pop_back();
        for (; next < scopes_.size() && scopes_[next].first <= i; ++next) {
            outerScope_.push_back(open.empty() ? -1 : open.back());
            open.push_back(int(next));
        }
        scopeAt_.push_back(open.empty() ? -1 : open.back());
    }
}

int ExpressionTypes::blockAt(int selectToken) const { return blockOfSelect_.value(selectToken, -1); }

void ExpressionTypes::addScope(int first, int last, int listFirst, int listLast) {
    Scope scope{first, last, {}, {}};
    std::vector<std::pair<int, int>> items;
    // A join written in parentheses, "(A JOIN B ON ...)", holds sources of this scope too.
    std::vector<std::pair<int, int>> lists{{listFirst, listLast}};
    while (!lists.empty()) {
        const auto [a, b] = lists.back();
        lists.pop_back();
        for (auto [itemFirst, itemLast] : splitTopLevel(tokens_, a, b, ","))
            for (auto source : joinedSources(tokens_, itemFirst, itemLast)) {
                const int head = nextSignificant(tokens_, source.first);
                const int inner = head < source.second ? nextSignificant(tokens_, head + 1) : source.second;
                const int close =
                    head < source.second && tokens_[head].isSymbol("(") ? matchingParen(tokens_, head) : -1;
                if (close > head && inner < close && !tokens_[inner].isWord("SELECT") &&
                    !tokens_[inner].isWord("WITH") && !tokens_[inner].isSymbol("("))
                    lists.emplace_back(head + 1, close);
                else
                    items.push_back(source);
            }
    }
    for (auto [a, b] : items) {
        const int head = nextSignificant(tokens_, a);
        if (head >= b) continue;
        const int tail = previousSignificant(tokens_, b - 1);
        const Token& t = tokens_[head];
        Source source;
        QString alias = nameOf(tokens_[tail]);
        if (t.isSymbol("(")) {
            const int select = nextSignificant(tokens_, head + 1);
            source.viewBlock = select < b && tokens_[select].isWord("SELECT") ? blockAt(select) : -1;
            if (tokens_[tail].isSymbol(")")) alias.clear();  // an inline view without alias
        } else if (isNamePart(t)) {
            source.table = nameOf(t);
            if (!scope.aliases.contains(source.table)) scope.aliases.insert(source.table, source);
        } else {
            continue;
        }
        scope.aliases.insert(alias, source);
        scope.order.push_back(alias);
    }
    scopes_.push_back(scope);
}

const ExpressionTypes::Scope* ExpressionTypes::scopeOfBlock(int blockIndex) const {
    const int s = blockIndex >= 0 && blockIndex < int(scopeOfBlock_.size()) ? scopeOfBlock_[blockIndex] : -1;
    return s < 0 ? nullptr : &scopes_[s];
}

std::optional<std::vector<ExpressionTypes::OutputColumn>> ExpressionTypes::sourceColumns(
    const Source& source) const {
    if (source.viewBlock >= 0) return outputColumns(source.viewBlock);
    std::vector<OutputColumn> out;
    for (const auto& [name, kind] : catalog_.columns(source.table)) out.push_back({name, kind});
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<ColumnKind> ExpressionTypes::kindInSource(const Source& source, const QString& column) const {
    if (source.viewBlock < 0) return catalog_.columnKind(source.table, column);
    const auto columns = outputColumns(source.viewBlock);
    if (!columns) return std::nullopt;
    for (const OutputColumn& c : *columns)
        if (c.name == column) return c.kind;
    return std::nullopt;
}

ColumnKind ExpressionTypes::columnKind(int at, const QString& qualifier, const QString& column) const {
    // Innermost scope first.
    for (int s = at >= 0 && at < int(scopeAt_.size()) ? scopeAt_[at] : -1; s >= 0; s = outerScope_[s]) {
        const Scope& scope = scopes_[s];
        if (!qualifier.isEmpty()) {
            auto source = scope.aliases.constFind(qualifier);
            if (source == scope.aliases.constEnd()) continue;
            return kindInSource(*source, column).value_or(ColumnKind::Unknown);
        }
        for (const QString& alias : scope.order)
            if (auto k = kindInSource(scope.aliases.value(alias), column)) return *k;
    }
    return ColumnKind::Unknown;
}

int ExpressionTypes::nextBranch(int blockIndex) const {
    const QueryBlock& block = blocks_[blockIndex];
    if (!block.endsAtSetOperator) return -1;
    int k = nextSignificant(tokens_, block.end + 1);
    while (k < int(tokens_.size()) &&
           (tokens_[k].isWord("ALL") || tokens_[k].isWord("DISTINCT") || tokens_[k].isSymbol("(")))
        k = nextSignificant(tokens_, k + 1);
    return k < int(tokens_.size()) && tokens_[k].isWord("SELECT") ? blockAt(k) : -1;
}

std::optional<std::vector<ExpressionTypes::OutputColumn>> ExpressionTypes::outputColumns(
    int blockIndex) const {
    auto cached = outputCache_.find(blockIndex);
    if (cached != outputCache_.end()) return cached->second;
    if (std::find(computing_.begin(), computing_.end(), blockIndex) != computing_.end()) return std::nullopt;
    computing_.push_back(blockIndex);
    const QueryBlock& block = blocks_[blockIndex];
    const Scope* scope = scopeOfBlock(blockIndex);
    std::optional<std::vector<OutputColumn>> out = std::vector<OutputColumn>();
    std::vector<size_t> bareNulls;  // columns whose expression is just NULL
    const int listStart = block.listStart(tokens_);
    const int listEnd = block.from >= 0 ? block.from : block.end;
    for (auto [a, b] : splitTopLevel(tokens_, listStart, listEnd, ",")) {
        if (!out) break;
        std::vector<int> sig;
        for (int i = a; i < b; ++i)
            if (!tokens_[i].isTrivia()) sig.push_back(i);
        if (sig.empty()) continue;
        const Token& last = tokens_[sig.back()];
        if (last.isSymbol("*")) {
            // "*" or "X.*": the columns of every source, or of X.
            if (!scope) {
                out.reset();
                break;
            }
            const QString only = sig.size() == 3 ? nameOf(tokens_[sig[0]]) : QString();
            for (const QString& alias : scope->order) {
                if (!only.isEmpty() && alias != only) continue;
                const auto columns = sourceColumns(scope->aliases.value(alias));
                if (!columns) {
                    out.reset();
                    break;
                }
                out->insert(out->end(), columns->begin(), columns->end());
            }
            continue;
        }
        // The name: an alias (after AS or after a complete operand), else the column's own name.
        int exprEnd = sig.back() + 1;
        QString name = nameOf(last);
        if (sig.size() >= 2 && isNamePart(last)) {
            const Token& p = tokens_[sig[sig.size() - 2]];
            if (p.isWord("AS")) {
                exprEnd = sig[sig.size() - 2];
            } else if (p.isSymbol(")") || p.kind == TokenKind::Number || p.kind == TokenKind::String ||
                       p.kind == TokenKind::Bind || p.kind == TokenKind::QuotedName || p.isWord("NULL") ||
                       (p.kind == TokenKind::Word && !isReservedWord(p))) {
                exprEnd = sig[sig.size() - 2] + 1;
            }
        }
        const int head = nextSignificant(tokens_, a);
        if (tokens_[head].isWord("NULL") && nextSignificant(tokens_, head + 1) >= exprEnd)
            bareNulls.push_back(out->size());
        out->push_back({name, kindOf(a, exprEnd)});
    }
    // A bare NULL has no type of its own: the column takes it from the next branch of the UNION
    // (and so on down the chain), as Oracle types a compound query by its first non-NULL branch.
    const int next = out && !bareNulls.empty() ? nextBranch(blockIndex) : -1;
    const auto nextColumns = next >= 0 ? outputColumns(next) : std::nullopt;
    if (nextColumns && nextColumns->size() == out->size())
        for (size_t c : bareNulls) (*out)[c].kind = (*nextColumns)[c].kind;
    computing_.pop_back();
    outputCache_[blockIndex] = out;
    return out;
}

int ExpressionTypes::partnerOf(int paren) const { return pairs_.partnerOf(paren); }

int ExpressionTypes::firstTopLevel(int from, int last, bool (*wanted)(const Token&)) const {
    for (int i = from; i < last; ++i) {
        if (tokens_[i].isSymbol("(") || tokens_[i].isWord("CASE")) {  // a + in a CASE's branch is its own
            const int close = partnerOf(i);
            if (close < 0 || close >= last) return -1;
            i = close;
            continue;
        }
        if (wanted(tokens_[i])) return i;
    }
    return -1;
}

namespace {

// The kind of left + right or left - right as Oracle types them: a date plus or minus a number is a
// date, the days between two dates a number; a date added to a date, or taken from a number, is
// Oracle's error. A kind the adapter cannot tell may be either.
ColumnKind arithmeticKind(ColumnKind left, bool minus, ColumnKind right) {
    const bool number = left == ColumnKind::Integer || left == ColumnKind::Float;
    if (left == ColumnKind::Date && right == ColumnKind::Date) {
        if (!minus) throw OracleError(QStringLiteral("ORA-00975: data + data não é permitido"), 975);
        return ColumnKind::Float;
    }
    if (minus && number && right == ColumnKind::Date)
        throw OracleError(
            QStringLiteral("ORA-00932: tipos de dados inconsistentes: esperado NUMBER obtido DATE"), 932);
    if (left == ColumnKind::Date || (!minus && right == ColumnKind::Date)) return ColumnKind::Date;
    if (number && (right == ColumnKind::Integer || right == ColumnKind::Float)) return ColumnKind::Float;
    return ColumnKind::Unknown;
}

}  // namespace

ColumnKind ExpressionTypes::kindOf(int first, int last) const {
    const int head = nextSignificant(tokens_, first);
    if (head >= last) return ColumnKind::Unknown;
    const int tail = previousSignificant(tokens_, last - 1);
    const qint64 range = (qint64(head) << 32) | tail;
    if (const auto known = kinds_.find(range); known != kinds_.end()) return known->second;
    const ColumnKind kind = sumKind(head, tail + 1);
    kinds_.emplace(range, kind);
    return kind;
}

ColumnKind ExpressionTypes::sumKind(int first, int last) const {
    // A chain a + b - c ... is walked in one loop, keeping the kinds of the left operands and their
    // operators until the right end is known: a sum of many thousand terms must not cost a call (and
    // a copy) per term.
    std::vector<std::pair<ColumnKind, bool>> leftOperands;  // the kind, and whether "-" follows
    ColumnKind kind = ColumnKind::Unknown;
    for (;;) {
        const int head = nextSignificant(tokens_, first);
        if (head >= last) break;
        const int tail = previousSignificant(tokens_, last - 1);
        // ( expr ), typed whole, also as the last operand: 1 - (d - d) is no number - date.
        if (tokens_[head].isSymbol("(") && partnerOf(head) == tail) {
            kind = kindOf(head + 1, tail);
            break;
        }
        if (tokens_[head].isWord("SELECT")) {  // a scalar sub-query: the kind of its one column
            const int block = blockAt(head);
            const auto columns = block >= 0 ? outputColumns(block) : std::nullopt;
            if (columns && columns->size() == 1) kind = columns->front().kind;
            break;
        }
        // The first top-level + or - (a sign at the head is not an operator).
        auto additive = [](const Token& t) { return t.isSymbol("+") || t.isSymbol("-"); };
        int op = firstTopLevel(head, last, additive);
        if (op == head) op = firstTopLevel(head + 1, last, additive);
        if (op < 0) {
            kind = termKind(head, tail);
            break;
        }
        leftOperands.emplace_back(kindOf(first, op), tokens_[op].isSymbol("-"));
        first = op + 1;
    }
    // Left to right, as Oracle reads them.
    if (leftOperands.empty()) return kind;
    ColumnKind result = leftOperands.front().first;
    for (size_t i = 0; i < leftOperands.size(); ++i)
        result = arithmeticKind(result, leftOperands[i].second,
                                i + 1 < leftOperands.size() ? leftOperands[i + 1].first : kind);
    return result;
}

bool ExpressionTypes::roundsADate(int name) const {
    const int open = nextSignificant(tokens_, name + 1);
    const int close = partnerOf(open);
    if (close < 0 || !tokens_[open].isSymbol("(")) return false;
    const int comma = firstTopLevel(open + 1, close, [](const Token& c) { return c.isSymbol(","); });
    const ColumnKind first = kindOf(open + 1, comma >= 0 ? comma : close);
    if (first == ColumnKind::Date) return true;
    if (first != ColumnKind::Unknown && first != ColumnKind::Text) return false;
    const int unit = comma >= 0 ? nextSignificant(tokens_, comma + 1) : -1;
    return unit >= 0 && unit < close && tokens_[unit].kind == TokenKind::String &&
           nextSignificant(tokens_, unit + 1) >= close;
}

ColumnKind ExpressionTypes::caseKind(int head, int tail) const {
    // Oracle asks every branch for one type: the first a branch shows is the CASE's.
    int branch = -1;  // the first token of the branch being read
    for (int i = head + 1; i <= tail; ++i) {
        const Token& t = tokens_[i];
        if (t.isWord("CASE") || t.isSymbol("(")) {
            i = std::max(i, partnerOf(i));
            continue;
        }
        const bool ends = t.isWord("WHEN") || t.isWord("ELSE") || t.isWord("END");
        if (ends && branch >= 0) {
            if (const ColumnKind kind = kindOf(branch, i); kind != ColumnKind::Unknown) return kind;
            branch = -1;
        }
        if (t.isWord("THEN") || t.isWord("ELSE")) branch = i + 1;
    }
    return ColumnKind::Unknown;
}

bool ExpressionTypes::isProduct(int head, int tail) const {
    // Only operands and * or / at the top: a CASE or a condition holding a product is none.
    bool product = false;
    for (int i = head; i <= tail; ++i) {
        const Token& t = tokens_[i];
        if (t.isSymbol("(")) {
            i = std::max(i, partnerOf(i));
            continue;
        }
        if (t.isSymbol("*") || t.isSymbol("/")) {
            product = true;
            continue;
        }
        const bool operand = t.isTrivia() || t.isSymbol(".") || t.kind == TokenKind::Number ||
                             t.kind == TokenKind::Bind || t.kind == TokenKind::String ||
                             t.kind == TokenKind::QuotedName ||
                             (t.kind == TokenKind::Word && !isReservedWord(t));
        if (!operand) return false;
    }
    return product;
}

bool ExpressionTypes::roundsANumber(int name) const {
    const int open = nextSignificant(tokens_, name + 1);
    const int close = partnerOf(open);
    if (close < 0 || !tokens_[open].isSymbol("(")) return false;
    const int comma = firstTopLevel(open + 1, close, [](const Token& c) { return c.isSymbol(","); });
    const ColumnKind first = kindOf(open + 1, comma >= 0 ? comma : close);
    return first == ColumnKind::Integer || first == ColumnKind::Float;
}

ColumnKind ExpressionTypes::termKind(int head, int tail) const {
    const Token& t = tokens_[head];
    const int second = head < tail ? nextSignificant(tokens_, head + 1) : -1;
    if (second < 0) {
        if (t.kind == TokenKind::Number) return ColumnKind::Float;
        return isNamePart(t) ? columnKind(head, QString(), nameOf(t)) : ColumnKind::Unknown;
    }
    // * and / take only numbers, and so give one; so does a sign before a number.
    if (isProduct(head, tail)) return ColumnKind::Float;
    if (t.isSymbol("-") || t.isSymbol("+")) {
        const ColumnKind signed_ = kindOf(second, tail + 1);
        return signed_ == ColumnKind::Integer || signed_ == ColumnKind::Float ? ColumnKind::Float
                                                                              : ColumnKind::Unknown;
    }
    if (t.isWord("CASE") && partnerOf(head) == tail) return caseKind(head, tail);
    // qualifier.column
    const int third = second < tail ? nextSignificant(tokens_, second + 1) : -1;
    if (third == tail && isNamePart(t) && tokens_[second].isSymbol(".") && isNamePart(tokens_[third]))
        return columnKind(head, nameOf(t), nameOf(tokens_[third]));
    // function call
    if (t.kind != TokenKind::Word || !tokens_[second].isSymbol("(") || partnerOf(second) != tail)
        return ColumnKind::Unknown;
    static const QStringList kDateFunctions = {
        QStringLiteral("SYSDATE"),          QStringLiteral("TO_DATE"),
        QStringLiteral("ORA_BIND_DATE"),    QStringLiteral("ORA_TO_DATE_NUMBER"),
        QStringLiteral("ORA_TRUNC_DATE"),   QStringLiteral("ORA_ROUND_DATE"),
        QStringLiteral("ORA_DATE_IN_RANGE")};
    // Oracle's functions that give a NUMBER whatever they are given.
    static const QStringList kNumberFunctions = {QStringLiteral("ABS"),
                                                 QStringLiteral("TO_NUMBER"),
                                                 QStringLiteral("LENGTH"),
                                                 QStringLiteral("MOD"),
                                                 QStringLiteral("SIGN"),
                                                 QStringLiteral("CEIL"),
                                                 QStringLiteral("FLOOR"),
                                                 QStringLiteral("POWER"),
                                                 QStringLiteral("SQRT"),
                                                 QStringLiteral("INSTR"),
                                                 QStringLiteral("COUNT"),
                                                 QStringLiteral("SUM"),
                                                 QStringLiteral("AVG"),
                                                 QStringLiteral("ORA_TRUNC_NUMBER"),
                                                 QStringLiteral("ORA_ROUND_NUMBER")};
    const QString f = t.name();
    if (kDateFunctions.contains(f)) return ColumnKind::Date;
    if (kNumberFunctions.contains(f)) return ColumnKind::Float;
    if (f == QLatin1String("TRUNC") || f == QLatin1String("ROUND")) {
        if (roundsADate(head)) return ColumnKind::Date;
        return roundsANumber(head) ? ColumnKind::Float : ColumnKind::Unknown;
    }
    // These give the type of what they choose from: NVL its first argument's, DECODE its first
    // result's.
    const int argument = f == QLatin1String("NVL") || f == QLatin1String("MIN") || f == QLatin1String("MAX")
                             ? 0
                         : f == QLatin1String("DECODE") ? 2
                                                        : -1;
    if (argument < 0) return ColumnKind::Unknown;
    const auto arguments = splitTopLevel(tokens_, second + 1, tail, ",");
    return argument < int(arguments.size()) ? kindOf(arguments[argument].first, arguments[argument].second)
                                            : ColumnKind::Unknown;
}

}  // namespace zeldu::oracle
