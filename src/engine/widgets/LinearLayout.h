#pragma once
/// Base of HorizontalLayout and VerticalLayout. Puts the object's active children in a row (HorizontalLayout) or a
/// column (VerticalLayout, top down), `spacing` apart inside `padding`, aligned by `childAlignment` in the room left
/// over.
///
/// With `controlWidth` / `controlHeight` the group also sets that side of each child: across the line to the full
/// inner size, along it to the child's preferred size (its text, or its own group's need), and with `expand`
/// the room left over is shared out. Its own preference is what its children need, for a ContentSizeFitter.
///
/// With `fillView` each child takes the size of the group's own parent instead: the strip of a pager then holds
/// pages exactly as large as the view they are swiped through, whatever the window's shape.
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/WidgetFields.h"
#include <vector>

namespace hv {

class LinearLayout : public LayoutElement {
public:
    static void Describe(Class<LinearLayout>& c);
    explicit LinearLayout(bool vertical = true) : mVertical(vertical) {}

    float spacing = 0;
    Insets padding;
    Alignment childAlignment = Alignment::TopLeft;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expand = false;
    bool reverse = false;
    bool fillView = false;

    bool Apply() override;
    std::optional<Vec2> Preferred() const override;
    /// The children it places, in order.
    std::vector<Ref<Object>> Placed() const;

private:
    Vec2 ChildSize(const Object& child, Vec2 inner) const;
    bool mVertical;
};

} // namespace hv
