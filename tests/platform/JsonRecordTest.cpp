/*
 * Writes records to JSON, reads them back and checks the values, the exact text and the error
 * messages. Writing and reading both go through a record's Reflect, which hands the visitor each
 * member's name and reference, so that one list fixes the names and the written order. Reading
 * fills an object that already exists: absent members keep their value and list elements are
 * appended. The result therefore depends on what the object held before, and the tests start from
 * a fresh record.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ostream>

#include "platform/data/Json.h"

namespace {

using platform::FromJson;
using platform::FromJsonOrNull;
using platform::JsonError;
using platform::ToJson;
using platform::Vector3;

// The gap between 0 and 3 shows that the value is written, not the position in the list, which
// would be 1 for Gold.
enum class Kind { Plain = 0, Gold = 3 };

// The tests fill this with brace lists such as {4, {1.0f, -2.5f, 0.0f}}, so the members' order
// matters and a constructor added here could break them.
struct Cell {
    int32_t createTileType = 0;
    Vector3 pos;
    template <class V>
    void Reflect(V& v) {
        v("createTileType", createTileType);
        v("pos", pos);
    }
};

// The defaults 7 and "start" are neither zero nor empty, so a test can tell a member left alone
// from one that was reset.
struct Board {
    int32_t i = 7;
    bool open = false;
    float f = 0;
    double d = 0;
    std::string name = "start";
    Kind kind = Kind::Plain;
    std::vector<int32_t> ids;
    std::vector<Cell> allFirstFloorTilePosList;
    std::vector<std::vector<bool>> flags;
    template <class V>
    void Reflect(V& v) {
        v("i", i);
        v("open", open);
        v("f", f);
        v("d", d);
        v("name", name);
        v("kind", kind);
        v("ids", ids);
        v("allFirstFloorTilePosList", allFirstFloorTilePosList);
        v("flags", flags);
    }
};

// Comparing bits catches a lost sign on zero, since -0.0f == 0.0f is true.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

TEST(JsonRecordTest, WritesMembersInDeclarationOrderCompactly) {
    Board b;
    b.i = -3;
    b.open = true;
    b.f = 0.5f;
    b.d = 0.1;
    b.name = "a\"b\\c\n\x01中";
    b.kind = Kind::Gold;
    b.ids = {1, 2};
    b.allFirstFloorTilePosList.push_back({4, {1.0f, -2.5f, 0.0f}});
    b.flags = {{true, false}, {}};
    // Whole floats keep a decimal point, 1.0f giving 1.0, but integers and enums have none. The
    // empty inner list is still written, as [].
    EXPECT_EQ(ToJson(b),
              "{\"i\":-3,\"open\":true,\"f\":0.5,\"d\":0.1,\"name\":\"a\\\"b\\\\c\\u000a\\u0001中\",\"kind\":3,"
              "\"ids\":[1,2],\"allFirstFloorTilePosList\":[{\"createTileType\":4,\"pos\":{\"x\":1.0,\"y\":-2.5,"
              "\"z\":0.0}}],\"flags\":[[true,false],[]]}");
}

TEST(JsonRecordTest, RoundTripKeepsEveryField) {
    Board b;
    b.i = 2147483647;
    b.open = true;
    b.d = 1.0 / 3;
    b.name = "名字 with \"quotes\"\t";
    b.kind = Kind::Gold;
    // The lowest 32-bit integer is spelled as a subtraction because 2147483648 does not fit an
    // int.
    b.ids = {-2147483647 - 1, 0, 5};
    // 1e-45f becomes the smallest positive float and FLT_MAX is the largest, so both ends of the
    // range pass through the text.
    b.allFirstFloorTilePosList = {{1, {0.1f, 0.2f, 0.3f}}, {2, {-1, 1e-45f, FLT_MAX}}};
    b.flags = {{false}, {true, true}};
    Board back;
    // Emptied so that the name checked below can only have come from the text.
    back.name.clear();
    FromJson(ToJson(b), back);
    EXPECT_EQ(ToJson(back), ToJson(b));
    EXPECT_EQ(back.name, b.name);
    EXPECT_EQ(back.d, b.d);
    EXPECT_EQ(back.kind, Kind::Gold);
    ASSERT_EQ(back.allFirstFloorTilePosList.size(), 2u);
    EXPECT_EQ(back.allFirstFloorTilePosList[1].pos, b.allFirstFloorTilePosList[1].pos);
}

struct FloatCase {
    float value;
    const char* text;
};
// Named by the spelling it expects, so a failing case says which float it was.
void PrintTo(const FloatCase& c, std::ostream* out) { *out << c.text; }

class JsonFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(JsonFloatTest, WritesShortestSpellingAndReadsBackTheSameBits) {
    const FloatCase& c = GetParam();
    std::string out;
    platform::AppendFloat(out, c.value);
    // The spelling is checked on its own first; the bits are then checked through a whole record,
    // which also covers the reader.
    EXPECT_EQ(out, c.text);
    Cell cell;
    cell.pos = {c.value, c.value, c.value};
    Cell back;
    FromJson(ToJson(cell), back);
    EXPECT_EQ(Bits(back.pos.x), Bits(c.value)) << out;
    EXPECT_EQ(Bits(back.pos.z), Bits(c.value)) << out;
}

// The text has just enough digits to find the same float again. 123456789 is stored as 123456792,
// for which 1.2345679e+08 is enough, while 16777216 is short enough to be written out plainly.
INSTANTIATE_TEST_SUITE_P(TrickyFloats, JsonFloatTest,
                         ::testing::Values(FloatCase{0.0f, "0.0"}, FloatCase{-0.0f, "-0.0"}, FloatCase{0.1f, "0.1"},
                                           FloatCase{1.0f / 3, "0.33333334"}, FloatCase{16777216.0f, "16777216.0"},
                                           FloatCase{475674976.0f, "4.7567498e+08"}, FloatCase{1e-45f, "1e-45"},
                                           FloatCase{FLT_MAX, "3.4028235e+38"}, FloatCase{-2.5f, "-2.5"},
                                           FloatCase{1.0f, "1.0"}, FloatCase{100.0f, "100.0"},
                                           FloatCase{1e20f, "1e+20"}, FloatCase{123456789.0f, "1.2345679e+08"},
                                           FloatCase{1.17549435e-38f, "1.1754944e-38"}));

TEST(JsonRecordTest, ReadingIsTolerantOfOrderUnknownAndAbsentMembers) {
    Board b;
    // The unknown "extra" has to be skipped with all its nested content for "i" after it to be
    // found. The position lacks y, which stays 0.
    FromJson(R"( { "name" : "x", "extra": {"deep": [1, {"a": null}]}, "i": 12,
                   "allFirstFloorTilePosList": [ {"pos": {"z": 3, "x": 1}, "unknown": true} ] } )",
             b);
    EXPECT_EQ(b.name, "x");
    EXPECT_EQ(b.i, 12);
    EXPECT_FALSE(b.open);  // absent: the constructor's value
    ASSERT_EQ(b.allFirstFloorTilePosList.size(), 1u);
    EXPECT_EQ(b.allFirstFloorTilePosList[0].pos, Vector3(1, 0, 3));
}

TEST(JsonRecordTest, ArrayElementsAreAppendedToTheExistingList) {
    Board b;
    b.ids = {9};
    FromJson(R"({"ids":[1,2]})", b);
    // Reading twice into one object would thus double its lists; clear them first where replacing
    // is wanted.
    EXPECT_EQ(b.ids, (std::vector<int32_t>{9, 1, 2}));
}

TEST(JsonRecordTest, NullListsRecordsAndStringsKeepTheirValue) {
    Board b;
    b.ids = {4};
    FromJson(R"({"ids":null,"name":null,"allFirstFloorTilePosList":[null]})", b);
    EXPECT_EQ(b.ids, (std::vector<int32_t>{4}));
    EXPECT_EQ(b.name, "start");
    // A null list leaves the old elements alone, but a null inside a list of records still adds
    // one record.
    ASSERT_EQ(b.allFirstFloorTilePosList.size(), 1u);
}

struct ErrorCase {
    const char* json;
    const char* message;
};

class JsonErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// The path joins member names with dots and adds zero-based indexes, so the fourth cell is [3]. An
// error that belongs to no member is reported under "document".
TEST_P(JsonErrorTest, MessageNamesTheFieldPath) {
    Board b;
    try {
        FromJson(GetParam().json, b);
        FAIL() << "no error for " << GetParam().json;
    } catch (const JsonError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// 4294967296 is 2^32 and would turn into 0 if cut to 32 bits, and 1e39 lies above the largest
// float, about 3.4e38. Both must be refused, as must 1.5 for an integer, which is not rounded.
INSTANTIATE_TEST_SUITE_P(
    Mismatches, JsonErrorTest,
    ::testing::Values(
        ErrorCase{R"({"allFirstFloorTilePosList":[{},{},{},{"createTileType":"a"}]})",
                  "allFirstFloorTilePosList[3].createTileType: expected an integer, found a string"},
        ErrorCase{R"({"i":1.5})", "i: expected an integer, found a number"},
        ErrorCase{R"({"i":4294967296})", "i: integer 4294967296 out of range"},
        ErrorCase{R"({"open":1})", "open: expected true or false, found a number"},
        ErrorCase{R"({"allFirstFloorTilePosList":[{"pos":{"y":"1"}}]})",
                  "allFirstFloorTilePosList[0].pos.y: expected a number, found a string"},
        ErrorCase{R"({"f":1e39})", "f: number out of the range of a float"},
        ErrorCase{R"({"ids":{}})", "ids: expected an array, found an object"},
        ErrorCase{R"([1])", "document: expected an object, found an array"},
        ErrorCase{R"({"i":1} x)", "document: unexpected text after the end of the document"}));

TEST(JsonRecordTest, SyntaxErrorsThrow) {
    // The list covers empty and cut-off text, a trailing comma, a missing colon, missing commas
    // and a byte that can start no JSON value.
    for (const char* bad : {"", "{", "{\"i\":1,}", "{\"i\" 1}", "{\"i\":1 \"d\":2}", "{\"ids\":[1 2]}",
                            "{\"name\":\"open", "\xff"}) {
        Board b;
        EXPECT_THROW(FromJson(bad, b), JsonError) << bad;
    }
}

TEST(JsonRecordTest, NullDocumentIsReportedNotRead) {
    Board b;
    // A null document, even with white space around it, returns false and leaves the object as it
    // was, so i is still 7.
    EXPECT_FALSE(FromJsonOrNull(" null\n", b));
    EXPECT_EQ(b.i, 7);
    EXPECT_TRUE(FromJsonOrNull(R"({"i":1})", b));
    EXPECT_EQ(b.i, 1);
}

}  // namespace
