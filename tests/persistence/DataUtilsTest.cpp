// The data-asset loader's fallbacks and the text scrambler under it.
#include "persistence/DataUtils.h"

#include <gtest/gtest.h>

#include "persistence/EncryptorDecryptor.h"
#include "platform/core/LogCapture.h"
#include "platform/TempFolder.h"

namespace {

// Loads a small asset through DataUtils and tells by its values where it came from: 1 and
// "default" are the asset's own, 9 and "template" come from the template, others from the text.
// Scramble builds the files that LoadFromJSONorDefault reads, while the plain pair saves and loads
// bare JSON. The scrambler has a test of its own, since the file tests rely on a second pass
// undoing the first.
class Tuning : public DataAsset {
public:
    int32_t speed = 1;
    std::string title = "default";
    // The order of these calls is the order of the members in the saved text.
    template <class V>
    void Reflect(V& v) {
        v("speed", speed);
        v("title", title);
    }
};

struct DataUtilsTest : ::testing::Test {
    tilestack_test::TempFolder folder{"datautils"};
    Tuning temple;
    DataUtilsTest() {
        temple.speed = 9;
        temple.title = "template";
    }
    // A file holds the scrambled UTF-16 units as little-endian bytes, so the UTF-8 text is widened
    // first.
    std::string Scramble(const std::string& utf8) {
        return EncryptorDecryptor::ToUtf16LeBytes(EncryptorDecryptor::EncryptDecrypt(EncryptorDecryptor::FromUtf8(utf8)));
    }
};

TEST(EncryptorDecryptorTest, KeepsTheLengthAndTwiceGivesTheTextBack) {
    EXPECT_TRUE(EncryptorDecryptor::EncryptDecrypt(u"").empty());
    // The emoji takes two UTF-16 units and 0xD800 is half a pair, so the scrambler has to work on
    // units without demanding valid text.
    const std::u16string texts[] = {u"a", u"{\"speed\":3}", u"关卡 \U0001F600", std::u16string(1, char16_t(0xD800))};
    for (const std::u16string& t : texts) {
        const std::u16string once = EncryptorDecryptor::EncryptDecrypt(t);
        EXPECT_EQ(once.size(), t.size());
        EXPECT_NE(once, t);
        EXPECT_EQ(EncryptorDecryptor::EncryptDecrypt(once), t);
    }
}

TEST_F(DataUtilsTest, JsonOrInitFallsBackToACloneOfTheTemplate) {
    EXPECT_EQ(DataUtils<Tuning>::LoadFromJsonOrInit("", nullptr), nullptr);

    auto loaded = DataUtils<Tuning>::LoadFromJsonOrInit("{\"speed\":4}", &temple);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->speed, 4);
    EXPECT_EQ(loaded->title, "default");  // absent member: the asset's own default
    EXPECT_TRUE(loaded->isRuntimeOnly);

    platform::LogCapture log;
    auto fallback = DataUtils<Tuning>::LoadFromJsonOrInit("{\"speed\":", &temple);
    ASSERT_NE(fallback, nullptr);
    // The fallback is a copy: the runtime-only mark is set on it and the template stays unmarked.
    EXPECT_NE(fallback.get(), &temple);
    EXPECT_EQ(fallback->speed, 9);
    EXPECT_TRUE(fallback->isRuntimeOnly);
    EXPECT_FALSE(temple.isRuntimeOnly);
    EXPECT_TRUE(log.HasPrefix("[Init] LoadFromJsonOrInit fail "));
}

TEST_F(DataUtilsTest, ScrambledFilesReadAndBrokenOnesFallBackWithTheirName) {
    const std::string good = (folder / "good.json").string();
    platform::Files::WriteTruncate(good, Scramble("{\"speed\":5,\"title\":\"关卡\"}"));
    auto loaded = DataUtils<Tuning>::LoadFromJSONorDefault(&temple, good, "");
    EXPECT_EQ(loaded->speed, 5);
    EXPECT_EQ(loaded->title, "关卡");

    platform::LogCapture quiet;
    // A file that does not exist gives the template's values without a log line, unlike the broken
    // one below.
    auto missing = DataUtils<Tuning>::LoadFromJSONorDefault(&temple, (folder / "none.json").string(), "");
    EXPECT_EQ(missing->speed, 9);
    EXPECT_TRUE(quiet.Lines().empty());

    const std::string broken = (folder / "broken.json").string();
    // This is valid JSON with a text where a number belongs, so the failure comes from the
    // member's type and not from the syntax.
    platform::Files::WriteTruncate(broken, Scramble("{\"speed\":\"fast\"}"));
    auto fallback = DataUtils<Tuning>::LoadFromJSONorDefault(&temple, broken, "");
    EXPECT_EQ(fallback->speed, 9);
    EXPECT_TRUE(quiet.HasPrefix("[Init] LoadFromJSON fail " + FullTypeName<Tuning>() + " "));
}

TEST_F(DataUtilsTest, PlainJsonWritesItsFoldersAndReadsBack) {
    const std::string path = (folder / "deep" / "er" / "tuning.json").string();
    temple.title = "plain";
    DataUtils<Tuning>::SaveToPlainJSON(temple, path);
    EXPECT_EQ(platform::Files::ReadAll(path), "{\"speed\":9,\"title\":\"plain\"}");
    auto back = DataUtils<Tuning>::LoadFromPlainJSON(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->title, "plain");

    platform::LogCapture log;
    const std::string empty = (folder / "empty.json").string();
    platform::Files::WriteTruncate(empty, "");
    EXPECT_EQ(DataUtils<Tuning>::LoadFromPlainJSON(empty), nullptr);
    EXPECT_TRUE(log.HasError("json null " + empty));
}

}  // namespace
