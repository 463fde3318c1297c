#pragma once
// The balance a tournament pop-up hands to the header: an update that rolls the figure with its sounds, timed when
// it is made, so that the same balance sent again with the notification's earlier time is dropped.
#include "app/core/BalanceUpdate.h"
#include "app/core/UserProperty.h"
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

    /// The newer of a pushed balance and the one the client holds. A pop-up waits for the reels, so a spin's answer
    /// that came after the push is newer than the push's figure: showing the push's would take back that spin.
    static std::string Newest(const std::string& pushed, double pushedAt) {
        if (UserProperty::ChipBalance.empty() || UserProperty::ChipBalanceReceivedTime <= pushedAt) return pushed;
        return UserProperty::ChipBalance;
    }
};

} // namespace hv
