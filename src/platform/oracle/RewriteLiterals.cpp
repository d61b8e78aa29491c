#include "platform/oracle/RewritePasses.h"
#include "platform/oracle/SqlScan.h"

namespace zeldu::oracle {

void rewriteLiterals(RewriteContext& ctx) {
    Tokens& tokens = ctx.tokens;
    for (int i = 0; i < int(tokens.size()); ++i) {
        Token& t = tokens[i];
        if (t.kind == TokenKind::String && t.text == QLatin1String("''")) {
            // Oracle does not tell an empty text from NULL.
            t = Token{TokenKind::Word, QStringLiteral("NULL")};
        } else if (t.isSymbol("/")) {
            // Oracle divides numbers exactly; SQLite truncates integer by integer.
            i += insertText(tokens, i, QStringLiteral("* 1.0 "));
        } else if (t.isWord("MINUS")) {
            const int next = nextSignificant(tokens, i + 1);
            if (next < int(tokens.size()) && (tokens[next].isWord("SELECT") || tokens[next].isSymbol("(")))
                t.text = QStringLiteral("EXCEPT");
        }
    }
}

}  // namespace zeldu::oracle
