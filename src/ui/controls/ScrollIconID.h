#pragma once
// The id of a scrolled item, read by the indicator that tells whether more items can come.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <cstdint>

namespace hv {

class ScrollIconID : public Component {
public:
    static void Describe(Class<ScrollIconID>& c) { c.Field("ScrollID", &ScrollIconID::ScrollID); }
    int32_t ScrollID = 0;
    int32_t GetID() const { return ScrollID; }
    void SetID(int32_t pID) { ScrollID = pID; }
};

} // namespace hv
