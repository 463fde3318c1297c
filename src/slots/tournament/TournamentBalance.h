#pragma once
// The balance a tournament pop-up hands to the header: an update that rolls the figure with its sounds, timed when
// it is made, so that the same balance sent again with the notification's earlier time is dropped.
#include "app/core/BalanceUpdate.h"
#include "engine/Engine.h"
#include "store/balance/AnimateBalance.h"

namespace hv {

struct TournamentBalance {
    /// Nothing for an empty balance.
    static std::shared_ptr<BalanceUpdate> Of(const std::string& balance) {
        if (balance.empty()) return nullptr;
        auto update = BalanceUpdate::Of(balance, Engine::Get().GetClock().RealSinceStart());
        update->roll = std::make_shared<AnimateBalance>();
        update->roll->PlayAnimation = true;
        update->roll->PlaySound = true;
        return update;
    }
};

} // namespace hv
