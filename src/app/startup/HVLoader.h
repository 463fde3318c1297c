#pragma once
// The first scene's only job: before its first frame, load the launch scene in its place.
#include "engine/Registry.h"

namespace hv {

class HVLoader final : public Component {
public:
    static constexpr const char* kNextScene = "Portrait_Launch_Screen";
    static void Describe(Class<HVLoader>&) {}
    void OnFirstFrame() override;
};

} // namespace hv
