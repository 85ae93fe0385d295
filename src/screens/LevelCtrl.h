#pragma once
// The level page: a recycling grid with one cell per level up to the game's level count.
// Started levels show their number and best stars; the rest are blank.
#include <string>
#include <vector>

#include "persistence/LevelInfoToSave.h"
#include "platform/core/ComponentRegistry.h"

namespace platform {
class GridView;
class GridItem;
}  // namespace platform

class LevelCtrl : public platform::Component {
    TS_COMPONENT(LevelCtrl)
public:
    // One entry per level up to the level count: the level's record, or a blank one.
    // Pointers, not copies: a cell shows the record as it is now.
    std::vector<const LevelInfoToSave*> levelList;
    platform::GridView* mGridView = nullptr;
    bool isInit = false;

    // Authored: "mGridView" (object name).
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Awake() override;

    void Init();
    platform::GridItem* OnGetItemByRowColumn(platform::GridView& gridView, int itemIndex);
    const LevelInfoToSave* GetItemDataByIndex(int index);

    static constexpr const char* kCellTemplate = "LevelItemPrefab";

private:
    void ScrollToNewest();
    void RebuildList();
    // The list as it was when levelList was built: a level generated since (the list
    // reallocated) makes the pointers stale, so they are taken again before use.
    const LevelInfoToSave* builtFrom_ = nullptr;
    size_t builtSize_ = 0;
    // What a cell of a level without a record shows.
    LevelInfoToSave blank_;
    std::string gridName_ = "levelGridView";
};
