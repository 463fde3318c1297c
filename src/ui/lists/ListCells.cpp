/*
 * Turns row templates into pooled cells and holds the arithmetic for the way a grid runs.
 * GridFrame::Open comes first: it stores the content and directions that ScrollEnd and NearEnd
 * read later. BindRow needs no frame, only a cell and its list.
 */
#include "ui/lists/ListCells.h"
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
} // namespace

void FillPool(ManageObjectPool& pool, const std::vector<ListViewItem>& templates, const Ref<Object>& parent) {
    // These are addresses of the caller's own elements, which a reallocation of `templates` would
    // invalidate.
    std::vector<const ObjectPoolItem*> items;
    items.reserve(templates.size());
    for (auto& t : templates)
        items.push_back(&t);
    pool.Init(items, parent);
}

void MeasureTemplates(ManageObjectPool& pool, std::vector<ListViewItem>& templates) {
    for (auto& t : templates) {
        auto sample = pool.GetObjectFromPool(t);
        t.width = sample->Place().size.x;
        t.height = sample->Place().size.y;
    }
}

void BindRow(const Ref<AssetParser>& cell, Component& list, const std::shared_ptr<ListItemData>& row,
             const Args& extras) {
    if (!cell) return;
    // The row goes in first, so handlers find it at index 0 and the extras from index 1.
    Args args;
    args.Add(Value(row));
    for (auto& e : extras)
        args.Add(e);
    cell->SetAsset(Value(Ref<Component>(&list)), args);
}

ListViewItem* GridTemplateOf(std::vector<ListViewItem>& templates, const ListItemData& row) {
    if (row.lType.empty()) return templates.empty() ? nullptr : &templates.front();
    for (auto& t : templates)
        if (t.key == row.lType) return &t;
    return nullptr;
}

bool GridFrame::Open(Component& grid, const std::vector<ListViewItem>& templates, ManageObjectPool& pool,
                     ContentDirection direction) {
    scroll = grid.Get<ScrollView>();
    if (!scroll || !scroll->content || !scroll->Viewport()) {
        scroll = nullptr;
        return false;
    }
    content = scroll->content;
    poolFolder = Engine::Get().GetWorld().Create("PoolObjects", scroll->Viewport());
    fillDirection = direction == ContentDirection::Reverse ? -1 : 1;
    // Along asks `scroll` for the axis, so `scroll` must be set by now. A pivot of 0 gives 1; 0.5
    // or 1 gives -1.
    scrollDirection = std::abs(Along(content->Place().pivot)) < 1e-3f ? 1 : -1;
    FillPool(pool, templates, poolFolder);
    return true;
}

bool GridFrame::Horizontal() const { return scroll && scroll->horizontal; }

float GridFrame::ScrollEnd(const Object& view) const {
    if (!content) return 0;
    float length = Horizontal() ? view.LocalRect().w : view.LocalRect().h;
    // Content 900 long in a view of 600 scrolls 300; content of 400 gives 0, not -200.
    return std::max(Along(content->Place().size) - length, 0.f);
}

bool GridFrame::NearEnd(Vec2 normalized) const {
    float at = Horizontal() ? normalized.x : normalized.y;
    // At 0.75 this holds for direction 1 but not for -1; at 0.25 it is the reverse.
    return scrollDirection == 1 ? at >= kNearEndForward : at <= kNearEndBackward;
}

} // namespace hv
