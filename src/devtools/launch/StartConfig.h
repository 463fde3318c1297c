#pragma once
// What the client opens first: assets/config/Start.xml, <StartConfig scene="Start"/>.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class StartConfig final : public Component {
public:
    static constexpr const char* kAssetName = "Start";
    static void Describe(Class<StartConfig>& c) { c.Field("scene", &StartConfig::scene); }
    std::string scene = "Start";
};

} // namespace hv
