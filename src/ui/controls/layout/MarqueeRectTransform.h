#pragma once
// A running ticker: moves its panel sideways at a constant speed and jumps it back to `resetPos` once it passes
// `endPos`. It moves left when it starts to the right of `endPos`, else right. `speed` 10 is 100 units a second.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class MarqueeRectTransform : public Component {
public:
    static void Describe(Class<MarqueeRectTransform>& c);
    static constexpr float kUnitsPerSpeed = 10;

    Ref<Object> _MarqueeRectTx;
    float speed = 10;
    float endPos = 0;
    float resetPos = 0;

    void OnFirstFrame() override;

private:
    Task Run();
};

} // namespace hv
