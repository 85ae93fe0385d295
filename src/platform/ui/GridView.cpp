/*
 * Shows a large item list with few cells by keeping a map from item index to cell for just the
 * rows near the viewport. Scrolling, a new count and a changed size lead to UpdateShown, which
 * shifts the content object, releases cells that left the range and calls Ask for indices without
 * a slot. Ask runs the provider, which can take a cell from NewListViewItem, and Place positions
 * the result. Released cells wait in a free list per template name, so releasing before asking is
 * what makes reuse work.
 */
#include "platform/ui/GridView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Log.h"
#include "platform/data/TemplateStore.h"
#include "platform/core/Transform.h"
#include "platform/ui/GridItem.h"

namespace platform {

TS_REGISTER_COMPONENT(GridView);

void GridView::ApplyAuthored(const AuthoredFields& f) {
    columns = f.GetInt("columns", columns);
    // columns divides in RowCount, Place and MovePanelToItemIndex, so zero must not get through;
    // code that sets the field directly has to keep it at 1 or more.
    if (columns < 1) {
        f.ReportError("columns", "must be at least 1; using 1");
        columns = 1;
    }
    cellSize = f.GetVector2("cellSize", cellSize);
    if (cellSize.x <= 0 || cellSize.y <= 0) {
        f.ReportError("cellSize", "must be positive; using [100, 100]");
        cellSize = {100, 100};
    }
    spacing = f.GetVector2("spacing", spacing);
    scrollSensitivity = f.GetFloat("scrollSensitivity", scrollSensitivity);
    if (f.Has("padding")) {
        const std::vector<float> p = f.GetFloats("padding");
        if (p.size() == 4) padding = {p[0], p[1], p[2], p[3]};
        else f.ReportError("padding", "expected [left, right, top, bottom]");
    }
    cellTemplates_ = f.GetObject("cellTemplates");
}

void GridView::Awake() { Content(); }

// Looks for an existing child before creating one, and does so again whenever the stored reference
// yields null.
GameObject* GridView::Content() {
    if (GameObject* c = content_.Get()) return c;
    GameObject* c = gameObject().Find("Content");
    if (c == nullptr) c = GameObject::Create("Content", &gameObject());
    c->transform().anchor = {};
    content_ = c;
    return c;
}

// Polls for a changed viewport size; laidOutSize_ starts at -1, so a grid with an ordinary size is
// laid out on its first update even without InitGridView.
void GridView::LateUpdate() {
    if (!(transform().size == laidOutSize_)) UpdateShown();
}

// The floor of 1 keeps the divisions in UpdateShown valid when negative spacing cancels the cell
// height.
float GridView::RowStride() const { return std::max(1.0f, cellSize.y + spacing.y); }

// Rounds up so a partly filled last row counts: 10 items in 3 columns give (10 + 2) / 3 = 4 rows.
int GridView::RowCount() const { return itemCount_ <= 0 ? 0 : (itemCount_ + columns - 1) / columns; }

// Gaps lie only between rows: 4 rows of 100 with spacing 10 and no padding make 430, so a 300 high
// view scrolls by at most 130. Content that fits gives 0.
float GridView::MaxScrollOffset() const {
    const int rows = RowCount();
    const float content = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return std::max(0.0f, content - transform().size.y);
}

Rect GridView::ClipRect() const { return transform().WorldRect(); }

void GridView::InitGridView(int itemCount, ItemProvider onGetItemByRowColumn) {
    // Releases the old cells before the new provider is asked, so it can reuse them; the free
    // lists and templates survive a restart.
    ReleaseAll();
    provider_ = std::move(onGetItemByRowColumn);
    itemCount_ = std::max(0, itemCount);
    scroll_ = 0;
    UpdateShown();
}

// Cells whose index still exists stay as they are and are not asked for again, so changed item
// data also needs RefreshAllShownItem.
void GridView::SetListItemCount(int itemCount) {
    itemCount_ = std::max(0, itemCount);
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (it->first >= itemCount_) {
            Release(it->second.item.Get());
            it = shown_.erase(it);
        } else {
            ++it;
        }
    }
    // Clamped after itemCount_ is set, because a shorter list lowers the maximum offset.
    scroll_ = std::clamp(scroll_, 0.0f, MaxScrollOffset());
    UpdateShown();
}

