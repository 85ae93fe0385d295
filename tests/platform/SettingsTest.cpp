/*
 * Checks a store of ints, floats and strings by key through the file it keeps them in. A restart
 * is played by flushing one Settings object and opening a second on the same path. Log capture
 * separates what must stay silent, such as a missing file, from what must be reported, such as a
 * damaged file or a failed write. Two parameterised suites run the same steps over strings with
 * stray bytes and over files that cannot be accepted. The file tests work in temporary folders, so
 * they do not touch the shared settings.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

#include "platform/data/Files.h"
#include "platform/core/LogCapture.h"
#include "platform/data/Settings.h"
#include "platform/TempFolder.h"

namespace {

namespace Files = platform::Files;
using platform::LogCapture;
using platform::Settings;
using tilestack_test::TempFolder;

// Gives a float's bit pattern, because == calls 0.0f and -0.0f equal and would hide a lost sign.
// memcpy is the defined way to read the bytes as another type.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

TEST(SettingsTest, ValuesSurviveARestart) {
    TempFolder dir("settings");
    {
        // The inner block ends the first store before the second one opens the file. Flush is
        // called and checked explicitly, so the test does not lean on anything the destructor
        // might do.
        Settings s;
        s.Open(dir / "prefs.json");
        s.SetInt("AppConst.TotalCurrencyCount", 1250);
        s.SetFloat("AppConst.RemainLevelTime", 87.25f);
        // The quotes must be escaped in JSON and the last character takes several bytes in UTF-8,
        // so both have to survive writing and reading.
        s.SetString("AppConst.PlayerCompleteLevelData", "/data/Save/GameData.sav \"x\" 中");
        EXPECT_TRUE(s.Dirty());
        EXPECT_TRUE(s.Flush());
        EXPECT_FALSE(s.Dirty());
    }
    Settings again;
    again.Open(dir / "prefs.json");
    EXPECT_EQ(again.GetInt("AppConst.TotalCurrencyCount", 0), 1250);
    EXPECT_EQ(again.GetFloat("AppConst.RemainLevelTime", 0), 87.25f);
    EXPECT_EQ(again.GetString("AppConst.PlayerCompleteLevelData", ""), "/data/Save/GameData.sav \"x\" 中");
    EXPECT_EQ(again.FilePath(), dir / "prefs.json");
    // Loading values from the file does not count as a change.
    EXPECT_FALSE(again.Dirty());
}

TEST(SettingsTest, MissingKeysAndOtherKindsReadAsTheDefault) {
    TempFolder dir("settings");
    Settings s;
    LogCapture log;
    s.Open(dir / "none-yet.json");
    EXPECT_TRUE(log.Lines().empty());  // a fresh install is not an error
    EXPECT_EQ(s.GetInt("AppConst.IsFirstLoginGame", 1), 1);
    // Asking for a value with a default does not store that default.
    EXPECT_FALSE(s.HasKey("AppConst.IsFirstLoginGame"));
    s.SetInt("k", 5);
    // Kinds are not converted: the int 5 is not offered as 5.0 or "5", and the caller's default
    // comes back.
    EXPECT_EQ(s.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(s.GetString("k", "def"), "def");
    s.SetString("k", "now a string");  // one kind per key
    // Storing a string under "k" removed the int 5, so the default 9 is returned.
    EXPECT_EQ(s.GetInt("k", 9), 9);
    EXPECT_TRUE(s.HasKey("k"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("k"));
}

TEST(SettingsTest, FloatsRoundTripBitExact) {
    TempFolder dir("settings");
    // Picks values that careless text output would change: negative zero, fractions with no exact
    // binary form, 2^24 where whole numbers stop being exact, the smallest positive float (1e-45f
    // rounds to it) and the largest.
    const float values[] = {0.0f, -0.0f, 0.1f, 1.0f / 3, 16777216.0f, 475674976.0f, 1e-45f, FLT_MAX, -2.5f};
    Settings s;
    s.Open(dir / "f.json");
    for (size_t i = 0; i < std::size(values); ++i) s.SetFloat("f" + std::to_string(i), values[i]);
    ASSERT_TRUE(s.Flush());
    Settings back;
    back.Open(dir / "f.json");
    // The default 7.0f is not among the values, so a missing key cannot pass for a match.
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(Bits(back.GetFloat("f" + std::to_string(i), 7.0f)), Bits(values[i])) << values[i];
}

TEST(SettingsTest, FileIsCompactJsonByKind) {
    TempFolder dir("settings");
    Settings s;
    s.Open(dir / "s.json");
    s.SetString("b", "x");
    s.SetInt("a", -1);
    s.SetFloat("c", 2.0f);
    ASSERT_TRUE(s.Flush());
    // The exact text pins the layout: ints, floats, then strings, whatever order they were set in,
    // with no spaces. The float 2 keeps its fraction as 2.0.
    EXPECT_EQ(Files::ReadAll(dir / "s.json"), R"({"ints":{"a":-1},"floats":{"c":2.0},"strings":{"b":"x"}})");
}

TEST(SettingsTest, FlushWritesOnlyAfterAChange) {
    TempFolder dir("settings");
    Settings s;
    s.Open(dir / "s.json");
    s.SetInt("coins", 3);
    ASSERT_TRUE(s.Flush());
    // Setting the value already held is not a change, so the store stays unmarked and the next
    // Flush has nothing to do.
    s.SetInt("coins", 3);
    EXPECT_FALSE(s.Dirty());
    // Changing the file behind the store's back makes a needless write visible, since it would
    // replace this text.
    Files::WriteTruncate(dir / "s.json", "changed elsewhere");
    EXPECT_TRUE(s.Flush());  // nothing to write, so the file is left alone
    EXPECT_EQ(Files::ReadAll(dir / "s.json"), "changed elsewhere");
    s.SetInt("coins", 4);
    EXPECT_TRUE(s.Dirty());
}

// A folder name can hold bytes that are no UTF-8; the settings store strings byte for byte
// and must read them back so, in keys as in values.
class StrayBytesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StrayBytesTest, StringsReadBackByteForByte) {
    TempFolder dir("settings");
    const std::string value = GetParam();
    {
        Settings s;
        s.Open(dir / "prefs.json");
        // A plain int sits beside the odd strings, so the test also notices if their bytes make
        // the rest of the file unreadable.
        s.SetInt("AppConst.TotalCurrencyCount", 1250);
        s.SetString("AppConst.PlayerCompleteLevelData", value);
        s.SetString("key " + value, "v");
        ASSERT_TRUE(s.Flush());
    }
    // The bytes stand in the file as they are, not as escapes. The search works because none of
    // the cases holds a quote, a backslash or a control character.
    EXPECT_NE(Files::ReadAll(dir / "prefs.json").find(value), std::string::npos);
    LogCapture log;
    Settings again;
    again.Open(dir / "prefs.json");
    // An empty log shows that the file was not taken for a damaged one.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(again.GetInt("AppConst.TotalCurrencyCount", 0), 1250);
    EXPECT_EQ(again.GetString("AppConst.PlayerCompleteLevelData", ""), value);
    EXPECT_EQ(again.GetString("key " + value, ""), "v");
}

// A hex escape takes in every hex digit after it, so each run of escapes here is followed by a
// space, a slash, a comma or the end of the string. A new case needs the same care.
INSTANTIATE_TEST_SUITE_P(Paths, StrayBytesTest,
                         ::testing::Values("/home/Jos\xe9/.local/share/tilestack/GameData.sav",  // Latin-1
                                           "\x80\xbf lone tails, \xff, \xc0\xaf overlong",
                                           "\xed\xa0\x80 a surrogate, cut short: \xe4\xb8",
                                           "\xe9 beside good text: \xe4\xb8\xad \xf0\x9f\x98\x80",
                                           "all UTF-8, private use too: \xef\x9e\x81"));

// Spellings no build writes but a hand-edited file may hold read as they always did, and a
// key this build does not know is kept: the next flush writes it back.
TEST(SettingsTest, HandWrittenFileReadsAndKeepsKeysItDoesNotKnow) {
    TempFolder dir("settings");
    // Repeats are settled in two ways: within a section the last value of a key wins, so coins is
    // 13 and not 12, while a second "ints" section is ignored as a whole. Whole numbers written as
    // 12.0 or 1e2 count as ints.
    Files::WriteTruncate(dir / "prefs.json", R"( {"future":{"x":[1,{"y":null}]},
        "ints":{"coins":12.0,"minus":-0,"hundred":1e2,"coins":13,"unknown.key":7},
        "floats":{"tiny":1e-50,"t":87.25},
        "strings":{"s":"caf\u00e9 \ud83d\ude00 \/","n":"\n\t"},
        "ints":{"ignored":"second of a name"}} )");
    LogCapture log;
    Settings s;
    s.Open(dir / "prefs.json");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(s.GetInt("coins", 0), 13);
    EXPECT_EQ(s.GetInt("minus", 1), 0);
    EXPECT_EQ(s.GetInt("hundred", 0), 100);
    // The second "ints" section is skipped without a complaint, although a string in the first one
    // would make the file count as damaged.
    EXPECT_FALSE(s.HasKey("ignored"));
    // 1e-50 is too small for a float and becomes zero. The default is 1.0f, so this also shows
    // that the key was found.
    EXPECT_EQ(Bits(s.GetFloat("tiny", 1.0f)), Bits(0.0f));
    EXPECT_EQ(s.GetFloat("t", 0), 87.25f);
    EXPECT_EQ(s.GetString("s", ""), "caf\xc3\xa9 \xf0\x9f\x98\x80 /");
    EXPECT_EQ(s.GetString("n", ""), "\n\t");
    s.SetInt("coins", 14);
    ASSERT_TRUE(s.Flush());
    EXPECT_EQ(Files::ReadAll(dir / "prefs.json"),
              "{\"ints\":{\"coins\":14,\"hundred\":100,\"minus\":0,\"unknown.key\":7},"
              "\"floats\":{\"t\":87.25,\"tiny\":0.0},"
              "\"strings\":{\"n\":\"\\u000a\\u0009\",\"s\":\"caf\xc3\xa9 \xf0\x9f\x98\x80 /\"}}");
}

class DamagedSettingsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedSettingsTest, DamagedFileIsKeptAsideAndReadsAsDefaults) {
    TempFolder dir("settings");
    const std::string damaged = GetParam();
    Files::WriteTruncate(dir / "prefs.json", damaged);
    LogCapture log;
    Settings s;
    s.Open(dir / "prefs.json");
    EXPECT_EQ(s.GetInt("AppConst.TotalCurrencyCount", 0), 0);
    EXPECT_TRUE(log.HasPrefix("settings file " + (dir / "prefs.json").string() + " is damaged"));
    // One problem gives exactly one log line, and the checks below read that line by index.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].error);
    // The damaged file is moved, not copied, so its old name is free for the new file that the
    // last Flush writes.
    EXPECT_FALSE(Files::Exists(dir / "prefs.json"));
    int kept = 0;
    // The kept file must hold the damaged bytes unchanged, and the log line must name its path so
    // that it can be found.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_TRUE(entry.path().filename().string().starts_with("prefs.json.damaged-"));
        EXPECT_EQ(Files::ReadAll(entry.path()), damaged);
        EXPECT_NE(log.Lines()[0].text.find(entry.path().string()), std::string::npos);
        ++kept;
    }
    // Without this count an empty folder would pass, because the checks in the loop would not run.
    EXPECT_EQ(kept, 1);
    s.SetInt("AppConst.TotalCurrencyCount", 10);  // a new file now starts beside the kept one
    EXPECT_TRUE(s.Flush());
}

// An empty file is damaged, while a missing one is not. 2147483648 is one more than a 32-bit int
// holds, and 1.5 is refused though 12.0 reads as an int. Sections the store does not know must
// still be valid JSON, and nesting 300 deep is refused. In the last case the three bytes after
// \xe9 read back well by themselves, as the stray-bytes suite shows.
INSTANTIATE_TEST_SUITE_P(NotOurFormat, DamagedSettingsTest,
                         ::testing::Values("", "\x01\x02garbage", R"({"ints":{"coins":12)", "[1,2]",
                                           R"({"ints":{"coins":"12"}})", R"({"ints":{"coins":1.5}})",
                                           R"({"floats":[]})", R"({"strings":{"a":3}})", "null",
                                           R"({"ints":{"a":2147483648}})", R"({"strings":{"a":null}})",
                                           R"({"ints":{"a":1}} {})", R"({"ints":{"a":1},"future":[1,,2]})",
                                           R"({"future":{"x":tru},"ints":{"a":1}})",
                                           "{\"future\":" + std::string(300, '[') + std::string(300, ']') + "}",
                                           // stray bytes beside the character that stands in
                                           // for one could not be told apart on reading
                                           "{\"strings\":{\"a\":\"\xe9\xef\x9e\x81\"}}"));

TEST(SettingsTest, FailedFlushIsLoggedAndStaysDirty) {
    TempFolder dir("settings");
    // A plain file in the place of the parent folder makes the write fail whatever rights the user
    // running the test has.
    Files::WriteTruncate(dir / "blocker", "a file where a folder should be");
    Settings s;
    s.Open(dir / "blocker" / "prefs.json");
    s.SetInt("coins", 1);
    // The capture starts after Open, so it holds only what Flush reports.
    LogCapture log;
    EXPECT_FALSE(s.Flush());
    EXPECT_TRUE(log.HasPrefix("settings not saved: "));
    // The change stays marked as unsaved, so a later Flush still has it to write.
    EXPECT_TRUE(s.Dirty());
}

// Compares addresses, so two stores with equal contents would fail.
TEST(SettingsTest, SharedIsOneObject) { EXPECT_EQ(&Settings::Shared(), &Settings::Shared()); }

}  // namespace
