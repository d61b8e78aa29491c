#include <map>

#include "platform/oracle/Dialect.h"
#include "platform/oracle/ExpressionTypes.h"
#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

namespace {

// One chain a || b || ...: where it starts and ends and its operands' ranges.
struct Chain {
    int start = 0, end = 0;
    std::vector<std::pair<int, int>> operands;
};

// Every chain of the statement. A chain inside an operand of another (in parentheses or a CASE) is
// a chain of its own, so chains nest or stand apart, never overlap.
std::vector<Chain> findChains(const Tokens& tokens) {
    const TokenPairs pairs(tokens);
    std::vector<Chain> chains;
    std::vector<bool> taken(tokens.size(), false);
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (!tokens[i].isSymbol("||") || taken[i]) continue;
        Chain chain;
        chain.start = operandStart(tokens, pairs, i);
        chain.operands.emplace_back(chain.start, i);
        for (int op = i;;) {
            taken[op] = true;
            chain.end = operandEnd(tokens, pairs, op);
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
