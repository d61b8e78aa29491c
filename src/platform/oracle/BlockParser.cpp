#include "platform/oracle/BlockParser.h"

#include "platform/oracle/Dialect.h"

namespace zeldu::oracle {
std::shared_ptr<const Block> parseBlock(const Tokens&, Dialect&) { unsupported(QStringLiteral("bloco BEGIN ... END")); }
}  // namespace zeldu::oracle
