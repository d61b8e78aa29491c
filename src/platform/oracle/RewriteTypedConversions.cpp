#include <optional>
#include <vector>

#include "platform/oracle/ExpressionTypes.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

bool isComparison(const Token& t) {
    if (t.kind != TokenKind::Symbol) return false;
    for (const char* op : {"=", "<>", "!=", "^=", "<", ">", "<=", ">="})
        if (t.text == QLatin1String(op)) return true;
    return false;
}

// A column reference "Q.C" or "C" ending at end (inclusive); returns its first index or -1.
int columnRefEndingAt(const Tokens& tokens, int end) {
    if (end < 0 || !isNamePart(tokens[end]) || isReservedWord(tokens[end])) return -1;
    const int dot = previousSignificant(tokens, end - 1);
    if (dot >= 0 && tokens[dot].isSymbol(".")) {
        const int q = previousSignificant(tokens, dot - 1);
        return q >= 0 && isNamePart(tokens[q]) ? q : -1;
    }
    return end;
}

// An operand ending at end (inclusive) whose type the analysis may know: a column, a call
// "F(...)" or a parenthesized expression; returns its first index or -1.
int operandEndingAt(const Tokens& tokens, int end) {
    if (end < 0 || !tokens[end].isSymbol(")")) return columnRefEndingAt(tokens, end);
    const int open = matchingOpenParen(tokens, end);
    if (open < 0) return -1;
    const int name = previousSignificant(tokens, open - 1);
    const int call = name < 0 ? -1 : columnRefEndingAt(tokens, name);
    return call >= 0 ? call : open;
}

// A column reference starting at start; returns one past its end or -1.
int columnRefStartingAt(const Tokens& tokens, int start) {
    if (start >= int(tokens.size()) || !isNamePart(tokens[start]) || isReservedWord(tokens[start])) return -1;
    const int dot = nextSignificant(tokens, start + 1);
    if (dot < int(tokens.size()) && tokens[dot].isSymbol("(")) return -1;  // a call
    if (dot < int(tokens.size()) && tokens[dot].isSymbol(".")) {
        const int c = nextSignificant(tokens, dot + 1);
        return c < int(tokens.size()) && isNamePart(tokens[c]) ? c + 1 : -1;
    }
    return start + 1;
}

// A call "F(...)" or a parenthesized expression starting at start; returns one past its end or -1.
int operandStartingAt(const Tokens& tokens, int start) {
    if (start >= int(tokens.size())) return -1;
    int open = start;
    if (!tokens[start].isSymbol("(")) {
        if (!isNamePart(tokens[start]) || isReservedWord(tokens[start])) return -1;
        open = nextSignificant(tokens, start + 1);
        if (open >= int(tokens.size()) || !tokens[open].isSymbol("(")) return -1;
    }
    const int close = matchingParen(tokens, open);
    return close < 0 ? -1 : close + 1;
}

// For every token, the "(" whose parentheses hold it and how many commas of that level come before
// it there: a bind's place in its list or row whatever the items before it are ("-1", "NVL(x, 1)").
// Measured in one pass from the start of the text, as an IN list may hold thousands of binds (the
// pass edits the tokens only after every bind has been looked at).
class Nesting {
  public:
    explicit Nesting(const Tokens& tokens) {
        std::vector<std::pair<int, int>> open;  // "(" and the commas seen at its level
        open_.reserve(tokens.size());
        item_.reserve(tokens.size());
        for (int i = 0; i < int(tokens.size()); ++i) {
            const Token& t = tokens[i];
            if (t.isSymbol(")") && !open.empty()) open.pop_back();
            open_.push_back(open.empty() ? -1 : open.back().first);
            item_.push_back(open.empty() ? 0 : open.back().second);
            if (t.isSymbol(",") && !open.empty()) ++open.back().second;
            if (t.isSymbol("(")) open.push_back({i, 0});
        }
    }
    int openOf(int i) const { return open_[i]; }
    int itemOf(int i) const { return item_[i]; }

  private:
    std::vector<int> open_;
    std::vector<int> item_;
};

// The row values a bind may stand in: "(c1, c2) [NOT] IN ((v1, :b), (v3, :d))" and "(c1, c2) op
// (v1, :b)".
class RowValues {
  public:
    RowValues(const Tokens& tokens, const Nesting& nesting) : tokens_(tokens), nesting_(nesting) {}

