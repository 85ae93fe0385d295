/*
 * Feeds the level grid: the records of started levels are spread over one slot per level, and the
 * grid asks for cells by index through a callback. Init builds the list, sets up the grid once,
 * then refreshes and scrolls it. The list holds pointers into the game's own records, so each
 * lookup first checks that those records have not moved or grown.
 */
#include "screens/LevelCtrl.h"

#include <algorithm>

#include "board/GameLogic.h"
#include "platform/data/AuthoredFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/GridItem.h"
#include "platform/ui/GridView.h"
#include "screens/LevelItem.h"

TS_REGISTER_COMPONENT(LevelCtrl);

void LevelCtrl::ApplyAuthored(const platform::AuthoredFields& f) { gridName_ = f.GetString("mGridView", gridName_); }

void LevelCtrl::Awake() {
    if (platform::GameObject* go = platform::SceneManager::Current().FindByName(gridName_))
        mGridView = go->GetComponent<platform::GridView>();
    if (!mGridView) platform::Log::Error("LevelCtrl: no grid view named \"" + gridName_ + "\"");
}

void LevelCtrl::RebuildList() {
    GameLogic* logic = GameLogic::Instance();
    // Cell n - 1 shows level n: its record where it has one, a blank otherwise. After a
    // save was lost the records may start past level 1 and leave gaps.
    const size_t total = logic->totalLevelCount > 0 ? static_cast<size_t>(logic->totalLevelCount) : 0;
    blank_ = LevelInfoToSave{};
    // Every slot starts on the shared blank, so a level without a record needs no null check in
    // the cell.
    levelList.assign(total, &blank_);
    for (const LevelInfoToSave& record : logic->completeLevelList) {
        if (record.levelId < 1) continue;
        // Level 1 goes to slot 0. With 10 levels, a record for level 12 gets index 11 and is left
        // out.
        const size_t index = static_cast<size_t>(record.levelId) - 1;
        if (index < total) levelList[index] = &record;
    }
    builtFrom_ = logic->completeLevelList.data();
    builtSize_ = logic->completeLevelList.size();
}

// The list is built before the grid is touched, because the callback reads it. Later calls keep
// the grid set up and only redraw the cells shown.
void LevelCtrl::Init() {
    RebuildList();
    GameLogic* logic = GameLogic::Instance();
    if (!mGridView) return;
    if (!isInit) {
        mGridView->InitGridView(logic->totalLevelCount,
                                [this](platform::GridView& g, int i) { return OnGetItemByRowColumn(g, i); });
        isInit = true;
    }
    mGridView->RefreshAllShownItem();
    ScrollToNewest();
}

// The page opens on the newest level started, with a row of played ones above it, not on
// level 1 of a long list.
void LevelCtrl::ScrollToNewest() {
    const int newest = static_cast<int>(GameLogic::Instance()->completeLevelList.size()) - 1;
    if (newest < 0 || !mGridView) return;
    const int columns = mGridView->columns > 0 ? mGridView->columns : 1;
    // With 3 columns and 11 records, newest is 10 and the page moves to index 7, one row higher.
    // With 2 records, 1 - 3 is negative and becomes 0.
    mGridView->MovePanelToItemIndex(std::max(0, newest - columns));
}

platform::GridItem* LevelCtrl::OnGetItemByRowColumn(platform::GridView& gridView, int itemIndex) {
    const LevelInfoToSave* record = GetItemDataByIndex(itemIndex);
    if (!record) return nullptr;
    platform::GridItem* cell = gridView.NewListViewItem(kCellTemplate);
    if (!cell) return nullptr;
    if (!cell->IsInitHandlerCalled) cell->IsInitHandlerCalled = true;
    if (LevelItem* item = cell->GetComponent<LevelItem>()) item->SetItemData(*record, itemIndex);
    return cell;
}

const LevelInfoToSave* LevelCtrl::GetItemDataByIndex(int index) {
    const std::vector<LevelInfoToSave>& live = GameLogic::Instance()->completeLevelList;
    // An added record may reallocate the vector, which changes data(), or fit its capacity, which
    // changes only size(); both are compared. An empty list is not rebuilt here, so every index
    // gives null until Init has filled it.
    if (!levelList.empty() && (live.data() != builtFrom_ || live.size() != builtSize_)) RebuildList();
    if (index < 0 || index >= static_cast<int>(levelList.size())) return nullptr;
    return levelList[static_cast<size_t>(index)];
}