// With 3 columns, a stride of 110 and top padding 20, item 7 is in row 2 and gives offset 240. An
// empty list resolves to index 0.
void GridView::MovePanelToItemIndex(int itemIndex) {
    const int index = std::clamp(itemIndex, 0, std::max(0, itemCount_ - 1));
    SetScrollOffset(padding.top + static_cast<float>(index / columns) * RowStride());
}

void GridView::SetScrollOffset(float offset) {
    scroll_ = std::clamp(offset, 0.0f, MaxScrollOffset());
    UpdateShown();
}

void GridView::RefreshAllShownItem() {
    // The indices are copied because Ask writes to shown_ while the last loop runs.
    std::vector<int> indices;
    for (const auto& [index, slot] : shown_) indices.push_back(index);
    // Released from the last index to the first and asked for from the first: a cell taken
    // from the free list (last in, first out) then goes back to the index it showed.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) Release(it->second.item.Get());
    shown_.clear();
    for (int index : indices) Ask(index);
}

GridItem* GridView::GetShownItemByItemIndex(int itemIndex) const {
    auto it = shown_.find(itemIndex);
    return it == shown_.end() ? nullptr : it->second.item.Get();
}

void GridView::UpdateShown() {
    laidOutSize_ = transform().size;
    GameObject* content = Content();
    content->transform().size = transform().size;
    // Scrolling moves only this parent; cell positions do not contain the offset.
    content->transform().localPosition = {0, scroll_, 0};
    const float stride = RowStride();
    const int rows = RowCount();
    // With no padding, stride 110, a 300 high view and offset 240, the first row is 2 and the last
    // is 4 plus the spare, 5. In 3 columns that is indices 6 to 17, cut to the item count. With no
    // items the last index becomes -1, so everything is released and nothing asked for.
    const int firstRow = std::max(0, static_cast<int>(std::floor((scroll_ - padding.top) / stride)));
    // One spare row below the view, so a cell is ready before it scrolls in.
    const int lastRow = std::min(rows - 1, static_cast<int>(std::floor((scroll_ + transform().size.y - padding.top) / stride)) + 1);
    const int first = firstRow * columns;
    const int last = std::min(itemCount_ - 1, (lastRow + 1) * columns - 1);
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (it->first < first || it->first > last) {
            Release(it->second.item.Get());
            it = shown_.erase(it);
        } else {
            ++it;
        }
    }
    // An index the provider left empty still has a slot, so it is not asked for again until it
    // leaves the range or the grid is refreshed.
    for (int index = first; index <= last; ++index)
        if (!shown_.count(index)) Ask(index);
}

// While asking_ is set, NewListViewItem records each cell it gives out, which lets the clean-up
// below find the ones that were not returned.
void GridView::Ask(int itemIndex) {
    handedOut_.clear();
    GridItem* item = nullptr;
    asking_ = true;
    if (provider_) GuardHook(*this, "cell provider", [&] { item = provider_(*this, itemIndex); });
    asking_ = false;
    // Cells the provider took but did not return would otherwise be lost to the pool.
    for (const Ref<GridItem>& taken : handedOut_)
        if (GridItem* t = taken.Get(); t && t != item) Release(t);
    handedOut_.clear();
    shown_[itemIndex] = Slot{item};
    if (item != nullptr) Place(*item, itemIndex);
}

