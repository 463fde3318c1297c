#include "ui/lists/GridViewManager.h"
#include "app/core/AssetParser.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/widgets/ScrollView.h"
#include <algorithm>
#include <cmath>

namespace hv {

namespace {
constexpr float kNearEndForward = 0.7f;
constexpr float kNearEndBackward = 0.3f;
constexpr float kMarginSlack = 2;
constexpr float kSameWidth = 1e-5f; // widths this close (relative) count as the design width
} // namespace

template <> struct EnumFieldNames<ContentDirection> {
    static std::optional<ContentDirection> Parse(std::string_view t) {
        if (t == "Normal") return ContentDirection::Normal;
        if (t == "Reverse") return ContentDirection::Reverse;
        return std::nullopt;
    }
};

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
    mScrollRect = Get<ScrollView>();
    if (!mScrollRect || !mScrollRect->content || !mScrollRect->Viewport()) {
        mScrollRect = nullptr;
        return;
    }
    mContentRect = mScrollRect->content;
    parentGoPoolList = Engine::Get().GetWorld().Create("PoolObjects", mScrollRect->Viewport());
    if (columnOrRowCount < 1) columnOrRowCount = 1;
    fillDirection = _ContetnDirection == ContentDirection::Reverse ? -1 : 1;
    scrollDirection = std::abs(Along(mContentRect->Place().pivot)) < 1e-3f ? 1 : -1;
    std::vector<const ObjectPoolItem*> items;
    for (auto& t : listViewItemConfig)
        items.push_back(&t);
    mObjectPool.Init(items, parentGoPoolList);
    for (auto& t : listViewItemConfig) {
        auto sample = mObjectPool.GetObjectFromPool(t);
        t.width = sample->Place().size.x;
        t.height = sample->Place().size.y;
    }
    mScrollRect->onValueChanged.Add(Callback<Vec2>::Bind(this, &GridViewManager::OnScroll));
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
    if (!mScrollRect || !listData || listData->empty() || listViewItemConfig.empty()) return;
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
    if (!mScrollRect) return;
    recycledRowOrColummnCount = 0;
    if (Horizontal())
        mScrollRect->SetHorizontalNormalized(scrollDirection == 1 ? 0.f : 1.f);
    else
        mScrollRect->SetVerticalNormalized(scrollDirection == 1 ? 0.f : 1.f);
    isUpdating = false;
    mScrollListItems.clear();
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

float GridViewManager::LineStart(int line) const {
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
    float len = LineLength();
    int build = totalRowOrColumnCount;
    if (isRecycleViewEnabled && len > 0) {
        float view = Horizontal() ? Obj().LocalRect().w : Obj().LocalRect().h;
        float q = len <= view ? view / len : len / view;
        float window = len * (std::ceil(q) + 2);
        build = std::min(build, static_cast<int>(std::ceil(window / len)));
    }
    ResizeContent();
    int first = 0;
    float target = keepAt;
    if (_SnapItemIndex > 0 && keepAt == 0) {
        int snapLine = _SnapItemIndex / columnOrRowCount;
        target = -(LineStart(snapLine)) * static_cast<float>(scrollDirection);
        target = std::clamp(std::abs(target), 0.f, ScrollEndPosition()) * -static_cast<float>(scrollDirection);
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

ListViewItem* GridViewManager::TemplateFor(const ListItemData& row) {
    if (row.lType.empty()) return &listViewItemConfig.front();
    for (auto& t : listViewItemConfig)
        if (t.key == row.lType) return &t;
    return nullptr;
}

ListViewInfo GridViewManager::NewCell(int row) {
    auto& data = *(*mListItemSourceData)[static_cast<size_t>(row)];
    auto* tmpl = TemplateFor(data);
    if (!tmpl) return {};
    auto object = mObjectPool.GetObjectFromPool(*tmpl);
    object->SetParent(mContentRect, false);
    object->SetActive(true);
    return {object->Get<AssetParser>(), object, data.lType};
}

// Shows line `lineIndex` in `line`: cells are rebound, replaced when their row needs another template, and those
// past the last row are hidden (the last line always has all its cells).
void GridViewManager::BindLine(std::vector<ListViewInfo>& line, int lineIndex) {
    line.resize(static_cast<size_t>(columnOrRowCount));
    int rows = TotalItems();
    bool h = Horizontal();
    float sd = static_cast<float>(scrollDirection);
    Vec2 corner{h && scrollDirection == -1 ? 1.f : 0.f, !h && scrollDirection == 1 ? 0.f : 1.f};
    float across = h ? _paddingTop : _paddingLeft;
    const ListViewItem& firstTemplate = listViewItemConfig.front();
    float cellAcross = h ? firstTemplate.height : firstTemplate.width;
    if (fillDirection == -1) across += static_cast<float>(columnOrRowCount - 1) * (AcrossSpacing() + cellAcross);
    float u = LineStart(lineIndex);
    for (int j = 0; j < columnOrRowCount; ++j) {
        int wanted = lineIndex * columnOrRowCount + j;
        int row = std::min(wanted, rows - 1);
        auto& cell = line[static_cast<size_t>(j)];
        auto& data = (*mListItemSourceData)[static_cast<size_t>(row)];
        if (!cell.rectTx || cell.listViewType != data->lType) {
            if (cell.rectTx) cell.rectTx->SetActive(false);
            cell = NewCell(row);
        }
        if (!cell.rectTx) continue;
        cell.rectTx->SetActive(true);
        if (cell.comp) {
            Args args;
            args.Add(Value(data));
            for (auto& e : mExtraData)
                args.Add(e);
            cell.comp->SetAsset(Value(Ref<Component>(this)), args);
        }
        Placement p = cell.rectTx->Place();
        p.anchorMin = p.anchorMax = p.pivot = corner;
        float v = across + static_cast<float>(j * fillDirection) * ((h ? p.size.y : p.size.x) + AcrossSpacing());
        p.position = h ? Vec2{u * sd, -v} : Vec2{v, u * sd};
        cell.rectTx->SetPlacement(p);
        cell.rectTx->SetAsLastSibling();
        if (wanted >= rows) cell.rectTx->SetActive(false);
    }
}

void GridViewManager::ResizeContent() {
    int lines = totalRowOrColumnCount;
    float length = static_cast<float>(lines) * LineLength() +
                   AlongSpacing() * static_cast<float>(std::max(lines - 1, 0)) + Lead() +
                   (Horizontal() ? _paddingRight : _paddingBottom);
    Vec2 size = mContentRect->Place().size;
    (Horizontal() ? size.x : size.y) = length;
    mContentRect->SetSize(size);
}

float GridViewManager::ScrollEndPosition() const {
    if (!mContentRect) return 0;
    float content = Along(mContentRect->Place().size);
    float view = Horizontal() ? Obj().LocalRect().w : Obj().LocalRect().h;
    return std::max(content - view, 0.f);
}

void GridViewManager::MoveScrollToSelectedIndex(int index) {
    if (index < 0 || index >= TotalItems()) return;
    float d =
        std::min(static_cast<float>(index / columnOrRowCount) * (LineLength() + AlongSpacing()), ScrollEndPosition());
    SetContentPosition(-d * static_cast<float>(scrollDirection));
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
    Vec2 position = mContentRect->Place().position;
    if (isRound) {
        (Horizontal() ? position.x : position.y) = std::nearbyint(Along(position));
        if (position != mContentRect->Place().position) mContentRect->SetPosition(position);
    }
    float at = Horizontal() ? normalized.x : normalized.y;
    bool nearEnd = scrollDirection == 1 ? at >= kNearEndForward : at <= kNearEndBackward;
    if (nearEnd && RequestNextPage()) return;
    float s = std::abs(ContentPosition());
    float margin = LineLength() + AlongSpacing() + kMarginSlack;
    bool moved = false;
    // Catch up in one go: a fling may pass several lines in a frame.
    while (true) {
        int lines = static_cast<int>(mScrollListItems.size());
        float prev = recycledRowOrColummnCount == 0 ? 0 : LineStart(recycledRowOrColummnCount);
        float m = margin + (recycledRowOrColummnCount == 0 ? Lead() : 0);
        if (s - prev > m && recycledRowOrColummnCount + lines < totalRowOrColumnCount) {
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

bool GridViewManager::Horizontal() const { return mScrollRect && mScrollRect->horizontal; }
float GridViewManager::Along(Vec2 v) const { return Horizontal() ? v.x : v.y; }
float GridViewManager::ContentPosition() const { return mContentRect ? Along(mContentRect->Place().position) : 0; }
void GridViewManager::SetContentPosition(float along) {
    Vec2 p = mContentRect->Place().position;
    (Horizontal() ? p.x : p.y) = along;
    mContentRect->SetPosition(p);
}

} // namespace hv
