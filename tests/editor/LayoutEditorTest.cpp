// The layout editor in its own scene on the headless engine, driven by mouse clicks at the
// places of its controls and of the mesh's cells: cells clicked become the first floor of a
// board dealt live, a fair record is saved to the player's layouts file and comes back as it
// was clicked, and a record that breaks a check is refused with its reason, writing nothing.
#include <string>

#include "board/UserLayouts.h"
#include "editor/LayoutDraft.h"
#include "editor/LayoutEditor.h"
#include "platform/core/LogCapture.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "screens/ScreenFlowFixture.h"

namespace {

class LayoutEditorTest : public ScreenFlowFixture {
protected:
    LayoutEditor* editor = nullptr;

    // The editor's scene instead of the game's.
    void SetUp() override {
        AppConst::ResetToDefaults();
        platform::Random::Seed(99);
        engine = std::make_unique<platform::Engine>(backend, platform::EngineOptions{TILESTACK_SOURCE_ASSETS, data.Path()});
        ASSERT_TRUE(engine->scenes().LoadSceneNow("LayoutEditor"));
        Frame();
        editor = platform::SceneManager::Current().FindObjectOfType<LayoutEditor>();
        logic = platform::SceneManager::Current().FindObjectOfType<GameLogic>();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(logic, nullptr);
    }
    void Click(const char* control) { ScreenFlowFixture::Click(Named(control)); }
    void ClickCell(int row, int column) {
        ClickAt(platform::Camera::main()->WorldToScreenPoint(logic->tileMesh[row][column]));
    }
    std::string TextOf(const char* name) const {
        platform::GameObject* go = Named(name);
        const platform::Text* t = go ? go->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Clicks the rule button until it shows `rule`.
    void ChooseRule(const std::string& rule) {
        for (int k = 0; k < 8 && TextOf("ruleBtnLabel") != "RULE: " + rule; ++k) Click("ruleBtn");
        ASSERT_EQ(TextOf("ruleBtnLabel"), "RULE: " + rule);
    }
    bool TileAt(int floor, int row, int column) const {
        for (const TileInfo* t : logic->tileList)
            if (t->floor == floor && t->tileMeshRow == row && t->tileMeshColumn == column) return true;
        return false;
    }
    int TilesOnFloor(int floor) const {
        int n = 0;
        for (const TileInfo* t : logic->tileList) n += t->floor == floor ? 1 : 0;
        return n;
    }
    std::filesystem::path LayoutsFile() const { return data.Path() / UserLayouts::kFileName; }
};

TEST_F(LayoutEditorTest, ClickedCellsAreDealtLiveAndAFairRecordSavesAsClicked) {
    // The cells and rule of the first authored layout that is not a special, clicked in by hand.
    FirstFloorTilePos model;
    for (const FirstFloorTilePos& r : logic->firstFloorTilePos.allFirstFloorTilePosList)
        if (!r.isSpecial) {
            model = r;
            break;
        }
    ASSERT_FALSE(model.firstFloorTileList.empty());
    LayoutDraft asAuthored;
    asAuthored.record = model;
    Click("clearBtn");
    EXPECT_TRUE(logic->tileList.empty());
    ChooseRule(asAuthored.RuleName());
    const std::vector<ArrayInfo>& clicked = model.firstFloorTileList;
    for (const ArrayInfo& cell : clicked) ClickCell(cell.i, cell.j);
    EXPECT_EQ(TilesOnFloor(1), static_cast<int>(clicked.size()));
    EXPECT_GT(TilesOnFloor(2), 0);  // generated live at the preview's 3 floors
    EXPECT_GT(TilesOnFloor(3), 0);
    for (const TileInfo* t : logic->tileList) EXPECT_NE(t->tileSprite, nullptr);  // and dealt
    EXPECT_EQ(TextOf("statusLine"), "Fair at 2 to 7 floors: ready to save");

    Click("saveBtn");
    EXPECT_EQ(TextOf("statusLine"), "Saved as my layout 1001 in my_layouts.json");
    const FirstFloorTilePosConfig saved = UserLayouts::Read(LayoutsFile());
    ASSERT_EQ(saved.allFirstFloorTilePosList.size(), 1u);
    const FirstFloorTilePos& record = saved.allFirstFloorTilePosList[0];
    EXPECT_FALSE(record.isSpecial);
    EXPECT_EQ(record.createTileType, model.createTileType);
    ASSERT_EQ(record.firstFloorTileList.size(), clicked.size());
    for (size_t k = 0; k < clicked.size(); ++k) {
        EXPECT_EQ(record.firstFloorTileList[k].i, clicked[k].i);
        EXPECT_EQ(record.firstFloorTileList[k].j, clicked[k].j);
    }
    // A second click on a cell clears it again.
    ClickCell(clicked[0].i, clicked[0].j);
    EXPECT_EQ(TilesOnFloor(1), static_cast<int>(clicked.size()) - 1);
}

TEST_F(LayoutEditorTest, ARecordThatBreaksACheckIsRefusedAndNothingIsWritten) {
    platform::LogCapture log;
    Click("clearBtn");
    ChooseRule("4 corners");
    for (ArrayInfo cell : {ArrayInfo{8, 7}, ArrayInfo{8, 9}, ArrayInfo{10, 7}, ArrayInfo{10, 9}}) ClickCell(cell.i, cell.j);
    EXPECT_EQ(TextOf("statusLine"), "2 floors: 6 tiles, want at least 30");
    Click("saveBtn");
    EXPECT_EQ(TextOf("statusLine"), "Not saved: 2 floors: 6 tiles, want at least 30");
    EXPECT_TRUE(log.Has("layout editor: Not saved: 2 floors: 6 tiles, want at least 30"));
    EXPECT_FALSE(platform::Files::Exists(LayoutsFile()));

    // A cell of the mesh's edge, whose tile would stand outside the board area, is not taken.
    ClickCell(10, 0);
    EXPECT_EQ(TextOf("statusLine"), "Cell (10, 0) lies outside the board area");
    EXPECT_EQ(editor->draft.record.firstFloorTileList.size(), 4u);
    EXPECT_EQ(TilesOnFloor(1), 4);
}

TEST_F(LayoutEditorTest, TheMyLayoutsSwitchIsStoredInItsOwnFile) {
    EXPECT_EQ(TextOf("myLayoutsBtnLabel"), "MY LAYOUTS: OFF");
    Click("myLayoutsBtn");
    EXPECT_EQ(TextOf("myLayoutsBtnLabel"), "MY LAYOUTS: ON");
    EXPECT_TRUE(UserLayouts::SwitchedOn(data.Path()));
    EXPECT_FALSE(platform::Files::Exists(data.Path() / "settings.json"));  // no campaign key
    Click("myLayoutsBtn");
    EXPECT_FALSE(UserLayouts::SwitchedOn(data.Path()));
}

TEST_F(LayoutEditorTest, ASpecialLayoutsOwnFloorsAreClickedFloorByFloor) {
    Click("clearBtn");
    // A generated rule has only its first floor to edit.
    ChooseRule("4 corners");
    Click("editFloorBtn");
    EXPECT_EQ(TextOf("editFloorBtnLabel"), "FLOOR 1");
    ChooseRule("own floors");
    // Floor 1: 7 x 6 touching tiles in rows 4-16, columns 3-13.
    for (int r = 4; r <= 16; r += 2)
        for (int c = 3; c <= 13; c += 2) ClickCell(r, c);
    EXPECT_EQ(TilesOnFloor(1), 42);
    EXPECT_EQ(TilesOnFloor(2), 0);

    // Each upper floor where it is clicked, up to the floors the preview builds.
    Click("editFloorBtn");
    EXPECT_EQ(TextOf("editFloorBtnLabel"), "FLOOR 2");
    ClickCell(9, 8);
    ClickCell(9, 10);
    EXPECT_TRUE(TileAt(2, 9, 8));
    EXPECT_TRUE(TileAt(2, 9, 10));
    EXPECT_FALSE(TileAt(1, 9, 8));
    Click("editFloorBtn");
    EXPECT_EQ(TextOf("editFloorBtnLabel"), "FLOOR 3");
    ClickCell(9, 9);
    EXPECT_TRUE(TileAt(3, 9, 9));
    Click("editFloorBtn");
    EXPECT_EQ(TextOf("editFloorBtnLabel"), "FLOOR 4");
    ClickCell(7, 9);
    EXPECT_FALSE(TileAt(4, 7, 9));  // the preview builds 3 floors
    EXPECT_EQ(TextOf("floorsLabel"), "3 floors");
    Click("moreFloorsBtn");
    EXPECT_EQ(TextOf("floorsLabel"), "4 floors");
    EXPECT_TRUE(TileAt(4, 7, 9));
    Click("editFloorBtn");
    EXPECT_EQ(TextOf("editFloorBtnLabel"), "FLOOR 1");

    const FirstFloorTilePos& r = editor->draft.record;
    EXPECT_TRUE(r.isSpecial);
    ASSERT_EQ(r.secondFloorTileList.size(), 2u);
    EXPECT_EQ(r.secondFloorTileList[1].j, 10);
    ASSERT_EQ(r.thirdFloorTileList.size(), 1u);
    ASSERT_EQ(r.fourthFloorTileList.size(), 1u);
    EXPECT_EQ(r.fourthFloorTileList[0].i, 7);
}

// Saved in the editor, switched on there, and read by the campaign's generator after the
// way back through the launch: the record the game deals from is the one saved.
TEST_F(LayoutEditorTest, ASavedRecordComesBackToTheCampaignAsSaved) {
    platform::Settings::Shared().Open(data / "settings.json");
    Click("saveBtn");  // the first authored layout, as the editor opens with it
    ASSERT_EQ(TextOf("statusLine"), "Saved as my layout 1001 in my_layouts.json");
    Click("myLayoutsBtn");
    const FirstFloorTilePosConfig saved = UserLayouts::Read(LayoutsFile());
    ASSERT_EQ(saved.allFirstFloorTilePosList.size(), 1u);
    FirstFloorTilePos record = saved.allFirstFloorTilePosList[0];
    // Saved unchanged, it is the authored record itself but for its Id.
    FirstFloorTilePos authored = logic->firstFloorTilePos.allFirstFloorTilePosList.at(0);
    authored.Id = record.Id;
    EXPECT_EQ(platform::ToJson(record), platform::ToJson(authored));

    Click("backBtn");
    Play(2.5f);  // the launch's second, then the game scene
    GameLogic* campaign = GameLogic::Instance();
    ASSERT_NE(platform::SceneManager::Current().FindObjectOfType<GameView>(), nullptr);
    ASSERT_FALSE(campaign->firstFloorTilePos.allFirstFloorTilePosList.empty());
    FirstFloorTilePos last = campaign->firstFloorTilePos.allFirstFloorTilePosList.back();
    EXPECT_EQ(platform::ToJson(last), platform::ToJson(record));
    platform::Settings::Shared().Open({});
}

// The records the editor writes are in the authored file's own form: the game's layouts,
// read and written by the same code, come out byte for byte as they are stored.
TEST(LayoutRecordFormat, TheAuthoredFileIsWrittenBackByteForByte) {
    const std::string authored =
        platform::Files::ReadAll(std::filesystem::path(TILESTACK_SOURCE_ASSETS) / "data" / "FirstFloorTilePosConfig.json");
    FirstFloorTilePosConfig records;
    platform::FromJson(authored, records);
    ASSERT_GT(records.allFirstFloorTilePosList.size(), 10u);
    std::string written = platform::ToJson(records);
    std::string stored = authored;
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
    EXPECT_EQ(written, stored);
}

}  // namespace