void GridView::Place(GridItem& item, int itemIndex) {
    item.ItemIndex = itemIndex;
    Transform& t = item.transform();
    const int row = itemIndex / columns, column = itemIndex % columns;
    const Vector2 view = transform().size;
    t.anchor = {};
    t.size = cellSize;
    // Positions run from the view's centre with y up. In a 300 by 300 view with cells of 100,
    // spacing 10 and no padding, index 4 of 3 columns is row 1, column 1, centred at (10, -10).
    t.localPosition = {-view.x * 0.5f + padding.left + column * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                       view.y * 0.5f - padding.top - row * RowStride() - cellSize.y * 0.5f, 0};
    if (!item.gameObject().activeSelf()) item.gameObject().SetActive(true);
}

// Accepts null because empty slots are released too. The search before adding keeps a cell from
// being pooled twice, which would hand it to two indices at once.
void GridView::Release(GridItem* item) {
    if (item == nullptr) return;
    item->ItemIndex = -1;
    item->gameObject().SetActive(false);
    auto& pool = free_[item->templateName_];
    if (std::none_of(pool.begin(), pool.end(), [item](const Ref<GridItem>& r) { return r.Get() == item; }))
        pool.emplace_back(item);
}

void GridView::ReleaseAll() {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) Release(it->second.item.Get());
    shown_.clear();
}

// Replaces any cached result, including a failed lookup. Only the pointer is stored, so the node
// must outlive its use here, and cells already pooled under this name are still handed out.
void GridView::AddCellTemplate(const std::string& templateName, const TemplateNode* node) {
    templates_[templateName] = node;
}

const TemplateNode* GridView::FindTemplate(const std::string& templateName) {
    if (auto it = templates_.find(templateName); it != templates_.end()) return it->second;
    const std::string path = cellTemplates_.GetString(templateName, "");
    const TemplateNode* node = nullptr;
    if (!path.empty() && Engine::HasCurrent()) node = Engine::Current().templates().Load(path);
    if (node == nullptr)
        Log::Error("GridView \"" + gameObject().name + "\": no cell template \"" + templateName + "\"" +
                   (path.empty() ? std::string() : " (file \"" + path + "\")"));
    templates_[templateName] = node;  // asked once: a missing template is reported once
    return node;
}

// A reused cell keeps its old content and its IsInitHandlerCalled flag, so the provider must set
// everything that depends on the index. A cell taken outside a provider call is not tracked and
// does not return to the pool by itself.
GridItem* GridView::NewListViewItem(const std::string& templateName) {
    auto& pool = free_[templateName];
    while (!pool.empty()) {
        GridItem* item = pool.back().Get();
        pool.pop_back();
        // Pooled references whose cell no longer exists are dropped here.
        if (item == nullptr) continue;
        item->gameObject().SetActive(true);
        if (asking_) handedOut_.emplace_back(item);
        return item;
    }
    const TemplateNode* node = FindTemplate(templateName);
    if (node == nullptr || !Engine::HasCurrent()) return nullptr;
    GameObject* cell = Engine::Current().templates().Instantiate(*node, Content());
    if (cell == nullptr) return nullptr;
    if (!cell->activeSelf()) cell->SetActive(true);
    GridItem* item = cell->GetComponent<GridItem>();
    if (item == nullptr) item = cell->AddComponent<GridItem>();
    // Release picks the free list by this name, so it must match the name the cell was requested
    // under.
    item->templateName_ = templateName;
    if (asking_) handedOut_.emplace_back(item);
    return item;
}

void GridView::OnBeginDrag(const PointerEventData&) {}

// The content moves by the same design pixels as the pointer; dragging up increases the offset.
void GridView::OnDrag(const PointerEventData& data) { SetScrollOffset(scroll_ + data.delta.y); }

void GridView::OnEndDrag(const PointerEventData&) {}

// Wheel up is positive and lowers the offset: one step from 200 at sensitivity 60 gives 140.
void GridView::OnScroll(const PointerEventData& data) {
    SetScrollOffset(scroll_ - data.scrollDelta.y * scrollSensitivity);
}

}  // namespace platform
