#pragma once
// What the safe-area components' listed panels share: the four edge modes read from a listed entry, and an edge
// offset moved by its mode.
#include "ui/controls/RecordList.h"
#include "ui/controls/safearea/SafeAreaEngine.h"

namespace hv::safearea {

/// Reads "left", "right", "top" and "bottom" into the entry's edge modes; an edge not named stays None.
template <class T> void ReadEdgeModes(const RecordList::Entry& e, T& out, FieldContext& ctx) {
    out.leftPos = RecordList::Enum(e, "left", ResizeWidgetPosition::None, ctx);
    out.rightPos = RecordList::Enum(e, "right", ResizeWidgetPosition::None, ctx);
    out.topPos = RecordList::Enum(e, "top", ResizeWidgetPosition::None, ctx);
    out.bottomPos = RecordList::Enum(e, "bottom", ResizeWidgetPosition::None, ctx);
}

/// An offset moved outward (-1 on the left and bottom, +1 on the right and top) or inward by `amount`.
template <class T> T MovedEdge(T captured, ResizeWidgetPosition mode, T outward, T amount) {
    return mode == ResizeWidgetPosition::Expand ? captured + outward * amount : captured - outward * amount;
}

} // namespace hv::safearea
