#pragma once
#include <memory>

#include "platform/oracle/SqlTokenizer.h"

namespace zeldu::oracle {
class Dialect;
struct Block {};
std::shared_ptr<const Block> parseBlock(const Tokens& tokens, Dialect& dialect);
}  // namespace zeldu::oracle
