#pragma once
/// Lays the object's active children out in a column, top down; see LinearLayout.
#include "engine/widgets/LinearLayout.h"

namespace hv {

class VerticalLayout final : public LinearLayout {
public:
    static void Describe(Class<VerticalLayout>& c) { c.Extends<LinearLayout>(); }
    VerticalLayout() : LinearLayout(true) {}
};

} // namespace hv
