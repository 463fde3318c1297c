#pragma once
/// Sizes its object's height from its laid-out width: the box inside `frame` keeps `aspect` (its width over its
/// height), and the whole never grows taller than `maxHeight` units (0: no limit). A panel that frames a picture
/// then hugs the picture on a narrow window and keeps its designed height on a wide one.
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/WidgetFields.h"

namespace hv {

class AspectRatioFitter final : public LayoutElement {
public:
    static void Describe(Class<AspectRatioFitter>& c);
    float aspect = 1;
    Insets frame;
    float maxHeight = 0;
    bool Apply() override;
};

} // namespace hv