    // The column at the bind's place in the row on the left, for a bind whose row opens at the "("
    // at open; {-1, -1} when that is no row value.
    std::pair<int, int> columnAt(int open, int bind) const {
        const int position = nesting_.itemOf(bind);
        int op = previousSignificant(tokens_, open - 1);
        if (op >= 0 && !isComparison(tokens_[op])) {
            const int list = nesting_.openOf(open);
            op = list < 0 || !startsItem(open) ? -1 : previousSignificant(tokens_, list - 1);
            if (op < 0 || !tokens_[op].isWord("IN")) return {-1, -1};
            const int maybeNot = previousSignificant(tokens_, op - 1);
            if (maybeNot >= 0 && tokens_[maybeNot].isWord("NOT")) op = maybeNot;
        }
        const int close = op < 0 ? -1 : previousSignificant(tokens_, op - 1);
        if (close < 0 || !tokens_[close].isSymbol(")")) return {-1, -1};
        const auto columns = splitTopLevel(tokens_, matchingOpenParen(tokens_, close) + 1, close, ",");
        if (position >= int(columns.size())) return {-1, -1};
        const int start = nextSignificant(tokens_, columns[position].first);
        const int end = columnRefStartingAt(tokens_, start);
        if (end < 0 || nextSignificant(tokens_, end) < columns[position].second) return {-1, -1};
        return {start, end};
    }

    // Token i starts an item of the parentheses that hold it.
    bool startsItem(int i) const {
        const int before = previousSignificant(tokens_, i - 1);
        return before >= 0 && (tokens_[before].isSymbol("(") || tokens_[before].isSymbol(","));
    }

  private:
    const Tokens& tokens_;
    const Nesting& nesting_;
};

// The column whose type a bind at index b takes: "col op :b", ":b op col", "col [NOT] BETWEEN :a AND
// :b", "col [NOT] IN (:a, :b)", and the column at its place of a row value. Returns the column's range
// or {-1,-1}. With calls, the other side may also be a call or a parenthesized expression.
std::pair<int, int> columnForBind(const Tokens& tokens, int b, const Nesting& nesting, const RowValues& rows,
                                  bool calls = false) {
    const int prev = previousSignificant(tokens, b - 1);
    const int next = nextSignificant(tokens, b + 1);
    // "'' || D = :b": the operand is the whole concatenation, a text.
    auto concatenated = [&](int at) {
        return at >= 0 && at < int(tokens.size()) && tokens[at].isSymbol("||");
    };
    auto before = [&](int op) {
        const int maybeNot = previousSignificant(tokens, op - 1);
        if (tokens[op].isWord("BETWEEN") && maybeNot >= 0 && tokens[maybeNot].isWord("NOT")) op = maybeNot;
        const int end = previousSignificant(tokens, op - 1);
        const int start = calls ? operandEndingAt(tokens, end) : columnRefEndingAt(tokens, end);
        if (start < 0 || concatenated(previousSignificant(tokens, start - 1))) return std::pair{-1, -1};
        return std::pair{start, end + 1};
    };
    if (prev >= 0 && isComparison(tokens[prev])) return before(prev);
    if (next < int(tokens.size()) && isComparison(tokens[next])) {
        const int start = nextSignificant(tokens, next + 1);
        int end = columnRefStartingAt(tokens, start);
        if (end < 0 && calls) end = operandStartingAt(tokens, start);
        if (end < 0 || concatenated(nextSignificant(tokens, end))) return std::pair{-1, -1};
        return std::pair{start, end};
    }
    if (prev >= 0 && tokens[prev].isWord("BETWEEN")) return before(prev);
    if (prev >= 0 && tokens[prev].isWord("AND")) {
        const int low = previousSignificant(tokens, prev - 1);
        const int between = previousSignificant(tokens, low - 1);
        if (between >= 0 && (tokens[low].kind == TokenKind::Bind || tokens[low].kind == TokenKind::String) &&
            tokens[between].isWord("BETWEEN"))
            return before(between);
    }
    // An item of "IN ( ..., :b, ... )" or of a row value.
    const int open = nesting.openOf(b);
    if (open < 0 || !rows.startsItem(b)) return {-1, -1};
    const int in = previousSignificant(tokens, open - 1);
    if (in >= 0 && tokens[in].isWord("IN")) {
        int op = in;
        const int maybeNot = previousSignificant(tokens, in - 1);
        if (maybeNot >= 0 && tokens[maybeNot].isWord("NOT")) op = maybeNot;
        return before(op);
    }
    return rows.columnAt(open, b);
}

