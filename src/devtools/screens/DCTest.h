#pragma once
// A test scene for data collection: it starts the collector for data-collection entries and hands `_Data` to it
// `_ItemsToLog` times, an entry the collector keeps no record of. `_Status` says how many went.
#include "engine/Registry.h"
#include <string>

namespace hv {

class Label;

class DCTest final : public Component {
public:
    static void Describe(Class<DCTest>& c);
    int _ItemsToLog = 10;
    std::string _Data;
    Ref<Label> _Status;
    void OnFirstFrame() override;
};

} // namespace hv
