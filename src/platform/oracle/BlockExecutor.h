#pragma once
#include <map>

#include "platform/oracle/BlockParser.h"
#include "platform/oracle/SqliteConnection.h"

namespace zeldu::oracle {
class BlockExecutor {
public:
    explicit BlockExecutor(SqliteConnection& c) : connection_(c) {}
    int run(const Block&, const std::map<QString, Variant>&) { return 0; }

private:
    SqliteConnection& connection_;
};
}  // namespace zeldu::oracle