// INSERT INTO t (c1, c2) VALUES (e1, :b) or SELECT e1, :b: the column each bind alone fills.
std::map<int, std::pair<int, int>> insertTargets(const Tokens& tokens, const ExpressionTypes& types) {
    std::map<int, std::pair<int, int>> out;
    const int first = nextSignificant(tokens, 0);
    if (first >= int(tokens.size()) || !tokens[first].isWord("INSERT")) return out;
    for (const WrittenValue& value : writtenValues(tokens, types)) {
        const int e = nextSignificant(tokens, value.first);
        if (value.columnFirst >= 0 && e < value.last && tokens[e].kind == TokenKind::Bind &&
            nextSignificant(tokens, e + 1) >= value.last) {
            const int c = nextSignificant(tokens, value.columnFirst);
            out[e] = {c, c + 1};
        }
    }
    return out;
}

// "col op :b" where the column's type is not known here (a column of a UNION or of a computed
// inline view has none in SQLite): compare as Oracle does, converting the text side to a number
// when the other side holds one.
std::optional<TokenEdit> compareByValue(const Tokens& tokens, int bind, std::pair<int, int> column) {
    const int prev = previousSignificant(tokens, bind - 1);
    const int next = nextSignificant(tokens, bind + 1);
    if (prev >= 0 && isComparison(tokens[prev]) && prev > column.first)
        return TokenEdit{
            column.first, bind,
            QStringLiteral("ora_compare(%1, %2) %3 0")
                .arg(textOf(tokens, column.first, column.second), tokens[bind].text, tokens[prev].text)};
    if (next < int(tokens.size()) && isComparison(tokens[next]) && column.first > bind)
        return TokenEdit{
            bind, column.second - 1,
            QStringLiteral("ora_compare(%1, %2) %3 0")
                .arg(tokens[bind].text, textOf(tokens, column.first, column.second), tokens[next].text)};
    return std::nullopt;
}

// The literal is the value a SET item assigns ("SET D = '07/03/2025'", ", D = '...'"), not a text
// compared within one ("SET N = CASE WHEN D = '07/03/2025' ...").
bool assignsSetItem(const Tokens& tokens, int literal, std::pair<int, int> setList, const Nesting& nesting) {
    if (literal <= setList.first || literal >= setList.second) return false;
    const int equals = previousSignificant(tokens, literal - 1);
    if (equals < 0 || !tokens[equals].isSymbol("=")) return false;
    const int column = columnRefEndingAt(tokens, previousSignificant(tokens, equals - 1));
    const int before = column < 0 ? -1 : previousSignificant(tokens, column - 1);
    return before == setList.first || (before >= 0 && tokens[before].isSymbol(",") &&
                                       nesting.openOf(before) == nesting.openOf(setList.first));
}

// A text written as a whole operand compared with a DATE column ("D = '07/03/2025'", "D IN
// ('07/03/2025')", "D BETWEEN '01/03/2025' AND ..."): Oracle reads it as a date in the session's
// format, as it does a text bind; compared as written, a text never equals the engine's day number.
std::optional<TokenEdit> dateLiteralCompared(const Tokens& tokens, int literal, const ExpressionTypes& types,
                                             const Nesting& nesting, const RowValues& rows,
                                             std::pair<int, int> setList) {
    if (assignsSetItem(tokens, literal, setList, nesting)) return std::nullopt;  // written, not compared
    const int prev = previousSignificant(tokens, literal - 1);
    const int next = nextSignificant(tokens, literal + 1);
    if ((prev >= 0 && tokens[prev].isSymbol("||")) ||
        (next < int(tokens.size()) && tokens[next].isSymbol("||")))
        return std::nullopt;
    const auto target = columnForBind(tokens, literal, nesting, rows, true);
    if (target.first < 0 || types.kindOf(target.first, target.second) != ColumnKind::Date)
        return std::nullopt;
    return TokenEdit{literal, literal, QStringLiteral("ora_bind_date(%1)").arg(tokens[literal].text)};
}

