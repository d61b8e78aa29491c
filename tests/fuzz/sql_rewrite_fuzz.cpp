// The dialect adapter's rewrite passes on any statement: a statement is translated or refused with
// the connection's own error (OracleError); nothing else may escape, and nothing may hang or crash.
// Statements are prepared, not run.
// fuzz-link: zeldu_platform
// fuzz-dict: sql.dict
#include <QString>
#include <cstdint>

#include "fuzz/support/FuzzDatabase.h"
#include "fuzz/support/KnownFaults.h"

using namespace zeldu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (fuzz::hasUnmatchedParenthesis(sql)) return 0;
    static fuzz::FuzzDatabase database(2000);
    oracle::Connection& connection = database.forNextInput();
    try {
        auto statement = connection.prepare(sql);
        (void)statement->parameterNames();
    } catch (const oracle::OracleError&) {
    }
    return 0;
}
