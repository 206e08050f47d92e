/*
 * Checks ParseJsonDocument at its nesting limit, on very deep input and on malformed input. Most
 * checks go through ErrorOf, which turns the outcome of a parse into text that can be compared
 * with the expected message. The messages carry the origin name passed in, here in.json, and a
 * JSON pointer or a position.
 */
#include "support/json/JsonDocument.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/io/HostileFiles.h"

namespace support {
namespace {

// Answers the message of a JsonDocumentError, or "(parsed)" when nothing was thrown. Exceptions of
// other types pass through and fail the test.
std::string ErrorOf(std::string_view text, std::size_t maxDepth = MAX_JSON_DEPTH) {
    try {
        ParseJsonDocument<nlohmann::json>(text, "in.json", maxDepth);
    } catch (const JsonDocumentError& error) {
        return error.what();
    }
    return "(parsed)";
}

TEST(JsonDocument, TakesNestingUpToTheLimitAndKeepsKeyOrderWhenAsked) {
    EXPECT_EQ(ParseJsonDocument<nlohmann::json>(testing::NestedJson(MAX_JSON_DEPTH - 1), "in.json").size(),
              1u);
    const auto ordered = ParseJsonDocument<nlohmann::ordered_json>(R"({"z":1,"a":[true]})", "in.json");
    EXPECT_EQ(ordered.begin().key(), "z");
    EXPECT_EQ(ParseJsonDocument<nlohmann::json>("7", "in.json"), 7);
}

TEST(JsonDocument, PassingTheLimitNamesTheOriginAndThePointerOfTheContainerThatPassedIt) {
    struct Case {
        std::string text;
        std::size_t maxDepth;
        std::string error;
    };
    // The root container counts as level 1, so a limit of 0 refuses even "[]". In the second case
    // the levels are object, array, object, array, and the fourth passes the limit of 3 at /a/2/b.
    // Closed siblings such as "x" don't add to the depth, and in pointers "/" is written ~1 and
    // "~" is written ~0.
    const std::vector<Case> cases{
        {"[]", 0, "in.json: (root): nested deeper than 0 levels"},
        {R"({"a":[1,2,{"b":[]}]})", 3, "in.json: /a/2/b: nested deeper than 3 levels"},
        {R"({"x":{},"y/~":[[5],[[]]]})", 3, "in.json: /y~1~0/1/0: nested deeper than 3 levels"},
        {R"([{"k":1},{"k":[]}])", 2, "in.json: /1/k: nested deeper than 2 levels"},
        {testing::NestedJson(MAX_JSON_DEPTH), MAX_JSON_DEPTH, "nested deeper than 256 levels"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ErrorOf(c.text, c.maxDepth).find(c.error), std::string::npos) << c.text;
}

TEST(JsonDocument, AVeryDeepDocumentIsRefusedWithoutRecursing) {
    // Deep enough to overflow any stack if anything recursed over it.
    const std::size_t levels = 2'000'000;
    const std::string text = std::string(levels, '[') + std::string(levels, ']');
    std::string pointer;
    // The root has an empty pointer and each level below it adds one "/0", so container 257, the
    // first past the limit of 256, has 256 of them.
    for (std::size_t level = 0; level < MAX_JSON_DEPTH; ++level) pointer += "/0";
    EXPECT_EQ(ErrorOf(text), "in.json: " + pointer + ": nested deeper than 256 levels");
}

TEST(JsonDocument, ASyntaxErrorOrANumberBeyondADoubleNamesTheOriginAndThePlace) {
    EXPECT_EQ(ErrorOf("{\n  \"a\": }"),
              "in.json: parse error at line 2, column 8: syntax error while parsing value - unexpected '}'; "
              "expected '[', '{', or a literal");
    EXPECT_EQ(ErrorOf(R"({"a": [-2e777]})"), "in.json: number overflow parsing '-2e777'");
}

}  // namespace
}  // namespace support
