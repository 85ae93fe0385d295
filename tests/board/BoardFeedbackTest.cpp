// The board's outward calls, heard by a listener of the test's own with no screen in the
// scene: each comes at the moment its rule acts, in the rule's order, and the rules play on
// the same with or without anyone listening.
#include <memory>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/GameTouchCtrl.h"
#include "board/RecordingFeedback.h"

namespace {
using Calls = std::vector<std::string>;
using Recorder = RecordingFeedback;

class Told : public BoardFixture {
protected:
    std::unique_ptr<Recorder> heard;

    void SetUp() override {
        BoardFixture::SetUp();
        platform::GameObject::Create("GameTouchCtrl")->AddComponent<GameTouchCtrl>();
        engine.templates().LoadFromText("Prefabs/Windows/SettleGameView", R"({"name":"SettleGameView"})");
        heard = std::make_unique<Recorder>(*logic);
        logic->gameView = heard.get();
        logic->feedback = heard.get();
    }
    void TearDown() override {
        logic->gameView = nullptr;
        logic->feedback = nullptr;
        BoardFixture::TearDown();
    }
    // A real click on the tile's place, through the camera and the hit test.
    void Tap(const TileInfo* t) { ClickAt(t->transform().position()); }
};
}  // namespace

TEST_F(Told, TheLastTripleTellsEachTapEachMergeAndTheWinBeforeTheResultWindow) {
    std::vector<TileInfo*> tiles{Place(1, 5, 3, "A"), Place(1, 5, 7, "A"), Place(1, 5, 11, "A")};
    ShowBoard();
    for (TileInfo* t : tiles) Tap(t);
    EXPECT_EQ(heard->calls, (Calls{"click 0/3", "click 1/2", "click 2/1"})) << "each click before its tile moves";
    heard->calls.clear();
    Land();
    // Each tile: its effects while whole, its chime and time once gone, and the win while
    // the board is empty; the result window is asked for after the first win.
    EXPECT_EQ(heard->calls, (Calls{"merge0 3/0", "chime 2/0", "+10s 2/0", "won 2/0",   //
                                   "merge1 2/0!", "chime 1/0!", "+10s 1/0!", "won 1/0!",  //
                                   "merge2 1/0!", "chime 0/0!", "+10s 0/0!", "won 0/0!"}));
}

TEST_F(Told, AFullBoxIsLostAfterTheResultWindowAndAPaidResurrectAsksForTheShownStars) {
    const std::string faces = "ABCDEFG";
    std::vector<TileInfo*> picks;
    for (size_t i = 0; i < faces.size(); ++i)
        picks.push_back(Place(1, 3 + 4 * static_cast<int>(i / 4), 3 + 4 * static_cast<int>(i % 4), faces.substr(i, 1)));
    Place(1, 15, 3, "A");
    Place(1, 15, 7, "A");
    ShowBoard();
    for (size_t i = 0; i + 1 < picks.size(); ++i) Tap(picks[i]);
    Land();
    heard->calls.clear();
    Tap(picks.back());
    Land();
    EXPECT_EQ(heard->calls, (Calls{"click 6/3", "lost 7/2!"}));
    EXPECT_EQ(logic->gameStar, 0);
    EXPECT_FALSE(logic->isCanCliCk);

    heard->calls.clear();
    AppConst::TotalCurrencyCount = 100;
    ASSERT_TRUE(logic->Resurrect());
    // The hint has put the two A tiles on their way before the countdown is given back.
    EXPECT_EQ(heard->calls, (Calls{"stars? 9/0!", "+30s 9/0!", "counting 9/0!"}));
    EXPECT_EQ(logic->gameStar, heard->stars);
    EXPECT_EQ(AppConst::TotalCurrencyCount, 50);
}

TEST_F(Told, WithNoListenerTheRulesPlayTheSame) {
    logic->gameView = nullptr;
    logic->feedback = nullptr;
    std::vector<TileInfo*> tiles{Place(1, 5, 3, "A"), Place(1, 5, 7, "A"), Place(1, 5, 11, "A"), Place(1, 9, 3, "B")};
    ShowBoard();
    for (size_t i = 0; i < 3; ++i) Tap(tiles[i]);
    Land();
    EXPECT_TRUE(logic->waitingToMergeTileList.empty());
    EXPECT_EQ(logic->tileList.size(), 1u);
    AppConst::TotalCurrencyCount = 100;
    EXPECT_TRUE(logic->Resurrect()) << "paid, with no stars to take back";
    EXPECT_EQ(AppConst::TotalCurrencyCount, 50);
    EXPECT_TRUE(heard->calls.empty());
}

TEST_F(Told, EachWayIntoALevelStartsItsCountdownOnce) {
    AppConst::PlayerCompleteLevel = 5;
    logic->CreateNewGame();
    ASSERT_FALSE(logic->tileList.empty());
    const size_t dealt = logic->tileList.size();
    EXPECT_EQ(heard->calls, (Calls{"fresh time 0/" + std::to_string(dealt)})) << "told once the level is dealt";

    heard->calls.clear();
    logic->RecoverGame();  // left for the home page and back: the tiles are still here
    EXPECT_EQ(heard->calls, (Calls{"resumed time 0/" + std::to_string(dealt)})) << "told before the board is back";

    heard->calls.clear();
    logic->RestartGame();
    EXPECT_EQ(heard->calls, (Calls{"fresh time 0/" + std::to_string(dealt)})) << "told before the old tiles go";
}

TEST_F(Told, ThePropLessonsPointAtTheirButtonOnceTheBoxHoldsTwoTiles) {
    struct Case {
        int level;
        const char* lesson;
    };
    for (const Case c : {Case{2, "hint lesson 2/2"}, Case{3, "backstep lesson 2/2"}, Case{4, "refresh lesson 2/2"}}) {
        SCOPED_TRACE(c.level);
        AppConst::IsGuide = 0;
        logic->playerLevel = c.level;
        logic->isGuideHint = logic->isGuideBackstep = logic->isGuideRefresh = false;
        std::vector<TileInfo*> tiles{Place(1, 5, 3, "A"), Place(1, 5, 7, "B"), Place(1, 9, 3, "C"), Place(1, 9, 7, "D")};
        ShowBoard();
        Tap(tiles[0]);
        Tap(tiles[1]);
        Frame();
        Frame();
        EXPECT_EQ(heard->calls, (Calls{"click 0/4", "click 1/3", c.lesson})) << "once, not every frame";
        logic->InitGameData();
        heard->calls.clear();
    }
}
