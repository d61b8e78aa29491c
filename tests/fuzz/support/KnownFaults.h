#pragma once
// Faults the fuzz targets found that are being fixed apart from them. Each filter keeps a target
// from stopping on the same known fault again and again; delete a filter once its fix is in, and the
// target then checks that case too. (block_runner_fuzz.cpp holds one more, as a catch clause.)
#include <QString>

#include "platform/oracle/SqlTokenizer.h"

namespace zeldu::fuzz {

// The rewrite passes' scans that jump to a matching parenthesis loop forever on a missing one.
inline bool hasUnmatchedParenthesis(const QString& sql) {
    int depth = 0;
    for (const auto& token : oracle::tokenize(sql)) {
        if (token.isSymbol("(")) ++depth;
        if (token.isSymbol(")") && --depth < 0) return true;
    }
    return depth != 0;
}

}  // namespace zeldu::fuzz
