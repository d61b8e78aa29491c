#include <gtest/gtest.h>

#include "platform/core/UniqueKeyJson.h"

using namespace zeldu;

namespace {

// A document with no key given twice reads as nlohmann's own parser reads it, keys in their order.
TEST(UniqueKeyJson, ReadsADocumentAsTheParserDoes) {
    const std::string_view texto =
        R"({"b": [1, {"x": null, "y": 2.5}], "a": {"x": "b", "b": true}, "c": [[], {}]})";
    const nlohmann::ordered_json lido = parseJsonUniqueKeys(texto);
    EXPECT_EQ(lido, nlohmann::ordered_json::parse(texto));
    EXPECT_EQ(lido.begin().key(), "b");
    EXPECT_THROW(parseJsonUniqueKeys(R"({"a": 1} x)"), nlohmann::ordered_json::parse_error);
    EXPECT_THROW(parseJsonUniqueKeys(R"({"a": 1e999})"), nlohmann::ordered_json::out_of_range);
}

// A key given twice in one object is refused with its object's place and the lines of both times.
TEST(UniqueKeyJson, RefusesAKeyGivenTwiceNamingWhereAndTheLines) {
    const struct {
        std::string_view texto;
        const char* chave;
        const char* caminho;
        int primeira;
        int segunda;
    } casos[] = {
        {"{\"a\": 1,\n\"a\": 2}", "a", "", 1, 2},
        {"{\"l\": [0, {},\n {\"x\": 1,\n\n  \"y\": {\"k\": 1, \"k\": 1}}]}", "k", "l[2].y", 4, 4},
        {"[{\"a\": 1}, {\"b\": {\"c\": 1},\n \"b\": 2}]", "b", "[1]", 1, 2},
        {"{\"t\": [[1, 2], {\"\": 0, \"\": 0}]}", "", "t[1]", 1, 1},
    };
    for (const auto& caso : casos) {
        try {
            parseJsonUniqueKeys(caso.texto);
            ADD_FAILURE() << caso.texto << ": no error";
        } catch (const JsonRepeatedKey& e) {
            EXPECT_EQ(e.key(), caso.chave) << caso.texto;
            EXPECT_EQ(e.path(), caso.caminho) << caso.texto;
            EXPECT_EQ(e.firstLine(), caso.primeira) << caso.texto;
            EXPECT_EQ(e.line(), caso.segunda) << caso.texto;
        }
    }
    EXPECT_NO_THROW(parseJsonUniqueKeys(R"([{"a": 1}, {"a": 2}, {"o": {"a": 3}, "a": 4}])"))
        << "the same key in different objects";
}

}  // namespace
