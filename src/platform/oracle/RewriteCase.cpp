/*
 * Upper-cases words and bind names in place; quoted names and text literals stay untouched.
 */
#include "platform/oracle/RewritePasses.h"

namespace zeldu::oracle {

void rewriteCase(RewriteContext& ctx) {
    for (Token& t : ctx.tokens) {
        if (t.kind == TokenKind::Word || t.kind == TokenKind::Bind) t.text = t.text.toUpper();
    }
}

}  // namespace zeldu::oracle
