// The recycling grid: cells only for the rows in view, reuse as it scrolls, the provider's
// data in reused cells, empty slots, clipping of cells outside the viewport.
#include "platform/ui/GridView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/data/TemplateStore.h"
#include "platform/ui/GridItem.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Clicks on any cell. It is global because the cells are built from a template and the test has no
// pointer to hand them; SetUp resets it.
int g_cellClicks = 0;

class CellClick : public Component, public IPointerClickHandler {
    TS_COMPONENT(CellClick)
public:
    void OnPointerClick(const PointerEventData&) override { ++g_cellClicks; }
};
// Templates name components by text, so the type has to be registered before kCell can be
// instantiated.
TS_REGISTER_COMPONENT(CellClick);

// The label is no raycast target, so a press on the text falls through to the cell's own image.
constexpr const char* kCell = R"({"name": "LevelItemPrefab", "size": [100, 100],
  "components": [{"type": "UIImage"}, {"type": "CellClick"}],
  "children": [{"name": "label", "size": [100, 40], "components": [{"type": "Text", "raycastTarget": false}]}]})";

// 3 columns of 100 x 100 cells in a 300 x 250 viewport at the canvas centre: rows 0-2 are
// (partly) in view, row 3 is the spare.
constexpr const char* kGrid = R"({"name": "grid", "size": [300, 250],
  "components": [{"type": "UIImage"}, {"type": "GridView", "columns": 3, "cellSize": [100, 100],
                  "cellTemplates": {"LevelItemPrefab": "Cells/LevelItemPrefab"}}]})";

// A three-column grid built from templates, with 30 texts for the provider to show. Tests call
// Init after adjusting the data, then scroll, refresh or tap and look at the cells.
class UiGrid : public tilestack_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        g_cellClicks = 0;
        // Stored under the path that kGrid's cellTemplates gives for this prefab name, which is
        // how NewListViewItem finds it.
        engine.templates().LoadFromText("Cells/LevelItemPrefab", kCell);
        GameObject* go = engine.templates().Instantiate(*engine.templates().LoadFromText("Grid", kGrid), canvas);
        grid = go->GetComponent<GridView>();
        // Indices 3, 10, 17 and 24 are blank; any other index holds its number plus one, so index
        // 4 reads "5".
        for (int i = 0; i < 30; ++i) data.push_back(i % 7 == 3 ? "" : std::to_string(i + 1));
    }

    void Init(int count) {
        grid->InitGridView(count, [this](GridView& view, int index) -> GridItem* {
            // Tested before a cell is taken, so an index past the data leaves its slot empty
            // without using one from the pool.
            if (index >= static_cast<int>(data.size())) return nullptr;
            GridItem* cell = view.NewListViewItem("LevelItemPrefab");
            // The flag stays set while a cell is recycled, so setUps counts cells made rather than
            // provider calls.
            if (!cell->IsInitHandlerCalled) {
                cell->IsInitHandlerCalled = true;
                ++setUps;
            }
            // Written on each call, blanks included; skipping a blank would leave the previous
            // index's text in a reused cell.
            cell->gameObject().Find("label")->GetComponent<Text>()->SetText(data[index]);
            return cell;
        });
    }

    std::string Label(int index) const {
        GridItem* cell = grid->GetShownItemByItemIndex(index);
        // A missing cell gets its own text, so it cannot be mistaken for a cell showing a blank.
        return cell ? cell->gameObject().Find("label")->GetComponent<Text>()->text : "<no cell>";
    }

    std::set<GridItem*> AllCells() const {
        std::vector<GridItem*> cells;
        // The true includes inactive objects, so cells waiting in the pool are counted as well.
        grid->gameObject().GetComponentsInChildren<GridItem>(cells, true);
        return {cells.begin(), cells.end()};
    }

    GridView* grid = nullptr;
    std::vector<std::string> data;
    int setUps = 0;
};

}  // namespace

