#include <vector>

#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// What a clause takes at one level of parentheses.
enum class Takes {
    Anything,    // names, FROM's tables, the words of DDL: not looked at
    Value,       // a select list, SET's values, VALUES, ORDER BY, GROUP BY, THEN, ELSE, arguments
    Condition,   // WHERE, HAVING, a join's ON, CHECK, a trigger's WHEN, a searched CASE's WHEN
    Assignment,  // SET's "column =", whose "=" assigns
    Definitions  // the columns of CREATE TABLE or ALTER TABLE ADD, whose DEFAULT is a value
};

// Operators that make a condition, and nothing else in Oracle's SQL.
constexpr const char* kConditionWords[] = {"IS", "LIKE", "IN", "BETWEEN", "EXISTS", "NOT", "AND", "OR"};
constexpr const char* kComparisons[] = {"=", "<>", "!=", "^=", "<", ">", "<=", ">="};

// Words that end a column's DEFAULT among its definitions.
constexpr const char* kConstraintWords[] = {"NOT",    "NULL",       "CONSTRAINT", "CHECK",   "PRIMARY",
                                            "UNIQUE", "REFERENCES", "ENABLE",     "DISABLE", "GENERATED"};

// What each clause's word makes of the rest of its level (ON: a join's condition after FROM only).
struct ClauseWord {
    const char* word;
    Takes takes;
};
constexpr ClauseWord kClauses[] = {
    {"SELECT", Takes::Value},    {"FROM", Takes::Anything},      {"JOIN", Takes::Anything},
    {"WHERE", Takes::Condition}, {"HAVING", Takes::Condition},   {"SET", Takes::Assignment},
    {"VALUES", Takes::Anything}, {"BY", Takes::Value},           {"UNION", Takes::Anything},
    {"MINUS", Takes::Anything},  {"INTERSECT", Takes::Anything}, {"EXCEPT", Takes::Anything},
    {"INTO", Takes::Anything},   {"RETURNING", Takes::Value},    {"USING", Takes::Anything},
    {"FOR", Takes::Anything},    {"UPDATE", Takes::Anything},    {"DELETE", Takes::Anything},
    {"INSERT", Takes::Anything},
};
bool isClauseWord(const Token& t) {
    for (const ClauseWord& clause : kClauses)
        if (t.isWord(clause.word)) return true;
    return false;
}

// Oracle's error where its parser stops at a condition's operator read as part of a value, and at a
// value read where a condition is.
struct Refusal {
    int code;
    const char* text;
};
constexpr Refusal kMissingExpression{936, "expressão ausente"};          // NOT or EXISTS starts a value
constexpr Refusal kMissingKeyword{905, "palavra-chave não encontrada"};  // CASE wants WHEN, ELSE, END
constexpr Refusal kFromNotFound{923, "palavra-chave FROM não localizada onde esperada"};  // "," or FROM
constexpr Refusal kMissingParenthesis{907, "parêntese direito ausente"};                  // "," or ")"
constexpr Refusal kNotProperlyEnded{933, "comando SQL não finalizado corretamente"};      // SET, ORDER BY
constexpr Refusal kInvalidRelationalOperator{920, "operador relacional inválido"};        // a bare value

// Where a condition may be written in parentheses.
constexpr const char* kWordsBeforeCondition[] = {"WHERE", "HAVING", "ON", "WHEN", "AND", "OR", "NOT"};

struct Level {
    Takes takes;
    bool parenthesized = false;
    bool optionalCondition = false;  // parentheses within a condition: a condition or a value
    bool caseLevel = false;          // CASE ... END
    bool searched = false;           // CASE WHEN: its WHEN takes a condition
    bool window = false;             // OVER (...), whose frame is written with BETWEEN and AND
    Takes after = Takes::Anything;   // what a "," gives back to (SET's assignments, definitions)
    bool selectList = false;
    bool inFrom = false;
    bool betweenPending = false;  // the next AND is BETWEEN's
    int conditions = 0;           // AND and OR read between this level's conditions
    int conditionStart = -1;      // the condition being read, when takes is Condition
    bool hasOperator = false;     // ... holds its operator, or is a condition in parentheses
    bool hasOperand = false;      // ... holds a value before its operator
};

class ConditionPlaces {
  public:
    explicit ConditionPlaces(const Tokens& tokens) : tokens_(tokens) {
        for (int i = 0; i < int(tokens.size()); ++i)
            if (!tokens[i].isTrivia()) sig_.push_back(i);
        defines_ = (word(0, "CREATE") && (word(1, "TABLE") || word(3, "TABLE"))) ||
                   (word(0, "ALTER") && word(1, "TABLE"));
    }

