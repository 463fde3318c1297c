#pragma once
// What the client opens first: assets/config/Start.xml, <StartConfig scene="Loader"/>.
#include "app/config/ZentConfig.h"
#include <string>

namespace hv {

class StartConfig final : public ZentConfig {
public:
    static constexpr const char* kAssetName = "Start";
    static void Describe(ConfigClass<StartConfig>& c) { c.Field("scene", &StartConfig::scene); }
    std::string scene = "Loader";
};

} // namespace hv
