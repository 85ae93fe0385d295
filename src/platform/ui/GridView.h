#pragma once
// A scrolling grid that makes cells only for the rows in view (plus one spare row): it asks
// a provider for the cell of each visible index, and cells that scroll out are kept
// inactive and handed out again by NewListViewItem for other indices. The element's own
// rectangle is the viewport; cells are drawn and hit only inside it. Scrolls vertically by
// drag and by the mouse wheel.
//
// Cell templates are template files named in the authored "cellTemplates" object
// ({"LevelItemPrefab": "Prefabs/Cells/LevelItemPrefab"}), or registered by code.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/data/AuthoredFields.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiClip.h"

namespace platform {

class GridItem;
struct TemplateNode;

class GridView : public Component,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler,
                 public IClipper {
    TS_COMPONENT(GridView)
public:
    using ItemProvider = std::function<GridItem*(GridView&, int itemIndex)>;
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    int columns = 1;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Padding padding;
    float scrollSensitivity = 60;  // design pixels per wheel step

    // Authored: "columns", "cellSize", "spacing", "padding" ([left, right, top, bottom]),
    // "scrollSensitivity", "cellTemplates".
    void ApplyAuthored(const AuthoredFields& f) override;
    void Awake() override;
    void LateUpdate() override;

    // Starts over with `itemCount` items at the top; the provider is asked for every visible
    // index and may return null to leave that slot empty.
    void InitGridView(int itemCount, ItemProvider onGetItemByRowColumn);
    // A cell from the named template: a free one when there is one, else a new one.
    GridItem* NewListViewItem(const std::string& templateName);
    // Asks the provider again for every visible index.
    void RefreshAllShownItem();
    // Changes the item count, keeping the scroll position where it can.
    void SetListItemCount(int itemCount);
    // Scrolls so the row of the item is at the top (as far as the content allows).
    void MovePanelToItemIndex(int itemIndex);
    // A cell template made by code (tests, tools); overrides an authored one of that name.
    void AddCellTemplate(const std::string& templateName, const TemplateNode* node);

    int ItemTotalCount() const { return itemCount_; }
    // The cell showing this index, or null (not in view, or left empty).
    GridItem* GetShownItemByItemIndex(int itemIndex) const;
    float scrollOffset() const { return scroll_; }
    void SetScrollOffset(float offset);
    float MaxScrollOffset() const;

    Rect ClipRect() const override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

private:
    struct Slot {
        Ref<GridItem> item;  // empty when the provider left the slot empty
    };
    GameObject* Content();
    void UpdateShown();
    void Ask(int itemIndex);
    void Release(GridItem* item);
    void ReleaseAll();
    void Place(GridItem& item, int itemIndex);
    const TemplateNode* FindTemplate(const std::string& templateName);
    float RowStride() const;
    int RowCount() const;

    ItemProvider provider_;
    int itemCount_ = 0;
    float scroll_ = 0;
    Vector2 laidOutSize_{-1, -1};
    Ref<GameObject> content_;
    std::map<int, Slot> shown_;
    std::map<std::string, std::vector<Ref<GridItem>>> free_;
    std::vector<Ref<GridItem>> handedOut_;  // cells given out during the current provider call
    bool asking_ = false;
    std::map<std::string, const TemplateNode*> templates_;
    AuthoredFields cellTemplates_;
};

}  // namespace platform
