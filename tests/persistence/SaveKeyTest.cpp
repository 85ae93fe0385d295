// Where the save-file key comes from, and that a key the player did not choose never
// touches their file.
#include "persistence/SaveKey.h"

#include <gtest/gtest.h>

#include "SaveFolderFixture.h"
#include "persistence/Save.h"
#include "platform/core/LogCapture.h"

namespace {

using tilestack_test::SaveFolderFixture;

class SaveKeyTest : public SaveFolderFixture {};

// Exactly 32 characters, ten digits and the letters a to v, so it is accepted as it stands and
// refused with one more.
const std::string kOtherKey = "0123456789abcdefghijklmnopqrstuv";

TEST_F(SaveKeyTest, TheEnvironmentWinsOverTheFileWhichWinsOverTheDefault) {
    EXPECT_EQ(SaveKey::Get(), SaveKey::kDefault);

    // The line end is not part of the key: Get must return the 32 characters without it.
    platform::Files::WriteTruncate(Folder() / SaveKey::kFileName, kOtherKey + "\r\n");
    ASSERT_TRUE(SaveKey::Load());
    EXPECT_EQ(SaveKey::Get(), kOtherKey);

    // The key file stays in place, so the next Load finds both sources and has to prefer the
    // environment.
    const std::string fromEnvironment = "vutsrqponmlkjihgfedcba9876543210";
    ::setenv(SaveKey::kEnvironmentVariable, fromEnvironment.c_str(), 1);
    ASSERT_TRUE(SaveKey::Load());
    EXPECT_EQ(SaveKey::Get(), fromEnvironment);

    Save save;
    const std::string path = save.SavePlayerData();
    // Opening the file with the environment's key proves that saving uses the key loaded last, not
    // the default.
    EXPECT_EQ(OpenFile(path, fromEnvironment), "{\"playerCompleteLevel\":[]}");
}

TEST_F(SaveKeyTest, AKeyThatIsNot32AsciiCharactersIsRefusedAndThePlayersFileKept) {
    Save save;
    save.playerCompleteLevel.push_back(MakeLevel(1, 3));
    const std::string path = save.SavePlayerData();
    const std::string before = platform::Files::ReadAll(path);

    // Each case breaks one rule: 5 characters, 33 characters, 32 bytes whose last two form one
    // non-ASCII letter, and 32 ASCII bytes ending in a control character. The third shows that
    // counting bytes is not enough.
    const std::string cases[] = {"short", kOtherKey + "w", std::string(30, 'k') + "\xc3\xa9", std::string(31, 'k') + "\t"};
    for (const std::string& key : cases) {
        ::setenv(SaveKey::kEnvironmentVariable, key.c_str(), 1);
        // Made anew for each key, so the count of one line below covers this Load alone.
        platform::LogCapture log;
        EXPECT_FALSE(SaveKey::Load()) << key;
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Lines()[0].error);
        EXPECT_NE(log.Lines()[0].text.find(SaveKey::kEnvironmentVariable), std::string::npos);
        EXPECT_EQ(log.Lines()[0].text.find(key), std::string::npos) << "the key must never be logged";
        EXPECT_FALSE(SaveKey::Usable());
        // With a refused key both directions throw instead of falling back to the default key. A
        // fallback on saving would replace the player's file, which the comparison after the loop
        // would show.
        EXPECT_THROW(Save().SavePlayerData(), std::runtime_error);
        EXPECT_THROW(Save::LoadPlayerData(path), std::runtime_error);
    }
    EXPECT_EQ(platform::Files::ReadAll(path), before);
}

TEST_F(SaveKeyTest, ARefusedKeyFileIsNamedInTheError) {
    // Nine characters without the line end. The environment is unset here, so the message has to
    // name the file as the source.
    platform::Files::WriteTruncate(Folder() / SaveKey::kFileName, "too short\n");
    platform::LogCapture log;
    EXPECT_FALSE(SaveKey::Load());
    EXPECT_TRUE(log.HasPrefix("save-file key from the file " + (Folder() / SaveKey::kFileName).string() + " refused"));
}

}  // namespace