TEST_F(UiGrid, OnlyVisibleRowsAndOneSpareHaveCells) {
    Init(30);
    // A 250-high viewport touches rows 0 to 2 of 100 each; with the spare row 3 that makes 4 x 3 =
    // 12 cells.
    EXPECT_EQ(AllCells().size(), 12u);
    EXPECT_EQ(setUps, 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Label(i), data[i]) << i;
        EXPECT_EQ(grid->GetShownItemByItemIndex(i)->ItemIndex, i);
    }
    EXPECT_EQ(grid->GetShownItemByItemIndex(12), nullptr);
}

TEST_F(UiGrid, ScrolledOutCellsAreReusedWithTheirNewIndexData) {
    Init(30);
    GridItem* first = grid->GetShownItemByItemIndex(0);
    const std::set<GridItem*> before = AllCells();
    // 500 / 100 puts row 5 at the top, and rows 5 to 8 hold indices 15 to 26.
    grid->SetScrollOffset(500);  // rows 5 to 8 now
    EXPECT_EQ(AllCells(), before) << "no cell was made, every one was reused";
    EXPECT_EQ(setUps, 12) << "set-up runs once per cell, not per reuse";
    // The pointer taken at index 0 is still a live cell, now carrying one of the new indices.
    EXPECT_GE(first->ItemIndex, 15);
    for (int i = 15; i < 27; ++i) EXPECT_EQ(Label(i), data[i]) << i;
    EXPECT_EQ(Label(17), "") << "blank data reached a reused cell that showed a number before";
    EXPECT_EQ(grid->GetShownItemByItemIndex(0), nullptr);
}

TEST_F(UiGrid, ProviderReturningNullLeavesTheSlotEmpty) {
    // Index 21 is now the last with data, and it is also the first index of the last page.
    data.resize(22);
    Init(30);
    grid->SetScrollOffset(grid->MaxScrollOffset());  // rows 7 to 9: indices 21 to 29
    EXPECT_NE(grid->GetShownItemByItemIndex(21), nullptr);
    for (int i = 22; i < 30; ++i) EXPECT_EQ(grid->GetShownItemByItemIndex(i), nullptr) << i;
    int active = 0;
    for (GridItem* cell : AllCells()) active += cell->gameObject().activeSelf() ? 1 : 0;
    EXPECT_LE(active, 12);
}

TEST_F(UiGrid, RefreshAsksAgainAndKeepsTheCells) {
    Init(30);
    GridItem* cell4 = grid->GetShownItemByItemIndex(4);
    data[4] = "changed";
    grid->RefreshAllShownItem();
    EXPECT_EQ(Label(4), "changed");
    // A refresh gives an index the cell it already had, so pointers to shown cells stay good
    // across it.
    EXPECT_EQ(grid->GetShownItemByItemIndex(4), cell4);
    EXPECT_EQ(AllCells().size(), 12u);
}

TEST_F(UiGrid, DragScrollsAndDoesNotClickTheCell) {
    Init(30);
    Frame();
    Down({0, 0});
    Move({0, 150});
    Up({0, 150});
    // Dragging up moves the content up with the pointer, so the offset grows by the full 150,
    // including the part that crossed the drag threshold.
    EXPECT_FLOAT_EQ(grid->scrollOffset(), 150);
    EXPECT_EQ(g_cellClicks, 0);
    // With 150 scrolled off, the centre is 150 + 125 = 275 down the content: row 2, middle column,
    // index 7. A plain tap there must still click after the drag.
    Tap({0, 0});
    EXPECT_EQ(g_cellClicks, 1);
}

TEST_F(UiGrid, WheelScrollsWithinTheContent) {
    Init(30);
    Wheel(-1, {0, 0});
    EXPECT_FLOAT_EQ(grid->scrollOffset(), grid->scrollSensitivity);
    Wheel(100, {0, 0});
    // Scrolling back past the top stops at 0.
    EXPECT_FLOAT_EQ(grid->scrollOffset(), 0);
    Wheel(-100, {0, 0});
    // 30 items in 3 columns make 10 rows, 1000 high; less the 250 in view, the offset stops at
    // 750.
    EXPECT_FLOAT_EQ(grid->scrollOffset(), 1000 - 250);
}

