/*
 * Arranges children in one pass: it measures the active ones, optionally resizes its own object to
 * them, then walks a running position along the row or column. The child list is taken at creation
 * and the pass waits for the end of the frame, so sizes set in between count. Positions are
 * measured from the alignment's anchor point, with y growing upwards.
 */
#include "ui/controls/layout/ContentSizeFitHandler.h"
#include "ui/controls/RectOffsets.h"
#include <algorithm>

namespace hv {

namespace {
constexpr float kHalf = 0.5f;
} // namespace

void ContentSizeFitHandler::Describe(Class<ContentSizeFitHandler>& c) {
    c.Field("_AlignmentType", &ContentSizeFitHandler::_AlignmentType);
    c.Field("_Direction", &ContentSizeFitHandler::_Direction);
    c.Field("_PaddingLeft", &ContentSizeFitHandler::_PaddingLeft);
    c.Field("_PaddingRight", &ContentSizeFitHandler::_PaddingRight);
    c.Field("_PaddingTop", &ContentSizeFitHandler::_PaddingTop);
    c.Field("_PaddingBottom", &ContentSizeFitHandler::_PaddingBottom);
    c.Field("_SpaceBetweenChilds", &ContentSizeFitHandler::_SpaceBetweenChilds);
    c.Field("_FitChild", &ContentSizeFitHandler::_FitChild);
    c.Field("_ControlChildSize", &ContentSizeFitHandler::_ControlChildSize);
    c.Field("_FitDirection", &ContentSizeFitHandler::_FitDirection);
    c.Field("maxWidth", &ContentSizeFitHandler::maxWidth);
    c.Field("maxHeight", &ContentSizeFitHandler::maxHeight);
}
HV_COMPONENT(ContentSizeFitHandler);

void ContentSizeFitHandler::OnCreated() {
    parentRectTx = Owner();
    // Taken once: children added later are not in this list and are not arranged.
    childRectTx = Obj().Children();
    Start(AtEndOfFirstFrame(), "layout");
}

Task ContentSizeFitHandler::AtEndOfFirstFrame() {
    co_await EndOfFrame();
    Arrange();
}

// Gives the size of this component's own object, the parent of the children. With a grandparent
// 800 wide, anchors 0 to 1 and a size of -40 give 760; equal anchors and a size of 300 give 300.
Vec2 ContentSizeFitHandler::ParentSize() const {
    // The size the next layout gives, so that a fitted size counts before it is laid out.
    const Object& self = Obj();
    const Placement& p = self.Place();
    auto grand = self.Parent();
    if (!grand) return self.Size();
    Vec2 span{grand->LocalRect().w, grand->LocalRect().h};
    Vec2 size = span * (p.anchorMax - p.anchorMin) + p.size;
    return {std::max(0.f, size.x), std::max(0.f, size.y)};
}

void ContentSizeFitHandler::Arrange() {
    // Besides skipping needless work, this keeps size() - 1 below from wrapping round.
    if (childRectTx.empty()) return;
    Vec2 parent = ParentSize();
    std::vector<Ref<Object>> active;
    float sumW = 0, sumH = 0, maxW = 0, maxH = 0;
    for (auto& child : childRectTx) {
        if (!child || !child->ActiveSelf()) continue;
        Vec2 s = child->Size();
        sumW += s.x;
        sumH += s.y;
        maxW = std::max(maxW, s.x);
        maxH = std::max(maxH, s.y);
        active.push_back(child);
    }
    // With three children, one of them inactive, and a space of 10, this is 20.
    float gaps = _SpaceBetweenChilds * static_cast<float>(childRectTx.size() - 1);
    bool row = _Direction == AlignmentDirection::Horizontal;
    float totalW = (row ? sumW + gaps : maxW) + _PaddingLeft + _PaddingRight;
    float totalH = (row ? maxH : sumH + gaps) + _PaddingTop + _PaddingBottom;

    if (_FitChild) {
        Vec2 size = parent;
        bool fitW = _FitDirection == FitContentDirection::Horizontal || _FitDirection == FitContentDirection::Both;
        bool fitH = _FitDirection == FitContentDirection::Vertical || _FitDirection == FitContentDirection::Both;
        if (fitW) size.x = maxWidth > totalW && maxWidth > 0 ? totalW : maxWidth;
        if (fitH) size.y = maxHeight > totalH && maxHeight > 0 ? totalH : maxHeight;
        // Splits the size around the pivot: a width of 200 with pivot 0.25 gives -50 and 150.
        Vec2 pivot = Obj().Place().pivot;
        RectOffsets::Set(Obj(), Vec2{-size.x * pivot.x, -size.y * pivot.y},
                         Vec2{size.x * (1 - pivot.x), size.y * (1 - pivot.y)});
        // Read again, since the alignment below must use the fitted size.
        parent = ParentSize();
    }

    // Relies on the enum's values running row by row, three to a row: MiddleRight is 5, so row 1,
    // column 2. Reordering them would misplace the children.
    int alignRow = static_cast<int>(_AlignmentType) / 3, alignColumn = static_cast<int>(_AlignmentType) % 3;
    ChildAlignmentDetail at;
    if (row) {
        at.pivot = {0, alignRow == 0 ? 1 : alignRow == 1 ? kHalf : 0};
        // totalW includes the padding, so block and padding are aligned together: 300 in a parent
        // of 500, centred, starts at 100, and a left padding of 10 puts the first child at 110.
        at.pos.x = alignColumn == 0 ? 0 : alignColumn == 1 ? (parent.x - totalW) * kHalf : parent.x - totalW;
        at.pos.x += _PaddingLeft;
    } else {
        at.pivot = {alignColumn == 0 ? 0 : alignColumn == 1 ? kHalf : 1, 1};
        // Negative because the column starts at the top edge and runs down.
        at.pos.y = alignRow == 0 ? 0 : alignRow == 1 ? -(parent.y - totalH) * kHalf : -(parent.y - totalH);
        at.pos.y -= _PaddingTop;
    }

    auto n = static_cast<float>(active.size());
    float childW = 0, childStep = 0;
    if (_FitChild && _ControlChildSize && n > 0) {
        float spacing = _SpaceBetweenChilds * (n - 1);
        if (totalW > maxW) childW = maxWidth / n - (_PaddingLeft + _PaddingRight + spacing);
        if (totalH > maxH) childStep = maxH / n - (_PaddingTop + _PaddingBottom + spacing);
    }

    for (auto& child : active) {
        // Read before the anchors change, then written back by SetSize, so the child keeps its
        // measured size unless childW replaces it.
        Vec2 size = child->Size();
        // One point for both anchors, so the child does not stretch with its parent.
        child->SetAnchors(at.pivot, at.pivot);
        child->SetPivot(at.pivot);
        // A computed width of zero or less is ignored and the child's own width stays.
        if (row && childW > 0) size.x = childW;
        child->SetSize(size);
        child->SetPosition(at.pos);
        // Steps by the extent used plus the space: from 110, a child 100 wide with a space of 5
        // puts the next at 215.
        if (row)
            at.pos.x += (childW > 0 ? childW : size.x) + _SpaceBetweenChilds;
        else
            at.pos.y -= (childStep > 0 ? childStep : size.y) + _SpaceBetweenChilds;
    }
}

} // namespace hv
