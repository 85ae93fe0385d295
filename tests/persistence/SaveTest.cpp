// The save file: where it lives, its layers, what reads back, and what a wrong key or a
// damaged file does.
#include "persistence/Save.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "SaveFolderFixture.h"
#include "persistence/IOHelper.h"
#include "persistence/SaveDocumentReader.h"

namespace {

using tilestack_test::SaveFolderFixture;

// Compares floats by representation, because == calls 0.0f and -0.0f equal and would miss a lost
// sign. The copy goes through memcpy since reading a float through an integer pointer is undefined
// behaviour.
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

void ExpectSameBits(const platform::Vector3& a, const platform::Vector3& b) {
    EXPECT_EQ(Bits(a.x), Bits(b.x));
    EXPECT_EQ(Bits(a.y), Bits(b.y));
    EXPECT_EQ(Bits(a.z), Bits(b.z));
}

void ExpectSameTiles(const std::vector<TileInfoToSave>& a, const std::vector<TileInfoToSave>& b) {
    // Ends this helper on a length mismatch, so the loop never indexes past the end of b. The
    // calling test still goes on after the failure.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        EXPECT_EQ(a[i].tileID, b[i].tileID);
        EXPECT_EQ(a[i].tileSpriteName, b[i].tileSpriteName);
        EXPECT_EQ(a[i].floor, b[i].floor);
        EXPECT_EQ(a[i].tileMeshRow, b[i].tileMeshRow);
        EXPECT_EQ(a[i].tileMeshColumn, b[i].tileMeshColumn);
        ExpectSameBits(a[i].curPos, b[i].curPos);
        ExpectSameBits(a[i].prePos, b[i].prePos);
        EXPECT_EQ(a[i].isUperFloorPlacedTile, b[i].isUperFloorPlacedTile);
        EXPECT_EQ(a[i].isAddToTileWithNoUperList, b[i].isAddToTileWithNoUperList);
        EXPECT_EQ(a[i].uperFloorTileList, b[i].uperFloorTileList);
    }
}

// What a program that is not ours makes of the file: the openssl tool, key in hex.
std::string OpenWithOpensslTool(const std::string& path, const std::string& key) {
    std::string hex;
    // Unsigned, so that a byte above 0x7f prints as two digits; a negative char would widen to
    // eight and be cut off by the buffer of two digits and a terminator.
    for (unsigned char c : key) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", c);
        hex += two;
    }
    // -K takes the raw key in hex, so no password derivation is involved, and ECB needs no IV. -A
    // makes the tool read the Base64 as one line, which is how the save is written.
    const std::string command = "openssl enc -d -aes-256-ecb -base64 -A -K " + hex + " -in '" + path + "' 2>/dev/null";
    // pclose runs on every return and is skipped for a null pipe. A failed popen gives an empty
    // string, which then fails the caller's comparison.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    if (!pipe) return out;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, got);
    return out;
}

class SaveTest : public SaveFolderFixture {};

// The smallest type that IOHelper can write through Reflect, so a test can set the plaintext
// length to the byte.
struct Note {
    std::string s;
    template <class V>
    void Reflect(V& v) {
        v("s", s);
    }
};

TEST_F(SaveTest, EmptySaveIsAnEmptyArrayInTheSaveFolder) {
    Save save;
    const std::string path = save.SavePlayerData();
    EXPECT_EQ(path, Folder().string() + "/Save/GameData.sav");
    EXPECT_EQ(OpenFile(path), "{\"playerCompleteLevel\":[]}");
    auto back = Save::LoadPlayerData(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->playerCompleteLevel.empty());
}

