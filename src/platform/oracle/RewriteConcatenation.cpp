#include <map>

#include "platform/oracle/Dialect.h"
#include "platform/oracle/ExpressionTypes.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// Tokens that end an operand of || (Oracle gives || the precedence of + and -, so arithmetic stays
// inside the operand, while comparisons, logic and clause words end it).
bool endsOperand(const Token& t) {
    if (t.kind == TokenKind::Symbol) {
        static const char* const stops[] = {",",  "(",  ")",  ";",  "=",  "<", ">",
                                            "<=", ">=", "<>", "!=", "^=", "||"};
        for (const char* s : stops)
            if (t.text == QLatin1String(s)) return true;
        return false;
    }
    if (t.kind != TokenKind::Word) return false;
    if (t.isWord("NULL") || t.isWord("CASE") || t.isWord("END")) return false;
    return isReservedWord(t);
}

bool isPrimaryToken(const Token& t) {
    return t.kind == TokenKind::Word || t.kind == TokenKind::QuotedName || t.kind == TokenKind::String ||
           t.kind == TokenKind::Number || t.kind == TokenKind::Bind;
}

int matchingCase(const Tokens& tokens, int end) {
    int depth = 0;
    for (int i = end; i >= 0; --i) {
        if (tokens[i].isWord("END")) ++depth;
        if (tokens[i].isWord("CASE") && --depth == 0) return i;
    }
    return -1;
}

// First token of the operand that ends just before index op.
int operandStart(const Tokens& tokens, int op) {
    int start = op;
    for (int i = previousSignificant(tokens, op - 1); i >= 0; i = previousSignificant(tokens, i - 1)) {
        const Token& t = tokens[i];
        if (t.isSymbol(")")) {
            i = matchingOpenParen(tokens, i);
            if (i < 0) break;
            start = i;
            continue;
        }
        if (t.isWord("END")) {
            i = matchingCase(tokens, i);
            if (i < 0) break;
            start = i;
            continue;
        }
        if (endsOperand(t)) break;
        start = i;
    }
    return start;
}

// One past the last token of the operand that starts after index op.
int operandEnd(const Tokens& tokens, int op) {
    int end = op + 1;
    bool expectOperand = true;
    for (int i = nextSignificant(tokens, op + 1); i < int(tokens.size());
         i = nextSignificant(tokens, i + 1)) {
        const Token& t = tokens[i];
        if (t.isSymbol("(")) {
            i = matchingParen(tokens, i);
            if (i < 0) break;
            end = i + 1;
            expectOperand = false;
            continue;
        }
        if (t.isWord("CASE")) {
            if (!expectOperand) break;
            i = matchingCaseEnd(tokens, i);
            if (i < 0) break;
            end = i + 1;
            expectOperand = false;
            continue;
        }
        if (endsOperand(t) || t.isWord("END")) break;
        if (t.isSymbol(".")) {
            expectOperand = true;
            end = i + 1;
            continue;
        }
        if (isPrimaryToken(t)) {
            if (!expectOperand) break;  // an alias after the operand
            expectOperand = false;
            end = i + 1;
            continue;
        }
        // + - * / and other operators keep the operand going.
        expectOperand = true;
        end = i + 1;
    }
    return end;
}

// One chain a || b || ...: where it starts and ends and its operands' ranges.
struct Chain {
    int start = 0, end = 0;
    std::vector<std::pair<int, int>> operands;
};

// Every chain of the statement. A chain inside an operand of another (in parentheses or a CASE) is
// a chain of its own, so chains nest or stand apart, never overlap.
std::vector<Chain> findChains(const Tokens& tokens) {
    std::vector<Chain> chains;
    std::vector<bool> taken(tokens.size(), false);
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (!tokens[i].isSymbol("||") || taken[i]) continue;
        Chain chain;
        chain.start = operandStart(tokens, i);
        chain.operands.emplace_back(chain.start, i);
        for (int op = i;;) {
            taken[op] = true;
            chain.end = operandEnd(tokens, op);
            chain.operands.emplace_back(op + 1, chain.end);
            op = nextSignificant(tokens, chain.end);
            if (op >= int(tokens.size()) || !tokens[op].isSymbol("||")) break;
        }
        chains.push_back(std::move(chain));
    }
    return chains;
}

class ChainWriter {
  public:
    ChainWriter(const Tokens& tokens, const std::vector<Chain>& chains, const ExpressionTypes& types)
        : tokens_(tokens), types_(types) {
        for (const Chain& chain : chains) chainAt_.emplace(chain.start, &chain);
    }

    const Chain* chainAt(int token) const {
        const auto found = chainAt_.find(token);
        return found == chainAt_.end() ? nullptr : found->second;
    }

    // ora_concat(...) of a chain, with the chains inside its operands written the same way.
    QString text(const Chain& chain) const {
        QStringList operands;
        for (auto [first, last] : chain.operands) {
            const QString operand = text(first, last).trimmed();
            if (operand.isEmpty())
                unsupported(QStringLiteral("operador || sem operando"),
                            textOf(tokens_, chain.start, chain.end));
            // A date operand reads as text in the session's date format, as Oracle converts it.
            operands << (types_.kindOf(first, last) == ColumnKind::Date
                             ? QStringLiteral("ora_to_char_date(%1)").arg(operand)
                             : operand);
        }
        return call(operands);
    }

  private:
    // SQLite refuses a function call of more than 127 arguments, while Oracle takes a chain of any
    // length: a long chain concatenates groups of operands, each group one call, and then the groups.
    static QString call(const QStringList& operands) {
        constexpr qsizetype kArgumentosPorChamada = 100;
        if (operands.size() <= kArgumentosPorChamada)
            return QStringLiteral("ora_concat(%1)").arg(operands.join(QStringLiteral(", ")));
        QStringList grupos;
        for (qsizetype i = 0; i < operands.size(); i += kArgumentosPorChamada)
            grupos << call(operands.mid(i, kArgumentosPorChamada));
        return call(grupos);
    }

    QString text(int first, int last) const {
        QString out;
        for (int i = first; i < last; ++i) {
            const Chain* chain = chainAt(i);
            if (chain && chain->end <= last) {
                out += text(*chain);
                i = chain->end - 1;
            } else {
                out += tokens_[i].text;
            }
        }
        return out;
    }

    const Tokens& tokens_;
    const ExpressionTypes& types_;
    std::map<int, const Chain*> chainAt_;
};

}  // namespace

void rewriteConcatenation(RewriteContext& ctx) {
    // Every chain is found and typed on the statement as it stands, then the statement is rebuilt
    // once: editing and retyping it per chain made a long select list cost its length squared.
    const std::vector<Chain> chains = findChains(ctx.tokens);
    if (chains.empty()) return;
    const ExpressionTypes types(ctx.tokens, ctx.catalog);
    const ChainWriter writer(ctx.tokens, chains, types);
    Tokens rewritten;
    rewritten.reserve(ctx.tokens.size());
    for (int i = 0; i < int(ctx.tokens.size()); ++i) {
        const Chain* chain = writer.chainAt(i);
        if (!chain) {
            rewritten.push_back(ctx.tokens[i]);
            continue;
        }
        const Tokens replacement = tokenize(writer.text(*chain));
        rewritten.insert(rewritten.end(), replacement.begin(), replacement.end());
        i = chain->end - 1;
    }
    ctx.tokens = std::move(rewritten);
}

}  // namespace zeldu::oracle
