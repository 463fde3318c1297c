#include "ui/lists/GridViewManager.h"
#include "app/core/AssetParser.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/widgets/ScrollView.h"
#include <algorithm>
#include <cmath>

namespace hv {

namespace {
constexpr float kMarginSlack = 2;
constexpr float kSameWidth = 1e-5f; // widths this close (relative) count as the design width
} // namespace

void GridViewManager::Describe(Class<GridViewManager>& c) {
    c.Field("isRecycleViewEnabled", &GridViewManager::isRecycleViewEnabled);
    c.Field("columnOrRowCount", &GridViewManager::columnOrRowCount);
    c.Field("contentDirection", &GridViewManager::_ContetnDirection);
    c.Field("spacingX", &GridViewManager::_SpacingX);
    c.Field("spacingY", &GridViewManager::_SpacingY);
    c.Field("paddingLeft", &GridViewManager::_paddingLeft);
    c.Field("paddingTop", &GridViewManager::_paddingTop);
    c.Field("paddingRight", &GridViewManager::_paddingRight);
    c.Field("paddingBottom", &GridViewManager::_paddingBottom);
    c.Field("spacing", &GridViewManager::_spacing);
    c.Field("rows", &GridViewManager::listViewItemConfig);
    c.Field("numberOfItemsForScrollLimit", &GridViewManager::_NumberOfItemsForScrollLimit);
    c.Field("defaultWidth", &GridViewManager::_DefaultWidth);
    c.Field("autoAlignAtEnds", &GridViewManager::_AutoAlignAtEndsWithRespectToSpacingX);
    c.Field("autoAlignItemSpace", &GridViewManager::_AutoAlignItemSpaceWithRespectToPaddingLeft);
    c.Field("autoColumnAlignment", &GridViewManager::_AutoColumnAlignment);
    c.Field("isRound", &GridViewManager::isRound);
    c.Field("snapItemIndex", &GridViewManager::_SnapItemIndex);
}
HV_COMPONENT(GridViewManager);

void GridViewManager::OnCreated() {
    if (columnOrRowCount < 1) columnOrRowCount = 1;
    if (!mFrame.Open(*this, listViewItemConfig, mObjectPool, _ContetnDirection)) return;
    MeasureTemplates(mObjectPool, listViewItemConfig);
    mFrame.scroll->onValueChanged.Add(Callback<Vec2>::Bind(this, &GridViewManager::OnScroll));
}

void GridViewManager::OnDestroyed() {
    mDead = true;
    StopTasks();
    mScrollListItems.clear();
    mListItemSourceData.reset();
}

void GridViewManager::SetList(ListItemsPtr listData, std::shared_ptr<Page> page, int scrollToIndex, Args extraData) {
    if (mDead) return;
    // A page request is answered with the list already shown: keep its rows (clearing would empty the owner's list)
    // and lay it out again where it stands.
    bool same = listData && listData == mListItemSourceData;
    float keepAt = same ? ContentPosition() : 0;
    if (same) mListItemSourceData.reset();
    ClearAll();
    if (!mFrame.scroll || !listData || listData->empty() || listViewItemConfig.empty()) return;
    if (mCoroutine) StopTask(mCoroutine);
    if (_SnapItemIndex <= 0) _SnapItemIndex = scrollToIndex;
    mCoroutine = Start(WaitUntilGUIRendered(std::move(listData), std::move(page), std::move(extraData), keepAt));
}

Task GridViewManager::WaitUntilGUIRendered(ListItemsPtr rows, std::shared_ptr<Page> page, Args extras, float keepAt) {
    co_await EndOfFrame();
    mListItemSourceData = std::move(rows);
    mPage = std::move(page);
    mExtraData = std::move(extras);
    ProcessData(keepAt);
}

void GridViewManager::ClearAll() {
    if (!mFrame.scroll) return;
    recycledRowOrColummnCount = 0;
    if (Horizontal())
        mFrame.scroll->SetHorizontalNormalized(mFrame.scrollDirection == 1 ? 0.f : 1.f);
    else
        mFrame.scroll->SetVerticalNormalized(mFrame.scrollDirection == 1 ? 0.f : 1.f);
    isUpdating = false;
    mScrollListItems.clear();
    mLineStarts.clear();
    if (mListItemSourceData) {
        mListItemSourceData->clear(); // the owner's list: the owner finds it empty
        mListItemSourceData.reset();
    }
    mObjectPool.ClearAll(false);
    mPage.reset();
    mExtraData = {};
}

float GridViewManager::LineLength() const {
    float len = 0;
    for (auto& t : listViewItemConfig)
        len = std::max(len, Horizontal() ? t.width : t.height);
    return len;
}

float GridViewManager::ShortestTemplate() const {
    float len = 0;
    for (auto& t : listViewItemConfig) {
        float l = Horizontal() ? t.width : t.height;
        if (l > 0 && (len == 0 || l < len)) len = l;
    }
    return len;
}

float GridViewManager::LengthOfLine(int line) const {
    int rows = TotalItems();
    float len = 0;
    for (int r = line * columnOrRowCount; r < std::min((line + 1) * columnOrRowCount, rows); ++r) {
        const ListItemData& row = *(*mListItemSourceData)[static_cast<size_t>(r)];
        for (auto& t : listViewItemConfig)
            if (row.lType.empty() ? &t == &listViewItemConfig.front() : t.key == row.lType) {
                len = std::max(len, Horizontal() ? t.width : t.height);
                break;
            }
    }
    return len;
}

// Each line is as long as the longest of its cells; the starts of all lines are kept, so that placing a line and
// finding the line at a place cost nothing while scrolling.
void GridViewManager::MeasureLines() {
    mLineStarts.assign(static_cast<size_t>(totalRowOrColumnCount) + 1, 0);
    float u = Lead();
    for (int l = 0; l < totalRowOrColumnCount; ++l) {
        mLineStarts[static_cast<size_t>(l)] = u;
        u += LengthOfLine(l) + AlongSpacing();
    }
    mLineStarts.back() = u;
}

float GridViewManager::LineStart(int line) const {
    if (line >= 0 && static_cast<size_t>(line) < mLineStarts.size()) return mLineStarts[static_cast<size_t>(line)];
    return Lead() + static_cast<float>(line) * (LineLength() + AlongSpacing());
}

// A grid laid out on a screen wider or narrower than it was designed for keeps its cells in place across: centred
// between equal margins, or spread by wider gaps.
void GridViewManager::AutoAlign() {
    if (_DefaultWidth <= 0) return;
    float width = Obj().LocalRect().w;
    if (std::abs(_DefaultWidth - width) <= kSameWidth * std::max({1.f, std::abs(_DefaultWidth), std::abs(width)}))
        return;
    Vec2 anchorMax = Obj().Place().anchorMax;
    if (anchorMax != Vec2{1, 1} && anchorMax != Vec2{1, 0}) return;
    float widest = 0;
    for (auto& t : listViewItemConfig)
        widest = std::max(widest, t.width);
    auto n = static_cast<float>(columnOrRowCount);
    if (_AutoAlignAtEndsWithRespectToSpacingX) {
        float x = (width - (widest * n + static_cast<float>(_SpacingX) * (n - 1))) * 0.5f;
        if (x > 0) _paddingLeft = x;
    } else if (_AutoAlignItemSpaceWithRespectToPaddingLeft) {
        float x = (width - (widest * n + _paddingLeft * (n - 1))) * 0.5f;
        if (x > 0) _SpacingX = static_cast<int>(std::ceil(x));
    }
}

void GridViewManager::ProcessData(float keepAt) {
    if (mDead || !mListItemSourceData) return;
    AutoAlign();
    int rows = TotalItems();
    totalRowOrColumnCount = (rows + columnOrRowCount - 1) / columnOrRowCount;
    MeasureLines();
    float len = LineLength();
    int build = totalRowOrColumnCount;
    if (isRecycleViewEnabled && len > 0) {
        float view = Horizontal() ? Obj().LocalRect().w : Obj().LocalRect().h;
        // A view not laid out yet (no size) counts as one line long, rather than as no end of lines.
        float q = view <= 0 ? 1 : len <= view ? view / len : len / view;
        float window = len * (std::ceil(q) + 2);
        // Enough lines to fill the window wherever it stands, also where every line is of the shortest cells.
        build = std::min(build, static_cast<int>(std::ceil(window / ShortestTemplate())));
    }
    ResizeContent();
    int first = 0;
    float target = keepAt;
    if (_SnapItemIndex > 0 && keepAt == 0) {
        int snapLine = _SnapItemIndex / columnOrRowCount;
        target = -(LineStart(snapLine)) * static_cast<float>(mFrame.scrollDirection);
        target = std::clamp(std::abs(target), 0.f, ScrollEndPosition()) * -static_cast<float>(mFrame.scrollDirection);
    }
    // Start the window on the lines in view, so that nothing needs to catch up.
    float s = std::abs(target);
    while (first + build < totalRowOrColumnCount && LineStart(first + 1) <= s)
        ++first;
    recycledRowOrColummnCount = first;
    for (int l = first; l < first + build; ++l) {
        std::vector<ListViewInfo> line;
        BindLine(line, l);
        mScrollListItems.push_back(std::move(line));
    }
    SetContentPosition(target);
}

ListViewInfo GridViewManager::NewCell(int row) {
    auto& data = *(*mListItemSourceData)[static_cast<size_t>(row)];
    auto* tmpl = GridTemplateOf(listViewItemConfig, data);
    if (!tmpl) return {};
    // The hidden spare cells of an incomplete last line are inactive but still the grid's: never hand them out.
    std::vector<const Object*> held;
    for (auto& line : mScrollListItems)
        for (auto& cell : line)
            if (cell.rectTx && !cell.rectTx->ActiveSelf()) held.push_back(cell.rectTx.Get());
    if (mBinding)
        for (auto& cell : *mBinding)
            if (cell.rectTx && !cell.rectTx->ActiveSelf()) held.push_back(cell.rectTx.Get());
    auto object = mObjectPool.GetObjectFromPool(*tmpl, held);
    object->SetParent(mFrame.content, false);
    object->SetActive(true);
    return {object->Get<AssetParser>(), object, data.lType};
}

// Shows line `lineIndex` in `line`: cells are rebound, replaced when their row needs another template, and those
// past the last row are hidden (the last line always has all its cells).
void GridViewManager::BindLine(std::vector<ListViewInfo>& line, int lineIndex) {
    line.resize(static_cast<size_t>(columnOrRowCount));
    mBinding = &line;
    struct Done {
        const std::vector<ListViewInfo>*& binding;
        ~Done() { binding = nullptr; } // also when a cell's handler throws
    } done{mBinding};
    int rows = TotalItems();
    bool h = Horizontal();
    float sd = static_cast<float>(mFrame.scrollDirection);
    Vec2 corner{h && mFrame.scrollDirection == -1 ? 1.f : 0.f, !h && mFrame.scrollDirection == 1 ? 0.f : 1.f};
    float across = h ? _paddingTop : _paddingLeft;
    const ListViewItem& firstTemplate = listViewItemConfig.front();
    float cellAcross = h ? firstTemplate.height : firstTemplate.width;
    if (mFrame.fillDirection == -1) across += static_cast<float>(columnOrRowCount - 1) * (AcrossSpacing() + cellAcross);
    float u = LineStart(lineIndex);
    for (int j = 0; j < columnOrRowCount; ++j) {
        int wanted = lineIndex * columnOrRowCount + j;
        int row = std::min(wanted, rows - 1);
        auto& cell = line[static_cast<size_t>(j)];
        auto& data = (*mListItemSourceData)[static_cast<size_t>(row)];
        if (!cell.rectTx || cell.listViewType != data->lType) {
            Ref<Object> old = cell.rectTx; // given back once its successor is taken, so it is not that one
            cell = NewCell(row);
            if (old) old->SetActive(false);
        }
        if (!cell.rectTx) continue;
        cell.rectTx->SetActive(true);
        BindRow(cell.comp, *this, data, mExtraData);
        Placement p = cell.rectTx->Place();
        p.anchorMin = p.anchorMax = p.pivot = corner;
        float v = across + static_cast<float>(j * mFrame.fillDirection) * ((h ? p.size.y : p.size.x) + AcrossSpacing());
        p.position = h ? Vec2{u * sd, -v} : Vec2{v, u * sd};
        cell.rectTx->SetPlacement(p);
        cell.rectTx->SetAsLastSibling();
        if (wanted >= rows) cell.rectTx->SetActive(false);
    }
}

void GridViewManager::ResizeContent() {
    int lines = totalRowOrColumnCount;
    float length =
        (lines > 0 ? LineStart(lines) - AlongSpacing() : Lead()) + (Horizontal() ? _paddingRight : _paddingBottom);
    Vec2 size = mFrame.content->Place().size;
    (Horizontal() ? size.x : size.y) = length;
    mFrame.content->SetSize(size);
}

float GridViewManager::ScrollEndPosition() const { return mFrame.ScrollEnd(Obj()); }

void GridViewManager::MoveScrollToSelectedIndex(int index) {
    if (index < 0 || index >= TotalItems()) return;
    float d = std::min(LineStart(index / columnOrRowCount) - Lead(), ScrollEndPosition());
    SetContentPosition(-d * static_cast<float>(mFrame.scrollDirection));
}

bool GridViewManager::RequestNextPage() {
    int shownEnd = recycledRowOrColummnCount + static_cast<int>(mScrollListItems.size());
    if (!mPage || !mPage->HasMore() || shownEnd != totalRowOrColumnCount) return false;
    isUpdating = true;
    if (listViewEndCallback) listViewEndCallback(mPage->NextPage); // may destroy this grid: nothing follows
    return true;
}

void GridViewManager::OnScroll(Vec2 normalized) {
    if (mDead || isUpdating || mScrollListItems.empty()) return;
    Vec2 position = mFrame.content->Place().position;
    if (isRound) {
        (Horizontal() ? position.x : position.y) = std::nearbyint(Along(position));
        if (position != mFrame.content->Place().position) mFrame.content->SetPosition(position);
    }
    bool nearEnd = mFrame.NearEnd(normalized);
    if (nearEnd && RequestNextPage()) return;
    float s = std::abs(ContentPosition());
    bool moved = false;
    // Catch up in one go: a fling may pass several lines in a frame. The first line of views moves to the end once
    // the place has gone a little past the next line's start, and back when it comes before its own.
    while (true) {
        int lines = static_cast<int>(mScrollListItems.size());
        float prev = recycledRowOrColummnCount == 0 ? 0 : LineStart(recycledRowOrColummnCount);
        if (s > LineStart(recycledRowOrColummnCount + 1) + kMarginSlack &&
            recycledRowOrColummnCount + lines < totalRowOrColumnCount) {
            auto line = std::move(mScrollListItems.front());
            mScrollListItems.pop_front();
            BindLine(line, recycledRowOrColummnCount + lines);
            mScrollListItems.push_back(std::move(line));
            ++recycledRowOrColummnCount;
            moved = true;
            continue;
        }
        if (!moved && s < prev && recycledRowOrColummnCount >= 1) {
            --recycledRowOrColummnCount;
            auto line = std::move(mScrollListItems.back());
            mScrollListItems.pop_back();
            BindLine(line, recycledRowOrColummnCount);
            mScrollListItems.push_front(std::move(line));
            continue;
        }
        break;
    }
    if (nearEnd && moved) RequestNextPage();
}

float GridViewManager::ContentPosition() const { return mFrame.content ? Along(mFrame.content->Place().position) : 0; }
void GridViewManager::SetContentPosition(float along) {
    Vec2 p = mFrame.content->Place().position;
    (Horizontal() ? p.x : p.y) = along;
    mFrame.content->SetPosition(p);
}

} // namespace hv