TEST_F(SaveTest, RecordsReadBackFieldByFieldWithEveryFloatBitForBit) {
    Save save;
    save.playerCompleteLevel.push_back(MakeLevel(1, 12));
    save.playerCompleteLevel.push_back(MakeLevel(2, 7));
    // Level 1 keeps the -1 from MakeLevel, so a negative and a positive star count both make the
    // trip.
    save.playerCompleteLevel[1].starCount = 3;
    // Non-ASCII text, quotes, a backslash and a newline: the characters that JSON escaping or a
    // byte-wise copy could spoil.
    save.playerCompleteLevel[1].totalTileList[0].tileSpriteName = "水果 \"quoted\" \\ \n";
    const std::string path = save.SavePlayerData();

    auto back = Save::LoadPlayerData(path);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->playerCompleteLevel.size(), 2u);
    for (size_t l = 0; l < 2; ++l) {
        const LevelInfoToSave& a = save.playerCompleteLevel[l];
        const LevelInfoToSave& b = back->playerCompleteLevel[l];
        EXPECT_EQ(a.levelId, b.levelId);
        EXPECT_EQ(a.starCount, b.starCount);
        ExpectSameTiles(a.totalTileList, b.totalTileList);
        ExpectSameTiles(a.remainTileList, b.remainTileList);
        ExpectSameTiles(a.boxedTileList, b.boxedTileList);
    }
}

