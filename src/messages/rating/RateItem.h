#pragma once
// One star of a rate-us table: its rating (1-based) and the object that shows it filled. A tap chooses it.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class RateItem final : public Component {
public:
    static void Describe(Class<RateItem>& c);

    // Set in the template.
    Ref<Object> RateEnableObj;
    int id = 0;

    /// Bound to the star's button: chooses this star on the table above it.
    void OnClick();
    /// Bound where a tap should also send the rating at once.
    void OnClickFill();
};

} // namespace hv
