/*
 * Lays all rows out as wrapped lines of cells in one pass. OnCreated opens the frame around the
 * scroll view and its content; SetList then measures the templates, takes a pooled cell for each
 * row, binds it and places it at a running position u, v, starting a new line when the cross limit
 * is passed. The lines kept in mScrollListItems give the content its length. ResizeContent also
 * sets the line count that OnScroll compares with before it asks for another page.
 */
#include "ui/lists/FlexibleGridViewManager.h"
#include "app/core/AssetParser.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/ScrollView.h"
#include <cmath>

namespace hv {

void FlexibleGridViewManager::Describe(Class<FlexibleGridViewManager>& c) {
    c.Field("columnOrRowCount", &FlexibleGridViewManager::columnOrRowCount);
    c.Field("contentDirection", &FlexibleGridViewManager::_ContetnDirection);
    c.Field("spacingX", &FlexibleGridViewManager::_SpacingX);
    c.Field("spacingY", &FlexibleGridViewManager::_SpacingY);
    c.Field("paddingLeft", &FlexibleGridViewManager::_paddingLeft);
    c.Field("paddingTop", &FlexibleGridViewManager::_paddingTop);
    c.Field("paddingRight", &FlexibleGridViewManager::_paddingRight);
    c.Field("paddingBottom", &FlexibleGridViewManager::_paddingBottom);
    c.Field("rows", &FlexibleGridViewManager::listViewItemConfig);
    c.Field("numberOfItemsForScrollLimit", &FlexibleGridViewManager::_NumberOfItemsForScrollLimit);
    c.Method("OnScroll", &FlexibleGridViewManager::OnScroll);
}
HV_COMPONENT(FlexibleGridViewManager);

void FlexibleGridViewManager::OnCreated() {
    // MoveScrollToSelectedIndex divides by this count, so it must not be 0.
    if (columnOrRowCount < 1) columnOrRowCount = 1;
    mFrame.Open(*this, listViewItemConfig, mObjectPool, _ContetnDirection);
}

void FlexibleGridViewManager::OnDestroyed() {
    // Calls to SetList and OnScroll that arrive after this return at once.
    mDead = true;
    mScrollListItems.clear();
    mListItemSourceData.reset();
}

float FlexibleGridViewManager::CrossLimit() const {
    Vec2 size = mFrame.content->Size();
    return Horizontal() ? size.y : size.x;
}

ListViewInfo FlexibleGridViewManager::NewCell(int row, ListViewItem& tmpl) {
    auto& data = (*mListItemSourceData)[static_cast<size_t>(row)];
    auto object = mObjectPool.GetObjectFromPool(tmpl);
    object->SetParent(mFrame.content, false);
    object->SetActive(true);
    ListViewInfo info{object->Get<AssetParser>(), object, data->lType};
    BindRow(info.comp, *this, data, mExtraData);
    return info;
}

// Cells hang from the content's leading corner: u along the axis, v across it (from the far side when reversed).
void FlexibleGridViewManager::Place(const Ref<Object>& cell, float u, float v) {
    bool h = Horizontal();
    float sd = static_cast<float>(mFrame.scrollDirection);
    Placement p = cell->Place();
    Vec2 corner{h && mFrame.scrollDirection == -1 ? 1.f : 0.f, !h && mFrame.scrollDirection == 1 ? 0.f : 1.f};
    if (mFrame.fillDirection == -1) {
        if (h)
            corner.y = 0;
        else
            corner.x = 1;
    }
    // Anchor and pivot share one corner, so the offset does not depend on the cell's size. In a
    // vertical grid with scrollDirection -1, u = 20 and v = 110 give (110, -20) from the top left,
    // or (-110, -20) from the top right when the fill is reversed.
    p.anchorMin = p.anchorMax = p.pivot = corner;
    if (mFrame.fillDirection == 1)
        p.position = h ? Vec2{u * sd, -v} : Vec2{v, u * sd};
    else
        p.position = h ? Vec2{u * sd, v} : Vec2{-v, u * sd};
    cell->SetPlacement(p);
}

void FlexibleGridViewManager::SetList(ListItemsPtr listData, std::shared_ptr<Page> page, Args extraData) {
    if (mDead || !mFrame.scroll || !listData || listData->empty() || listViewItemConfig.empty()) return;
    mListItemSourceData = std::move(listData);
    mPage = std::move(page);
    mExtraData = std::move(extraData);
    MeasureTemplates(mObjectPool, listViewItemConfig);
    // With a limit of 0, every cell that has any extent across would end up on a line of its own.
    if (CrossLimit() <= 0) LayoutElement::RunNow(); // lines wrap at the content's laid-out size
    float limit = CrossLimit();
    float u = Lead(), v = CrossStart();
    bool open = false;
    for (int i = 0; i < TotalItems(); ++i) {
        auto* tmpl = GridTemplateOf(listViewItemConfig, *(*mListItemSourceData)[static_cast<size_t>(i)]);
        // A row without a template is skipped and leaves no gap, so there can be fewer cells than
        // TotalItems.
        if (!tmpl) continue;
        auto cell = NewCell(i, *tmpl);
        if (!cell.rectTx) continue;
        // Read after NewCell has bound the row, so a size set during binding counts for the
        // wrapping.
        Vec2 size = cell.rectTx->Place().size;
        float across = Across(size);
        if (!open) {
            mScrollListItems.emplace_back();
            open = true;
        }
        auto& line = mScrollListItems.back();
        float e = v + across;
        // With a limit of 300, no padding, a spacing of 10 and cells 100 across, the first two end
        // at 100 and 210; the third would end at 320 and wraps. With a limit of 320 it ends
        // exactly at the edge, stays, and closes the line.
        if (e < limit) {
            Place(cell.rectTx, u, v);
            line.push_back(std::move(cell));
            v += across + AcrossSpacing();
        } else if (e > limit && !line.empty()) {
            // The finished line must be measured here, while its longest cell is known and before
            // the new line is appended. `open` stays true, so the next cell tries to join the new
            // line.
            u += LineLength(line) + AlongSpacing();
            v = CrossStart();
            Place(cell.rectTx, u, v);
            mScrollListItems.emplace_back();
            mScrollListItems.back().push_back(std::move(cell));
            v += across + AcrossSpacing();
        } else {
            // Ends exactly at the edge (or alone too wide for it): it closes its line.
            Place(cell.rectTx, u, v);
            line.push_back(std::move(cell));
            u += LineLength(line) + AlongSpacing();
            v = CrossStart();
            open = false;
        }
    }
    SetScrollMarginNext();
    ResizeContent();
}

// The longest cell decides: cells of 80, 120 and 100 make a line of 120.
float FlexibleGridViewManager::LineLength(const std::vector<ListViewInfo>& line) const {
    float len = 0;
    for (auto& cell : line)
        if (cell.rectTx) len = std::max(len, Along(cell.rectTx->Place().size));
    return len;
}

void FlexibleGridViewManager::ResizeContent() {
    float sum = 0;
    int lines = 0;
    for (auto& line : mScrollListItems) {
        if (line.empty()) continue;
        sum += LineLength(line);
        ++lines;
    }
    totalRowOrColumnCount = lines;
    // Spacing counts only between lines: a lead of 10, lines of 120 and 80, a spacing of 5 and an
    // end padding of 10 make 225.
    float length = Lead() + sum + AlongSpacing() * static_cast<float>(std::max(lines - 1, 0)) +
                   (Horizontal() ? _paddingRight : _paddingBottom);
    Vec2 size = mFrame.content->Place().size;
    (Horizontal() ? size.x : size.y) = length;
    mFrame.content->SetSize(size);
}

void FlexibleGridViewManager::SetScrollMarginNext() {
    int lead = _NumberOfItemsForScrollLimit;
    // With fewer lines than the limit the margin keeps its former value.
    if (mScrollListItems.empty() || static_cast<int>(mScrollListItems.size()) < lead) return;
    float m = 0;
    for (int i = 0; i < lead; ++i)
        m += LineLength(mScrollListItems[static_cast<size_t>(i)]);
    m += static_cast<float>(lead * _SpacingX);
    if (recycledRowOrColummnCount == 0) m += _paddingLeft;
    mScrollNextMargin = -m;
}

float FlexibleGridViewManager::ScrollEndPosition() const { return mFrame.ScrollEnd(Obj()); }

void FlexibleGridViewManager::MoveScrollToSelectedIndex(int index) {
    if (index < 0 || index >= TotalItems() || listViewItemConfig.empty()) return;
    const auto& first = listViewItemConfig.front();
    int linesBefore = index / columnOrRowCount;
    float d = static_cast<float>(linesBefore) * ((Horizontal() ? first.width : first.height) + AlongSpacing());
    // Capped so that a late row does not pull the content past its scroll end.
    d = std::min(d, ScrollEndPosition());
    // The content moves against the scroll direction: d = 220 becomes -220 when scrollDirection is
    // 1, and 220 when it is -1.
    Vec2 p = mFrame.content->Place().position;
    (Horizontal() ? p.x : p.y) = -d * static_cast<float>(mFrame.scrollDirection);
    mFrame.content->SetPosition(p);
}

void FlexibleGridViewManager::OnScroll(Vec2 normalized) {
    if (mDead || isUpdating || mScrollListItems.empty()) return;
    bool nearEnd = mFrame.NearEnd(normalized);
    int shown = recycledRowOrColummnCount + static_cast<int>(mScrollListItems.size());
    if (nearEnd && mPage && mPage->HasMore() && shown == totalRowOrColumnCount) {
        // Set before the callback runs, so a scroll event it sets off stops at the guard above
        // instead of asking for the same page again.
        isUpdating = true;
        if (listViewEndCallback) listViewEndCallback(mPage->NextPage); // may destroy this grid: nothing follows
        return;
    }
    // Every row has its cell, so no line needs to move.
}

} // namespace hv
