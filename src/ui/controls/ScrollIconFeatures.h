#pragma once
// An indicator that more items can be scrolled in: after every drag of its scroll view it looks at the last item
// and takes the default colour while that item's id is below `endID`, the disabled colour otherwise. An item
// without an id, or no item at all, leaves the colour as it is.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <cstdint>

namespace hv {

class ScrollView;
class Image;

class ScrollIconFeatures : public Component {
public:
    static void Describe(Class<ScrollIconFeatures>& c);
    Ref<ScrollView> UIScrollView;
    Ref<Object> ChildParent;
    int32_t endID = -1;
    Ref<Image> _UISprite;
    Color _DefaultColor = Color::Rgb(0xFFFFFF);
    Color _DisableColor{0.5f, 0.5f, 0.5f, 1};

    void OnScrollEnd();
    void SetEndID(int32_t pEndID) { endID = pEndID; }
    void OnFirstFrame() override;
};

} // namespace hv
