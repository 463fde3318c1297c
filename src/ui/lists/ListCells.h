#pragma once
// What the recycling list and the grids do alike with their cells: fill the pool from the row templates, pick the
// template that draws a row, and bind a cell to its row (SetAsset(list, [row, extras...])). The grids also share
// the frame they sit in: the scroll view, its content, the pool's folder and the directions they run in.
#include "base/Value.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Registry.h"
#include "ui/lists/ListItemData.h"
#include "ui/lists/ListViewItem.h"
#include "ui/lists/ManageObjectPool.h"
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace hv {

class AssetParser;
class ScrollView;

enum class ContentDirection { Normal = 0, Reverse = 1 };

template <> struct EnumFieldNames<ContentDirection> {
    static std::optional<ContentDirection> Parse(std::string_view t) {
        if (t == "Normal") return ContentDirection::Normal;
        if (t == "Reverse") return ContentDirection::Reverse;
        return std::nullopt;
    }
};

/// One batch of every template into `pool`, under `parent`.
void FillPool(ManageObjectPool& pool, const std::vector<ListViewItem>& templates, const Ref<Object>& parent);
/// Measures every template from a pooled copy.
void MeasureTemplates(ManageObjectPool& pool, std::vector<ListViewItem>& templates);
/// Binds a row's cell. Nothing happens for a cell without a handler.
void BindRow(const Ref<AssetParser>& cell, Component& list, const std::shared_ptr<ListItemData>& row,
             const Args& extras);
/// The template of a grid's row: the first for a row without a type, else the one of its key, else none.
ListViewItem* GridTemplateOf(std::vector<ListViewItem>& templates, const ListItemData& row);

struct GridFrame {
    Ref<ScrollView> scroll;
    Ref<Object> content;
    Ref<Object> poolFolder;
    int scrollDirection = -1; // 1 when the content hangs from its start along the axis
    int fillDirection = 1;    // -1 when lines fill from the far side across the axis

    /// Finds the scroll view on the grid's object, makes the pool's folder in its viewport and fills the pool.
    /// False, with no scroll view kept, when there is no scroll view with content and a viewport.
    bool Open(Component& grid, const std::vector<ListViewItem>& templates, ManageObjectPool& pool,
              ContentDirection direction);
    bool Horizontal() const;
    float Along(Vec2 v) const { return Horizontal() ? v.x : v.y; }
    /// How far the content can scroll in a view of the grid's object.
    float ScrollEnd(const Object& view) const;
    /// At `normalized`, the view is close to the end that the lines grow towards.
    bool NearEnd(Vec2 normalized) const;
};

} // namespace hv
