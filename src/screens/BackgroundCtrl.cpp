/*
 * Fills the background grid from the configuration file and puts the chosen picture behind the
 * game. Awake loads the list and finds the grid and the image by their authored names, so
 * ApplyAuthored has to run before it. Init builds the grid on the first visit and refreshes the
 * shown cells on each one; the grid then calls back for a cell per index. The grid callback and
 * SetGameBg both go through GetItemDataByIndex, which holds the range check.
 */
#include "screens/BackgroundCtrl.h"

#include "platform/data/AuthoredFields.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/GridItem.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UIImage.h"
#include "screens/BackgroundItem.h"

TS_REGISTER_COMPONENT(BackgroundCtrl);

void BackgroundCtrl::ApplyAuthored(const platform::AuthoredFields& f) {
    // The current value is passed as the fallback, so a field that is not authored keeps the
    // default from the header.
    configFile_ = f.GetString("config", configFile_);
    gridName_ = f.GetString("mGridView", gridName_);
    gameBgName_ = f.GetString("gameBg", gameBgName_);
}

void BackgroundCtrl::Awake() {
    backgroundImageConfig = BackgroundImageConfig::Load(platform::Engine::Current().options().assets / configFile_);
    platform::SceneManager& scenes = platform::SceneManager::Current();
    if (platform::GameObject* go = scenes.FindByName(gridName_)) mGridView = go->GetComponent<platform::GridView>();
    if (platform::GameObject* go = scenes.FindByName(gameBgName_)) gameBg = go->GetComponent<platform::UIImage>();
    // A missing object and an object without the component both end here as null. The page goes on
    // without that part, since Init and SetGameBg test the pointers.
    if (!mGridView) platform::Log::Error("BackgroundCtrl: no grid view named \"" + gridName_ + "\"");
    if (!gameBg) platform::Log::Error("BackgroundCtrl: no image named \"" + gameBgName_ + "\"");
}

void BackgroundCtrl::Init() {
    if (!mGridView) return;
    if (!isInit) {
        // The item count is handed over once, on the first Init, and the callback captures this
        // object; a list changed later would not alter the count given here.
        mGridView->InitGridView(static_cast<int>(backgroundImageConfig.BgInfoList.size()),
                                [this](platform::GridView& g, int i) { return OnGetItemByRowColumn(g, i); });
        isInit = true;
    }
    // Lock states follow the level reached since the last visit.
    mGridView->RefreshAllShownItem();
}

platform::GridItem* BackgroundCtrl::OnGetItemByRowColumn(platform::GridView& gridView, int itemIndex) {
    const BackgroundImageInfo* info = GetItemDataByIndex(itemIndex);
    if (!info) return nullptr;
    platform::GridItem* cell = gridView.NewListViewItem(kCellTemplate);
    if (!cell) return nullptr;
    if (!cell->IsInitHandlerCalled) cell->IsInitHandlerCalled = true;
    if (BackgroundItem* item = cell->GetComponent<BackgroundItem>()) item->SetItemData(*info, itemIndex);
    return cell;
}

// Returns a pointer into the list itself, valid until the list is changed. Indexes run from 0:
// with 5 backgrounds, 0 to 4 give an entry, while -1 and 5 give null.
const BackgroundImageInfo* BackgroundCtrl::GetItemDataByIndex(int index) const {
    const auto& list = backgroundImageConfig.BgInfoList;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

void BackgroundCtrl::SetGameBg(int index) {
    const BackgroundImageInfo* info = GetItemDataByIndex(index);
    if (!info) {
        // A stored index from a longer list or a damaged settings file: keep the picture.
        platform::Log::Error("BackgroundCtrl: background index " + std::to_string(index) + " is not one of the " +
                             std::to_string(backgroundImageConfig.BgInfoList.size()) + " backgrounds");
        return;
    }
    if (gameBg) gameBg->SetSprite(info->bgSpriteImage);
}