    std::optional<MisplacedCondition> find() {
        levels_.push_back(Level{word(0, "ALTER") && defines_ ? Takes::Definitions : Takes::Anything});
        for (int k = 0; k < int(sig_.size()) && !found_; ++k) step(k);
        for (; !found_ && !levels_.empty(); levels_.pop_back()) endCondition(int(sig_.size()));
        return found_;
    }

  private:
    const Token& at(int k) const {
        static const Token none{TokenKind::Space, QString()};
        return k >= 0 && k < int(sig_.size()) ? tokens_[sig_[k]] : none;
    }
    bool word(int k, const char* w) const { return at(k).isWord(w); }
    Level& level() { return levels_.back(); }
    // What is refused is told at its last token, where the statement's other checks have looked at
    // what comes before.
    void report(int first, int last, const Refusal& refusal) {
        if (!found_)
            found_ = MisplacedCondition{sig_[last], refusal.code, QString::fromUtf8(refusal.text),
                                        textOf(tokens_, sig_[first], sig_[last] + 1)};
    }

    // The condition being read ends before token k: one without an operator is a bare value.
    void endCondition(int k) {
        Level& l = level();
        if (l.takes == Takes::Condition && l.conditionStart >= 0 && l.conditionStart < k && !l.hasOperator)
            report(l.conditionStart, k - 1, kInvalidRelationalOperator);
        l.conditionStart = -1;
        l.hasOperator = l.hasOperand = false;
    }
    void take(Takes takes, int k) {
        endCondition(k);
        Level& l = level();
        l.takes = takes;
        l.after = Takes::Anything;
        l.conditions = 0;
        if (takes == Takes::Condition) l.conditionStart = k + 1;
    }

    // Whether token k starts a value: it follows an operator, a clause's word or DEFAULT.
    bool startsValue(int k) const {
        const Token& before = at(k - 1);
        return (before.kind == TokenKind::Symbol && !before.isSymbol(")")) || before.isWord("DEFAULT") ||
               (isReservedWord(before) && !before.isWord("NULL") && !before.isWord("END"));
    }

    const Refusal& refusalAt(int k) {
        if ((at(k).isWord("NOT") || at(k).isWord("EXISTS")) && startsValue(k)) return kMissingExpression;
        // BETWEEN's value ends where its AND is wanted.
        if (level().betweenPending) return kMissingKeyword;
        if (level().caseLevel) return kMissingKeyword;
        if (level().selectList) return kFromNotFound;
        if (level().parenthesized) return kMissingParenthesis;
        return kNotProperlyEnded;
    }

    // The level that the "(" at k opens.
    Level opened(int k) const {
        const Token& before = at(k - 1);
        Level inner{Takes::Value, true};
        if (word(k + 1, "SELECT") || word(k + 1, "WITH")) {
            inner.takes = Takes::Anything;
        } else if (before.isWord("CHECK")) {
            inner.takes = Takes::Condition;
        } else if (levels_.back().takes == Takes::Condition &&
                   (isAnyWord(before, kWordsBeforeCondition) || before.isSymbol("("))) {
            inner.takes = Takes::Condition;
            inner.optionalCondition = true;
        } else if (defines_ &&
                   (before.isWord("ADD") || before.isWord("MODIFY") ||
                    (isNamePart(before) && (at(k - 2).isSymbol(".") || at(k - 2).isWord("TABLE"))))) {
            inner.takes = Takes::Definitions;  // the column list after the table's name, or ADD's
        }
        if (inner.takes == Takes::Condition) inner.conditionStart = k + 1;
        inner.window = before.isWord("OVER");
        return inner;
    }

    void close(int k) {
        if (levels_.size() < 2) return;
        const Level inner = level();
        // Parentheses within a condition hold a condition or, alone, a value ("(A + 1) = 2").
        const bool value = inner.optionalCondition && inner.conditions == 0 && !inner.hasOperator;
        if (!value) endCondition(k);
        levels_.pop_back();
        if (inner.optionalCondition && !value)
            predicateOperator(k);
        else
            level().hasOperand = true;
    }

