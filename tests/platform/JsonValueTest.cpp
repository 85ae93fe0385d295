/*
 * Parses JSON text into a tree of values, looks things up in it, builds trees by hand and prints
 * them back. Lookups are lenient: a missing member or an index past the end gives a null value,
 * and reading a value as the wrong type gives the caller's default. Broken text is treated
 * strictly and throws a JsonError with line and column.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/data/JsonError.h"
#include "platform/data/JsonValue.h"

namespace {

using platform::JsonError;
using platform::JsonValue;

TEST(JsonValueTest, ReadsAuthoredDataWithDefaults) {
    JsonValue doc = JsonValue::Parse(R"({
        "name": "level 3", "time": 180, "scale": 0.1, "locked": true,
        "rows": [1, -2, 3.5], "nested": {"tag": "\u4e2d\ud83d\ude00\n"}, "nothing": null })");
    ASSERT_TRUE(doc.IsObject());
    EXPECT_EQ(doc.Get("name").AsString(), "level 3");
    EXPECT_EQ(doc.Get("time").AsInt(), 180);
    EXPECT_EQ(doc.Get("scale").AsFloat(), 0.1f);
    EXPECT_EQ(doc.Get("scale").AsDouble(), 0.1);
    EXPECT_TRUE(doc.Get("locked").AsBool());
    EXPECT_EQ(doc.Get("rows").Size(), 3u);
    EXPECT_EQ(doc.Get("rows")[1].AsInt(), -2);
    EXPECT_EQ(doc.Get("rows")[2].AsInt(99), 99);  // not an integer
    EXPECT_TRUE(doc.Get("rows")[7].IsNull());
    EXPECT_EQ(doc.Get("nested").Get("tag").AsString(), "中😀\n");
    // A member set to null is present, so Has tells it from a missing one where Get gives null for
    // both.
    EXPECT_TRUE(doc.Has("nothing"));
    EXPECT_TRUE(doc.Get("nothing").IsNull());
    EXPECT_FALSE(doc.Has("missing"));
    EXPECT_EQ(doc.Get("missing").AsString("none"), "none");
    EXPECT_EQ(doc.Get("name").AsInt(-1), -1);
}

TEST(JsonValueTest, MembersKeepFileOrderAndPrintBackCompact) {
    // The text is already in the printed form, so it must come back byte for byte. Having z before
    // a would expose sorted members, and -0.0 a lost sign.
    const char* text = R"({"z":1,"a":[true,false,null],"m":{"k":"v"},"f":1e-45,"n":-0.0})";
    JsonValue doc = JsonValue::Parse(text);
    ASSERT_EQ(doc.Members().size(), 5u);
    EXPECT_EQ(doc.Members()[0].key, "z");
    EXPECT_EQ(doc.Members()[1].key, "a");
    EXPECT_EQ(doc.ToString(), text);
}

TEST(JsonValueTest, BuildsDocuments) {
    // A new value is null; the first Set makes it an object, as the first Append below makes an
    // array.
    JsonValue doc;
    doc.Set("b", JsonValue::Number(2.5));
    doc.Set("a", JsonValue::String("x\"y"));
    // Setting b again replaces its value but keeps its first place, ahead of a.
    doc.Set("b", JsonValue::Number(3));
    JsonValue list;
    list.Append(JsonValue::Bool(true));
    list.Append(JsonValue());
    doc.Set("list", list);
    EXPECT_EQ(doc.ToString(), R"({"b":3.0,"a":"x\"y","list":[true,null]})");
}

struct SyntaxCase {
    const char* text;
    const char* message;
};

class JsonValueSyntaxTest : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(JsonValueSyntaxTest, ErrorsGiveLineAndColumn) {
    try {
        JsonValue::Parse(GetParam().text);
        FAIL() << "parsed " << GetParam().text;
    } catch (const JsonError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// Columns count from 1 and point at where reading stopped. In "[01]" the 0 is already a complete
// number, so the 1 at column 3 stands where a comma or bracket belongs; an unterminated string is
// reported just past its last character.
INSTANTIATE_TEST_SUITE_P(
    Broken, JsonValueSyntaxTest,
    ::testing::Values(SyntaxCase{"", "line 1, column 1: unexpected end of text, expected a value"},
                      SyntaxCase{"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column 7: expected ':' after the member name"},
                      SyntaxCase{"[1,]", "line 1, column 4: expected a value"},
                      SyntaxCase{"[01]", "line 1, column 3: expected ',' or ']'"},
                      SyntaxCase{"{\"a\":tru}", "line 1, column 6: expected a value"},
                      SyntaxCase{"\"open", "line 1, column 6: unterminated string"},
                      SyntaxCase{"\"\\q\"", "line 1, column 3: unknown escape in a string"},
                      SyntaxCase{"{} {}", "line 1, column 4: unexpected text after the end of the document"},
                      SyntaxCase{"1e999", "line 1, column 1: number out of range"}));

TEST(JsonValueTest, DeepNestingIsAnErrorNotACrash) {
    // With a call for each of the 100000 levels and no limit, a parser could run out of stack,
    // which no catch can handle.
    std::string deep(100000, '[');
    EXPECT_THROW(JsonValue::Parse(deep), JsonError);
}

}  // namespace