TEST_F(SaveTest, PlaintextOfTwoBlocksGivesThreeBlocksOfCipherAnd64Characters) {
    Note note{std::string(24, 'n')};  // {"s":"..."} is 8 + 24 = 32 bytes
    const std::string path = (Folder() / "note.sav").string();
    IOHelper::SetData(path, note);
    const std::string text = platform::Files::ReadAll(path);
    // Padding always adds at least one byte, so 32 bytes of text grow by a whole block of 16 to
    // 48. Base64 turns each 3 bytes into 4 characters, which makes 64 with no line breaks.
    EXPECT_EQ(text.size(), 64u);
    EXPECT_EQ(platform::Crypto::Base64Decode(text).size(), 48u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
}

TEST_F(SaveTest, AnotherProgramOpensTheFileIntoCompactJsonInDeclarationOrder) {
    Save save;
    LevelInfoToSave level;
    level.levelId = 7;
    level.starCount = -1;
    TileInfoToSave tile;
    tile.tileID = 3;
    tile.tileSpriteName = "pear";
    tile.floor = 2;
    tile.tileMeshRow = 4;
    tile.tileMeshColumn = 5;
    // Floats are written with the fewest digits that read back to the same value: 475674976
    // becomes 4.7567498e+08, while whole numbers such as 2 keep their ".0".
    tile.curPos = {0.1f, 475674976.0f, 0.0f};
    tile.prePos = {-1.5f, 2.0f, 1e-45f};
    tile.isUperFloorPlacedTile = true;
    tile.uperFloorTileList = {8, 9};
    level.totalTileList.push_back(tile);
    level.boxedTileList.push_back(tile);
    save.playerCompleteLevel.push_back(level);
    const std::string path = save.SavePlayerData();

    const std::string tileJson =
        "{\"tileID\":3,\"tileSpriteName\":\"pear\",\"floor\":2,\"tileMeshRow\":4,\"tileMeshColumn\":5,"
        "\"curPos\":{\"x\":0.1,\"y\":4.7567498e+08,\"z\":0.0},\"prePos\":{\"x\":-1.5,\"y\":2.0,\"z\":1e-45},"
        "\"isUperFloorPlacedTile\":true,\"isAddToTileWithNoUperList\":false,\"uperFloorTileList\":[8,9]}";
    // The whole text is compared, so a renamed or reordered field or a stray space fails here.
    // Such a change would alter the format of the saves players already have.
    EXPECT_EQ(OpenWithOpensslTool(path, SaveKey::kDefault),
              "{\"playerCompleteLevel\":[{\"levelId\":7,\"starCount\":-1,\"totalTileList\":[" + tileJson +
                  "],\"remainTileList\":[],\"boxedTileList\":[" + tileJson + "]}]}");
}

TEST_F(SaveTest, AFileOfAnotherKeyDoesNotRead) {
    Save save;
    save.playerCompleteLevel.push_back(MakeLevel(1, 30));
    const std::string path = save.SavePlayerData();
    ::setenv(SaveKey::kEnvironmentVariable, "abcdefghijklmnopqrstuvwxyz012345", 1);
    // The file was sealed with the default key above; from here on Save reads with the new one.
    ASSERT_TRUE(SaveKey::Load());
    // Usually the padding gives it away; when the last block happens to look padded, the
    // JSON reader does.
    EXPECT_ANY_THROW(Save::LoadPlayerData(path));
}

TEST_F(SaveTest, TheNullDocumentReadsAsNone) {
    // A well-formed document that holds no save gives an empty optional. A file with no text at
    // all is damage and throws, as the "empty" case of DamagedFilesThrowToTheCaller shows.
    WriteFile(SavePath(), "null");
    EXPECT_FALSE(Save::LoadPlayerData(SavePath()).has_value());
}

TEST_F(SaveTest, DamagedFilesThrowToTheCaller) {
    const std::string good = "{\"playerCompleteLevel\":[]}";
    struct Case {
        const char* what;
        std::string text;
    };
    // The 26 bytes of JSON pad to 32, which is 44 Base64 characters. Cutting 4 leaves 40, still
    // valid Base64, but they decode to 30 bytes, which is not a whole number of AES blocks.
    const std::string cipher = platform::Crypto::Base64Encode(platform::Crypto::AesEcbEncrypt(good, SaveKey::kDefault));
    // The cases fail at different layers. The last one decrypts and parses properly and is wrong
    // only in holding an object where the array belongs.
    const Case cases[] = {
        {"truncated", cipher.substr(0, cipher.size() - 4)},
        {"not Base64", "%%%%"},
        {"empty", ""},
        {"another shape", platform::Crypto::Base64Encode(
                              platform::Crypto::AesEcbEncrypt("{\"playerCompleteLevel\":{\"a\":1}}", SaveKey::kDefault))},
    };
    for (const Case& c : cases) {
        platform::Files::CreateDirectories(Folder() / "Save");
        platform::Files::WriteTruncate(SavePath(), c.text);
        EXPECT_ANY_THROW(Save::LoadPlayerData(SavePath())) << c.what;
    }
    // A missing file throws as well, so an empty optional cannot be taken to mean that there is no
    // file.
    EXPECT_ANY_THROW(Save::LoadPlayerData((Folder() / "missing.sav").string()));
}

TEST_F(SaveTest, AKillBeforeTheRenameLeavesTheOldFileAndACompleteSaveTheNew) {
    // Forked where it stands, so the child writes into this test's own folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    Save before;
    before.playerCompleteLevel.push_back(MakeLevel(1, 9));
    const std::string path = before.SavePlayerData();

    // The block runs in a forked child, so the hook is set only there and the parent's save
    // further down completes. SIGKILL ends the child inside the atomic write without running
    // destructors, so the child does not clean up the folder it shares with the parent.
    EXPECT_EXIT(
        {
            platform::Files::SetAtomicWriteHookForTests([] { std::raise(SIGKILL); });
            Save after;
            after.playerCompleteLevel.push_back(MakeLevel(1, 9));
            after.playerCompleteLevel.push_back(MakeLevel(2, 9));
            after.SavePlayerData();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // One record means the old file is still whole; the interrupted save would have held two.
    auto old = Save::LoadPlayerData(path);
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->playerCompleteLevel.size(), 1u);

    Save after;
    after.playerCompleteLevel.push_back(MakeLevel(1, 9));
    after.playerCompleteLevel.push_back(MakeLevel(2, 9));
    after.SavePlayerData();
    auto now = Save::LoadPlayerData(path);
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(now->playerCompleteLevel.size(), 2u);
}

}  // namespace

namespace {

TEST_F(SaveTest, ManyLevelsReadTheSameInSlicesAndDamageIsStillReported) {
    Save save;
    // Records hold 4 to 8 tiles, so their texts differ in length and cannot be found by a fixed
    // stride.
    for (int l = 1; l <= 40; ++l) save.playerCompleteLevel.push_back(MakeLevel(l, 4 + l % 5));
    // Brackets, commas and escaped quotes inside a name: a slicer that looked for them without
    // tracking strings would cut this record in the wrong place.
    save.playerCompleteLevel[17].totalTileList[0].tileSpriteName = "a \"quoted\" ] , { name";
    const std::string path = save.SavePlayerData();
    auto back = Save::LoadPlayerData(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(platform::ToJson(*back), platform::ToJson(save));

    std::string json = platform::ToJson(save);
    // Levels count from 1 and indices from 0, so level 30 must be reported as
    // playerCompleteLevel[29]. That index has to be the one in the whole array, not in the slice
    // being read.
    const size_t at = json.find("\"levelId\":30");
    json.replace(at, 12, "\"levelId\":\"x\"");
    WriteFile(SavePath(), json);
    try {
        Save::LoadPlayerData(SavePath());
        ADD_FAILURE() << "a record of the wrong shape read";
    } catch (const platform::JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("playerCompleteLevel[29].levelId"), std::string::npos) << e.what();
    }
}

// The file is opened a window at a time. Wherever the windows end (inside a record, inside
// the text that opens one, a record longer than a window), the records, where their texts lie
// and every damage read as when the whole text is opened at once.
TEST_F(SaveTest, AFileReadInWindowsReadsAsInOnePiece) {
    Save save;
    for (int l = 1; l <= 30; ++l) save.playerCompleteLevel.push_back(MakeLevel(l, 3 + l % 6));
    // This name imitates the text that opens a record, to catch a reader that searches for that
    // text without noticing it is inside a string.
    save.playerCompleteLevel[11].totalTileList[0].tileSpriteName = "a \"quoted\" ,{\"levelId\": name";
    const std::string path = save.SavePlayerData();
    const std::string json = platform::ToJson(save);
    const size_t opening = json.find(",{\"levelId\":5,");
    // The sizes place the window ends on purpose: 40 is shorter than any record, opening + 4 stops
    // just after the ,{"l of level 5, json.size() - 1 leaves one byte for a second window, and
    // json.size() fits exactly.
    for (size_t window : {size_t{40}, size_t{100}, opening + 4, size_t{1000}, size_t{4096}, json.size() - 1, json.size(),
                          SaveDocumentReader::kWindowBytes}) {
        SCOPED_TRACE(window);
        SaveDocument document =
            SaveDocumentReader::Read(std::make_shared<const OpenedSaveFile>(path, SaveKey::Get()), window);
        ASSERT_TRUE(document.save.has_value());
        EXPECT_EQ(platform::ToJson(*document.save), json);
        // Must hold before the loop below, which indexes 30 entries.
        ASSERT_EQ(document.levels.size(), 30u);
        // Offset and size refer to the decrypted JSON of the whole file and cover one record from
        // brace to brace, without the comma between records. An offset counted from the start of a
        // window would fail here for later records.
        for (size_t i = 0; i < 30; ++i)
            EXPECT_EQ(json.substr(document.levels[i].offset, document.levels[i].size),
                      platform::ToJson(save.playerCompleteLevel[i])) << i;
    }
    std::string damaged = json;
    damaged.replace(damaged.find("\"levelId\":20"), 12, "\"levelId\":\"x\"");
    WriteFile(SavePath(), damaged);
    // The same path must be reported whether the damage lies many windows in or the default size
    // is used: level 20 is index 19 in both.
    for (size_t window : {size_t{100}, SaveDocumentReader::kWindowBytes}) {
        try {
            SaveDocumentReader::Read(std::make_shared<const OpenedSaveFile>(SavePath(), SaveKey::Get()), window);
            ADD_FAILURE() << "a record of the wrong shape read, window " << window;
        } catch (const platform::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find("playerCompleteLevel[19].levelId"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
