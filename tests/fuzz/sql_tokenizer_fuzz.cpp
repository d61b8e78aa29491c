// The SQL tokenizer on any text: it never fails, and its tokens give back the input exactly.
// fuzz-link: zeldu_platform
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "platform/oracle/SqlTokenizer.h"

using namespace zeldu::oracle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const Tokens tokens = tokenize(sql);
    if (joinTokens(tokens) != sql) std::abort();
    const int count = int(tokens.size());
    for (int i = 0; i < count; ++i) {
        if (tokens[size_t(i)].text.isEmpty()) std::abort();
        const int next = nextSignificant(tokens, i);
        const int previous = previousSignificant(tokens, i);
        if (next < i || next > count || previous > i || previous < -1) std::abort();
    }
    return 0;
}