// A bind alone, whose type is known only by the value bound.
bool isBareBind(const Tokens& tokens, int first, int last) {
    const int head = nextSignificant(tokens, first);
    return head < last && tokens[head].kind == TokenKind::Bind && nextSignificant(tokens, head + 1) >= last;
}

// TO_CHAR, TO_DATE or TO_NUMBER at i, of an argument whose type the adapter knows: the function that
// reads it as that type, or nullptr. The engine holds a DATE as a number, so only the analysis can
// tell TO_CHAR(date, 'DD') from TO_CHAR(number, 'DD') (a day; ORA-01481), TO_DATE(20250307,
// 'YYYYMMDD') (its digits read as a date) from TO_DATE(date, model), and TO_NUMBER(date) (its text
// read as a number) from TO_NUMBER(number). A bind's value tells it when it runs.
const char* typedConversion(const Tokens& tokens, int i, const ExpressionTypes& types) {
    const int open = nextSignificant(tokens, i + 1);
    if (open >= int(tokens.size()) || !tokens[open].isSymbol("(")) return nullptr;
    const int close = matchingParen(tokens, open);
    if (close < 0) return nullptr;
    const auto arguments = splitTopLevel(tokens, open + 1, close, ",");
    if (arguments.empty() || arguments.size() > 3) return nullptr;
    const auto [first, last] = arguments[0];
    const bool date = tokens[i].isWord("TO_DATE");
    const bool toNumber = tokens[i].isWord("TO_NUMBER");
    if (isBareBind(tokens, first, last)) {
        if (toNumber) return nullptr;
        return date ? "ora_to_date_bind" : "ora_to_char_bind";
    }
    const ColumnKind kind = types.kindOf(first, last);
    const bool number = kind == ColumnKind::Integer || kind == ColumnKind::Float;
    if (toNumber) return kind == ColumnKind::Date ? "ora_to_number_date" : nullptr;
    if (date) return number ? "ora_to_date_number" : nullptr;
    // A date's format model is read as one whatever it holds ('D' is a day, not a decimal point).
    if (kind == ColumnKind::Date) return "ora_to_char_date";
    return number ? "ora_to_char_number" : nullptr;
}

// TRUNC or ROUND at i: the form for the type the adapter knows its first argument has, or nullptr.
// Only for the numbers of arguments that form takes, so an error names the function as written.
// A bind alone, with a unit that does not tell the form either, takes the form of the kind of its
// value when the statement runs: boundKinds gets the edit that gives that kind as a last argument,
// "?" before the bind (see placeBinds).
const char* typedRounding(const Tokens& tokens, int i, const ExpressionTypes& types,
                          std::vector<TokenEdit>& boundKinds) {
    const int open = nextSignificant(tokens, i + 1);
    if (open >= int(tokens.size()) || !tokens[open].isSymbol("(")) return nullptr;
    const int close = matchingParen(tokens, open);
    if (close < 0) return nullptr;
    const auto arguments = splitTopLevel(tokens, open + 1, close, ",");
    const size_t count = arguments.size();
    const bool trunc = tokens[i].isWord("TRUNC");
    if (count <= 2 && types.roundsADate(i)) return trunc ? "ora_trunc_date" : "ora_round_date";
    // A NUMBER's places are a number: 'MM' is ORA-01722, as no DATE can be meant.
    if (count == 2 && types.roundsANumber(i)) return trunc ? "ora_trunc_number" : "ora_round_number";
    if (count != 2 || !isBareBind(tokens, arguments[0].first, arguments[0].second)) return nullptr;
    const Token& bind = tokens[nextSignificant(tokens, arguments[0].first)];
    boundKinds.push_back({close, close, QStringLiteral(", ?%1)").arg(bind.text)});
    return trunc ? "ora_trunc_bound" : "ora_round_bound";
}

// The bind the result column [first, last) shows: ":B" or TRUNC or ROUND of it (a date bound is a
// DATE cut to a unit), with or without an alias; empty for any other column.
QString shownBind(const Tokens& tokens, int first, int last) {
    int bind = nextSignificant(tokens, first);
    int end = bind;  // the value's last token
    if (bind < last && (tokens[bind].isWord("TRUNC") || tokens[bind].isWord("ROUND"))) {
        const int open = nextSignificant(tokens, bind + 1);
        if (open >= last || !tokens[open].isSymbol("(") || (end = matchingParen(tokens, open)) < 0) return {};
        bind = nextSignificant(tokens, open + 1);
        if (bind >= end) return {};
        const int after = nextSignificant(tokens, bind + 1);
        if (after != end && !tokens[after].isSymbol(",")) return {};
    }
    if (bind >= last || tokens[bind].kind != TokenKind::Bind) return {};
    const int next = nextSignificant(tokens, end + 1);
    const bool alone = next >= last || isNamePart(tokens[next]) || tokens[next].isWord("AS");
    return alone ? tokens[bind].name().toUpper() : QString();
}

