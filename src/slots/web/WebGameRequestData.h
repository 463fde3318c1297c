#pragma once
// A web game to open: its id, provider and play mode.
#include "base/Value.h"
#include "slots/records/SlotGamePlayMode.h"
#include <string>

namespace hv {

struct WebGameRequestData : Record {
    std::string GameId;
    std::string Provider;
    hv::SlotGamePlayMode SlotGamePlayMode = hv::SlotGamePlayMode::None;

    WebGameRequestData() = default;
    WebGameRequestData(std::string gameId, std::string provider, hv::SlotGamePlayMode mode)
        : GameId(std::move(gameId)), Provider(std::move(provider)), SlotGamePlayMode(mode) {}

    /// Opens the web casino view with it: the view keeps [game id, provider] as its data, and the loader is asked
    /// for the game in the mode (the choice pop-up first for None).
    static void Open(const WebGameRequestData& game);
};

} // namespace hv
