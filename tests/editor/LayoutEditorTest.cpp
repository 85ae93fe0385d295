// The layout editor in its own scene on the headless engine, driven by mouse clicks at the
// places of its controls and of the mesh's cells: cells clicked become the first floor of a
// board dealt live, a fair record is saved to the player's layouts file and comes back as it
// was clicked, and a record that breaks a check is refused with its reason, writing nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/GameLogic.h"
#include "board/UserLayouts.h"
#include "editor/LayoutEditor.h"
#include "persistence/AppConst.h"
#include "platform/TempFolder.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/data/Files.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

class LayoutEditorTest : public ::testing::Test {
protected:
    tilestack_test::TempFolder data{"editor"};
    platform::HeadlessBackend backend;
    std::unique_ptr<platform::Engine> engine;
    LayoutEditor* editor = nullptr;
    GameLogic* logic = nullptr;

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
    void TearDown() override {
        engine.reset();
        AppConst::Clear();
    }
    void Frame() {
        backend.Advance(1.0f / 60);
        engine->Step(1.0f / 60);
    }
    // A press and, a frame later, its release at a screen point, as a person clicks.
    void ClickAt(platform::Vector2 screen) {
        platform::RawEvent e;
        e.position = screen;
        e.button = 1;
        e.kind = platform::RawEvent::Kind::MouseDown;
        backend.Push(e);
        Frame();
        e.kind = platform::RawEvent::Kind::MouseUp;
        backend.Push(e);
        Frame();
    }
    void Click(const char* control) {
        platform::GameObject* go = platform::SceneManager::Current().FindByName(control);
        ASSERT_NE(go, nullptr) << control;
        ASSERT_TRUE(go->activeInHierarchy()) << control;
        ClickAt(platform::Canvas::ToScreen(go->transform().position(), backend.ScreenSize()));
    }
    void ClickCell(int row, int column) {
        ClickAt(platform::Camera::main()->WorldToScreenPoint(logic->tileMesh[row][column]));
    }
    std::string TextOf(const char* name) const {
        platform::GameObject* go = platform::SceneManager::Current().FindByName(name);
        const platform::Text* t = go ? go->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Clicks the rule button until it shows `rule`.
    void ChooseRule(const std::string& rule) {
        for (int k = 0; k < 8 && TextOf("ruleBtnLabel") != "RULE: " + rule; ++k) Click("ruleBtn");
        ASSERT_EQ(TextOf("ruleBtnLabel"), "RULE: " + rule);
    }
    int TilesOnFloor(int floor) const {
        int n = 0;
        for (const TileInfo* t : logic->tileList) n += t->floor == floor ? 1 : 0;
        return n;
    }
    std::filesystem::path LayoutsFile() const { return data.Path() / UserLayouts::kFileName; }
};

TEST_F(LayoutEditorTest, ClickedCellsAreDealtLiveAndAFairRecordSavesAsClicked) {
    // The cells and rule of the first authored layout, clicked in by hand.
    const FirstFloorTilePos model = logic->firstFloorTilePos.allFirstFloorTilePosList.at(0);
    ASSERT_EQ(model.createTileType, CreateTileType::TwoPointInCorner);
    Click("clearBtn");
    EXPECT_TRUE(logic->tileList.empty());
    ChooseRule("2 corners");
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
    EXPECT_EQ(record.createTileType, CreateTileType::TwoPointInCorner);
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

}  // namespace
