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

}  // namespace

void rewriteConcatenation(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (!tokens[i].isSymbol("||")) continue;
        const int start = operandStart(tokens, i);
        // A date operand reads as text in the session's date format, as Oracle converts it.
        const ExpressionTypes types(tokens, ctx.catalog);
        auto operandText = [&](int first, int last) {
            const QString text = textOf(tokens, first, last);
            return types.kindOf(first, last) == ColumnKind::Date
                       ? QStringLiteral("ora_to_char_date(%1)").arg(text)
                       : text;
        };
        QStringList operands{operandText(start, i)};
        int op = i;
        int end = i + 1;
        while (true) {
            end = operandEnd(tokens, op);
            operands << operandText(op + 1, end);
            const int next = nextSignificant(tokens, end);
            if (next < int(tokens.size()) && tokens[next].isSymbol("||")) {
                op = next;
                continue;
            }
            break;
        }
        for (const QString& operand : operands)
            if (operand.isEmpty())
                unsupported(QStringLiteral("operador || sem operando"), textOf(tokens, start, end));
        replaceRange(tokens, start, end - 1,
                     QStringLiteral("ora_concat(%1)").arg(operands.join(QStringLiteral(", "))));
        i = start;  // the operands may hold further || inside parentheses
    }
}

}  // namespace zeldu::oracle
