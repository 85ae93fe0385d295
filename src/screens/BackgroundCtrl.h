#pragma once
// The background page: a recycling grid with one cell per authored background, and the
// image behind the game that shows the chosen one.
#include <cstdint>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "screens/BackgroundImageConfig.h"

namespace platform {
class GridView;
class GridItem;
class UIImage;
}  // namespace platform

class BackgroundCtrl : public platform::Component {
    TS_COMPONENT(BackgroundCtrl)
public:
    BackgroundImageConfig backgroundImageConfig;
    platform::GridView* mGridView = nullptr;
    platform::UIImage* gameBg = nullptr;
    bool isInit = false;

    // Authored: "config" (data file under assets/), "mGridView" and "gameBg" (object names).
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Awake() override;

    void Init();
    platform::GridItem* OnGetItemByRowColumn(platform::GridView& gridView, int itemIndex);
    const BackgroundImageInfo* GetItemDataByIndex(int index) const;
    void SetGameBg(int index);

    static constexpr const char* kCellTemplate = "BackgroundItemPrefab";

private:
    std::string configFile_ = "data/BackgroundImageConfig.json";
    std::string gridName_ = "bgGridView";
    std::string gameBgName_ = "gameBg";
};
