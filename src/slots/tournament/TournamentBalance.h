#pragma once
// The balance a tournament pop-up hands to the header: an update that rolls the figure with its sounds.
#include "app/core/BalanceUpdate.h"
#include "store/balance/AnimateBalance.h"

namespace hv {

struct TournamentBalance {
    /// Nothing for an empty balance.
    static std::shared_ptr<BalanceUpdate> Of(const std::string& balance) {
        if (balance.empty()) return nullptr;
        auto update = BalanceUpdate::Of(balance);
        update->roll = std::make_shared<AnimateBalance>();
        update->roll->PlayAnimation = true;
        update->roll->PlaySound = true;
        return update;
    }
};

} // namespace hv
