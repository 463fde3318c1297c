#pragma once
/// Sizes its object to what it holds: the preference of a layout group on the same object, or its label's text.
/// Each axis is left alone (Unconstrained) or set to that preference (Preferred). Under a scroll view this is what
/// makes the content as long as its rows.
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/WidgetFields.h"

namespace hv {

enum class FitMode : uint8_t { Unconstrained, Preferred };
HV_ENUM_NAMES(FitMode, Unconstrained, Preferred)

class ContentSizeFitter final : public LayoutElement {
public:
    static void Describe(Class<ContentSizeFitter>& c);
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    bool Apply() override;
};

} // namespace hv
