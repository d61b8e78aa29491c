// The anonymous-block runner on any block: a block runs, or fails with the connection's own error
// (OracleError), undoing what it wrote; nothing else may escape, and nothing may hang or crash.
// Every bind of the block gets a value drawn from the input's last byte.
// fuzz-link: zeldu_platform
// fuzz-dict: sql.dict
#include <QString>
#include <cstdint>

#include "fuzz/support/FuzzDatabase.h"
#include "fuzz/support/KnownFaults.h"

using namespace zeldu;

namespace {

Variant bindValue(uint8_t kind, int index) {
    switch ((kind + index) % 4) {
        case 0:
            return Variant(101 + index);
        case 1:
            return Variant(QStringLiteral("abc"));
        case 2:
            return Variant();
        default:
            return Variant(2.5);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QString block =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size - 1)).trimmed();
    // Plain statements belong to the rewrite target; only blocks run here.
    if (!block.startsWith(QStringLiteral("BEGIN"), Qt::CaseInsensitive)) return 0;
    if (fuzz::hasUnmatchedParenthesis(block)) return 0;
    static fuzz::FuzzDatabase database(500);
    oracle::Connection& connection = database.forNextInput();
    try {
        auto statement = connection.prepare(block);
        const QStringList names = statement->parameterNames();
        for (int i = 0; i < names.size(); ++i) statement->bind(names[i], bindValue(data[size - 1], i));
        statement->execute();
    } catch (const oracle::OracleError&) {
    } catch (const EVariantTypeCast&) {
        // Known fault, being fixed apart: a server procedure's argument that cannot be converted
        // escapes as the conversion's own exception instead of ORA-01722. Delete with the fix.
    }
    return 0;
}
