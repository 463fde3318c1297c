#pragma once
/// Lays the object's active children out in a row, left to right; see LinearLayout.
#include "engine/widgets/LinearLayout.h"

namespace hv {

class HorizontalLayout final : public LinearLayout {
public:
    static void Describe(Class<HorizontalLayout>& c) { c.Extends<LinearLayout>(); }
    HorizontalLayout() : LinearLayout(false) {}
};

} // namespace hv