TEST_F(UiGrid, SpareRowOutsideTheViewportIsNotHit) {
    Init(30);
    // Row 3 spans canvas y -175 .. -275; the viewport ends at -125.
    ASSERT_NE(grid->GetShownItemByItemIndex(9), nullptr);
    // This point is inside the first cell of row 3, index 9, but below the viewport, so the clip
    // has to keep the cell from being hit.
    Tap({-100, -200});
    EXPECT_EQ(g_cellClicks, 0);
    EXPECT_FALSE(engine.events().IsPointerOverUI(-1));
}

TEST_F(UiGrid, MoveToItemAndShrinkTheCount) {
    Init(30);
    grid->MovePanelToItemIndex(13);
    // Index 13 is in row 13 / 3 = 4, and 4 x 100 brings that row to the top.
    EXPECT_FLOAT_EQ(grid->scrollOffset(), 400);
    EXPECT_EQ(Label(13), data[13]);
    grid->SetListItemCount(6);
    // Six items make two rows, 200 high, which fit in 250, so the old offset of 400 has to be
    // pulled back to 0.
    EXPECT_FLOAT_EQ(grid->scrollOffset(), 0);
    EXPECT_EQ(Label(5), data[5]);
    EXPECT_EQ(grid->GetShownItemByItemIndex(6), nullptr);
}

TEST_F(UiGrid, UnknownTemplateIsReportedOnceAndGivesNoCell) {
    LogCapture log;
    EXPECT_EQ(grid->NewListViewItem("NoSuchPrefab"), nullptr);
    // The second request fails in the same way but adds nothing to the log.
    EXPECT_EQ(grid->NewListViewItem("NoSuchPrefab"), nullptr);
    int reports = 0;
    for (const auto& line : log.Lines()) reports += line.text.find("NoSuchPrefab") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
}

TEST_F(UiGrid, BrokenLayoutFieldsAreReportedAndDefaulted) {
    LogCapture log;
    const TemplateNode* node = engine.templates().LoadFromText("BrokenGrid", R"({"name": "g", "size": [300, 300],
        "components": [{"type": "GridView", "columns": 0, "cellSize": [0, 50], "padding": [1, 2]}]})");
    GridView* g = engine.templates().Instantiate(*node, canvas)->GetComponent<GridView>();
    EXPECT_EQ(g->columns, 1);
    // The zero width makes the whole field fall back, so the valid 50 is replaced too.
    EXPECT_EQ(g->cellSize, (Vector2{100, 100}));
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.error ? 1 : 0;
    // One error for each bad field: zero columns, a zero cell width, and a padding with only two
    // numbers.
    EXPECT_EQ(errors, 3);
    g->InitGridView(5, nullptr);  // no provider: every slot stays empty
    EXPECT_EQ(g->GetShownItemByItemIndex(0), nullptr);
}

TEST_F(UiGrid, CellTakenButNotReturnedGoesBackToThePool) {
    grid->InitGridView(30, [](GridView& view, int index) -> GridItem* {
        GridItem* cell = view.NewListViewItem("LevelItemPrefab");
        // The cell was taken from the pool before the answer is known, so for odd indices the grid
        // has to notice it was not returned and take it back.
        return index % 2 == 0 ? cell : nullptr;  // odd indices change their mind
    });
    // Counted after the first fill. If unreturned cells were lost, each refresh would need new
    // ones and the number would grow.
    const size_t made = AllCells().size();
    for (int i = 0; i < 5; ++i) grid->RefreshAllShownItem();
    EXPECT_EQ(AllCells().size(), made) << "refreshing makes no new cells";
    EXPECT_EQ(grid->GetShownItemByItemIndex(1), nullptr);
    EXPECT_NE(grid->GetShownItemByItemIndex(2), nullptr);
    int active = 0;
    for (GridItem* cell : AllCells()) active += cell->gameObject().activeSelf() ? 1 : 0;
    // Indices 0, 2, 4, 6, 8 and 10; the cells taken for odd indices must be inactive, not left on
    // screen.
    EXPECT_EQ(active, 6) << "only the even indices of the 12 in view show a cell";
}
