#pragma once
// The button beside a web slot game that switches it back to classic play: the same game is asked for again in
// that mode, and the spin-progress meter shows on the panel that is now active.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <memory>
#include <string>

namespace hv {

class CharmsMeterHandler;
struct SlotGameResponse;

class SlotSoloHandler final : public Component {
public:
    static void Describe(Class<SlotSoloHandler>& c);

    std::string mGameId;
    std::string mProvider;
    Ref<CharmsMeterHandler> _charmsMeter;

    void SetGame(const std::shared_ptr<SlotGameResponse>& sgRes);
    void OnClickSolo();
};

} // namespace hv