void hintResultColumns(const Tokens& tokens, const ExpressionTypes& types, Translation& out) {
    const auto& blocks = types.blocks();
    if (blocks.empty() || nextSignificant(tokens, 0) != blocks.front().select) return;
    const auto columns = types.outputColumns(0);
    if (!columns) return;
    for (const auto& column : *columns)
        out.columnHints.push_back(column.kind == ColumnKind::Date ? ColumnKind::Date : ColumnKind::Unknown);
    // A bind shown as a column takes the kind of its value when the statement runs.
    const QueryBlock& top = blocks.front();
    for (auto [a, b] : splitTopLevel(tokens, top.listStart(tokens), top.from >= 0 ? top.from : top.end, ","))
        out.columnBinds << shownBind(tokens, a, b);
    if (out.columnBinds.size() != qsizetype(columns->size()))
        out.columnBinds.clear();  // "*" moved the positions
}

}  // namespace

void rewriteTypedConversions(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    const auto setList = updateSetList(tokens);
    const ExpressionTypes types(tokens, ctx.catalog);
    hintResultColumns(tokens, types, ctx.out);
    const auto inserts = insertTargets(tokens, types);
    const Nesting nesting(tokens);
    const RowValues rows(tokens, nesting);
    // Every bind is looked at on the text as written, from the end backwards, and the changes are
    // made at the end in one pass: an IN list of thousands of binds over a column changes each one.
    std::vector<TokenEdit> edits;       // from the last position to the first, none overlapping
    std::vector<TokenEdit> boundKinds;  // the ")" of calls whose bind's kind chooses their form
    for (int i = int(tokens.size()) - 1; i >= 0; --i) {
        const Token& t = tokens[i];
        // The name keeps its place and kind, so the tokens still to be looked at do not move.
        if (t.isWord("TO_CHAR") || t.isWord("TO_DATE") || t.isWord("TO_NUMBER")) {
            if (const char* typed = typedConversion(tokens, i, types)) tokens[i].text = QLatin1String(typed);
            continue;
        }
        if (t.isWord("TRUNC") || t.isWord("ROUND")) {
            if (const char* typed = typedRounding(tokens, i, types, boundKinds))
                tokens[i].text = QLatin1String(typed);
            continue;
        }
        if (t.kind == TokenKind::String) {
            if (const auto edit = dateLiteralCompared(tokens, i, types, nesting, rows, setList))
                if (edits.empty() || edit->last < edits.back().first) edits.push_back(*edit);
            continue;
        }
        if (t.kind != TokenKind::Bind) continue;
        auto target = inserts.count(i) ? inserts.at(i) : columnForBind(tokens, i, nesting, rows);
        if (target.first < 0) continue;
        const ColumnKind kind = types.kindOf(target.first, target.second);
        const bool assigned = i > setList.first && i < setList.second;
        std::optional<TokenEdit> edit;
        if (kind == ColumnKind::Unknown && !inserts.count(i) && !assigned)
            edit = compareByValue(tokens, i, target);
        else if (kind == ColumnKind::Date)
            edit = TokenEdit{i, i, QStringLiteral("ora_bind_date(%1)").arg(t.text)};
        else if (kind == ColumnKind::Integer || kind == ColumnKind::Float)
            edit = TokenEdit{i, i, QStringLiteral("ora_bind_number(%1)").arg(t.text)};
        // Comparisons never share a token in SQL Oracle takes ("a = :x = b" is not one of them).
        if (edit && (edits.empty() || edit->last < edits.back().first)) edits.push_back(std::move(*edit));
    }
    // A call's ")" lies in no comparison that the edits replace (their ranges end at a bind).
    edits.insert(edits.end(), boundKinds.begin(), boundKinds.end());
    replaceRanges(tokens, std::move(edits));
}

}  // namespace zeldu::oracle