    bool clauseWord(const Token& t, int k) {
        Level& l = level();
        if (t.isWord("CASE")) {
            Level inner{Takes::Value};
            inner.caseLevel = true;
            inner.searched = word(k + 1, "WHEN");
            levels_.push_back(inner);
            return true;
        }
        if (l.caseLevel) {
            if (t.isWord("WHEN")) take(l.searched ? Takes::Condition : Takes::Value, k);
            if (t.isWord("THEN") || t.isWord("ELSE")) take(Takes::Value, k);
            if (t.isWord("END")) {
                endCondition(k);
                levels_.pop_back();
            }
            if (t.isWord("WHEN") || t.isWord("THEN") || t.isWord("ELSE") || t.isWord("END")) return true;
        }
        if (t.isWord("WHEN")) {  // a trigger's
            take(Takes::Condition, k);
            return true;
        }
        if (l.window && (t.isWord("ROWS") || t.isWord("RANGE"))) {
            take(Takes::Anything, k);
            return true;
        }
        // A hierarchical query's conditions (which the stand-in does not carry).
        if (l.inFrom &&
            ((t.isWord("BY") && word(k - 1, "CONNECT")) || (t.isWord("WITH") && word(k - 1, "START")))) {
            take(Takes::Condition, k);
            return true;
        }
        // A constraint's clauses (ON DELETE SET NULL, GENERATED BY DEFAULT) are no query's.
        if ((l.takes == Takes::Definitions || l.after == Takes::Definitions) &&
            (t.isWord("ON") || isClauseWord(t)))
            return true;
        if (t.isWord("ON")) {
            take(l.inFrom ? Takes::Condition : Takes::Anything, k);
            return true;
        }
        if (t.isWord("DEFAULT") && l.takes == Takes::Definitions) {
            l.takes = Takes::Value;
            l.after = Takes::Definitions;
            return true;
        }
        // A constraint's word ends a DEFAULT's value, but a NOT that starts the value is the value's.
        if (l.after == Takes::Definitions && isAnyWord(t, kConstraintWords) && !startsValue(k)) {
            l.takes = Takes::Definitions;
            return true;
        }
        for (const ClauseWord& clause : kClauses) {
            if (!t.isWord(clause.word)) continue;
            take(clause.takes, k);
            l.selectList = t.isWord("SELECT");
            l.inFrom = t.isWord("FROM") || (l.inFrom && !t.isWord("SELECT"));
            return true;
        }
        return false;
    }

    void step(int k) {
        const Token& t = at(k);
        if (t.isSymbol("(")) return levels_.push_back(opened(k));
        if (t.isSymbol(")")) return close(k);
        if (t.isSymbol(";")) {  // the next statement of a trigger's body
            take(Takes::Anything, k);
            level().selectList = level().inFrom = false;
            return;
        }
        if (t.kind == TokenKind::Word && clauseWord(t, k)) return;
        Level& l = level();
        if (t.isSymbol(",") && l.after != Takes::Anything) {
            l.takes = l.after;
            return;
        }
        if (l.takes == Takes::Assignment && t.isSymbol("=")) {
            l.takes = Takes::Value;
            l.after = Takes::Assignment;
            return;
        }
        const bool conditionOperator =
            isAnySymbol(t, kComparisons) || (t.kind == TokenKind::Word && isAnyWord(t, kConditionWords));
        if (!conditionOperator) {
            l.hasOperand = l.hasOperand || l.takes == Takes::Condition;
            return;
        }
        if (l.takes == Takes::Value) return report(k, k, refusalAt(k));
        if (l.takes != Takes::Condition) return;
        if (t.isWord("AND") && l.betweenPending) {
            l.betweenPending = false;
            return;
        }
        if (t.isWord("AND") || t.isWord("OR")) {
            endCondition(k);
            l.conditionStart = k + 1;
            ++l.conditions;
            return;
        }
        if (t.isWord("NOT")) return negation(k);
        if (t.isWord("EXISTS") && l.hasOperand) return report(k, k, refusalAt(k));
        l.betweenPending = l.betweenPending || t.isWord("BETWEEN");
        predicateOperator(k);
    }

    // The operator of the predicate being read: its operands are values, so a predicate has one
    // ("A = B = 0", "A IS NULL = 0", "(A = 1) = 0" and "A IN (1) = 0" compare a condition).
    void predicateOperator(int k) {
        Level& l = level();
        if (l.hasOperator) return report(k, k, startsValue(k) ? kMissingExpression : refusalAt(k));
        l.hasOperator = true;
    }
    // NOT negates a predicate, before it, or is part of its operator: IS NOT, NOT LIKE, NOT IN, NOT
    // BETWEEN. Anywhere else it starts a value ("1 = NOT 1") or stands between two.
    void negation(int k) {
        Level& l = level();
        if (at(k - 1).isWord("IS")) return;
        if (!l.hasOperator && !l.hasOperand) return;
        if (!l.hasOperator && (word(k + 1, "LIKE") || word(k + 1, "IN") || word(k + 1, "BETWEEN"))) return;
        // What follows such a NOT is told with it ("NOT GLOB", "NOT =").
        if (!l.hasOperator)
            return report(k, k + 1 < int(sig_.size()) ? k + 1 : k, kInvalidRelationalOperator);
        report(k, k, refusalAt(k));
    }

    const Tokens& tokens_;
    std::vector<int> sig_;
    bool defines_ = false;
    std::vector<Level> levels_;
    std::optional<MisplacedCondition> found_;
};

}  // namespace

std::optional<MisplacedCondition> findMisplacedCondition(const Tokens& tokens) {
    return ConditionPlaces(tokens).find();
}

}  // namespace zeldu::oracle
