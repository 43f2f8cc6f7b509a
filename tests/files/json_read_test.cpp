/*
 * Checks that read_json accepts exactly one well-formed JSON value and refuses everything else
 * with a null value and a readable error. The nested helper builds arrays of a chosen depth to
 * probe the nesting limit from both sides, and the last test passes far beyond it.
 */
#include "files/json_read.h"

#include <gtest/gtest.h>

#include <string>

namespace yw::files {
namespace {

using nlohmann::json;

// nested(3) gives [[[1]]]; inner is pasted in unchanged, so it has to be valid JSON text itself.
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(ReadJson, RefusesWhatIsNotExactlyOneSaneValue) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The text is a std::string so that the bytes after a NUL survive. The literal with the bad
    // byte is split after \xff because the following "a" is a hex digit and would be read as part
    // of the escape. 1e400 is valid JSON grammar but exceeds the range of a double.
    const Case cases[] = {
        {"truncated", R"({"learn_walk":true,"learn_h)"},
        {"trailing bytes", R"({"learn_walk":true}x)"},
        {"second value", R"({"a":true} {"b":true})"},
        {"bytes after a NUL", std::string("{\"a\":true}") + '\0' + "xx"},
        {"invalid utf-8 in a key", "{\"learn_w\xff" "alk\":true}"},
        {"lone surrogate", R"({"\ud800":true})"},
        {"overflowing number", R"({"a":1e400})"},
        {"lone overflowing number", "1e400"},
        {"empty", ""},
        {"comment", "{} // note"},
    };
    for (const Case& c : cases) {
        const JsonRead r = read_json(c.text);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_TRUE(r.value.is_null()) << c.name;
        // The library starts its exception texts with this prefix, so its absence shows that the
        // raw text is not passed on.
        EXPECT_EQ(r.error.find("[json.exception"), std::string::npos) << r.error;
    }
}

TEST(ReadJson, AcceptsOrdinaryTextAroundTheValue) {
    // A UTF-8 byte order mark and white space may come before the value, and white space may
    // follow it.
    const JsonRead r = read_json("\xEF\xBB\xBF \n{\"名\": [1, 2.5, \"x\"], \"ok\": true}\n\t");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value, json::parse(R"({"名": [1, 2.5, "x"], "ok": true})"));
}

TEST(ReadJson, DepthLimitCountsBracketsOutsideStringsOnly) {
    EXPECT_TRUE(read_json(nested(MAX_JSON_DEPTH)).ok());
    EXPECT_FALSE(read_json(nested(MAX_JSON_DEPTH + 1)).ok());
    // The limit is inclusive: with 3, three levels pass and four are refused.
    EXPECT_TRUE(read_json(nested(3), 3).ok());
    EXPECT_FALSE(read_json(nested(4), 3).ok());
    // Brackets in strings, and an escaped quote that does not end its string.
    const std::string inner = "\"[[[[\\\"{{{{\"";
    const JsonRead r = read_json(nested(3, inner), 3);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value[0][0][0], "[[[[\"{{{{");
}

TEST(ReadJson, HugeNestingIsRefusedWithoutBuildingIt) {
    // Valid JSON 200,000 levels deep: copying such a value would overflow the stack.
    std::string deep;
    for (int i = 0; i < 200000; ++i) deep += "{\"a\":";
    deep += "true" + std::string(200000, '}');
    const JsonRead r = read_json(deep);
    EXPECT_FALSE(r.ok());
    // The error has to name the limit, which ties the refusal to the depth rather than to some
    // other fault in the text.
    EXPECT_NE(r.error.find("64"), std::string::npos) << r.error;
}

}  // namespace
}  // namespace yw::files
