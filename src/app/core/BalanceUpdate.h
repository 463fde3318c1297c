#pragma once
// The bus message of a new chip or loyalty-coin balance (BroadcastKeys::ChipBalance, BroadcastKeys::LoyaltyBalance),
// one record whoever sends it. `receivedTime` is the real time at which the balance came in: a header drops an
// update no later than the last timed one it showed, so that a record sent twice shows once; 0 is not timed and
// always shows.
#include "base/Value.h"
#include <memory>
#include <string>

namespace hv {

struct AnimateBalance;
struct ZentAnimationProperties;

struct BalanceUpdate : Record {
    std::string balance; // as the server wrote it
    double receivedTime = 0;
    std::shared_ptr<ZentAnimationProperties> flight; // chips or coins fly from there to the header
    std::shared_ptr<AnimateBalance> roll;            // how the figure reaches the balance; at once without one

    static std::shared_ptr<BalanceUpdate> Of(std::string balance, double receivedTime = 0) {
        auto update = std::make_shared<BalanceUpdate>();
        update->balance = std::move(balance);
        update->receivedTime = receivedTime;
        return update;
    }
    /// The same update with another flight and time.
    std::shared_ptr<BalanceUpdate> With(std::shared_ptr<ZentAnimationProperties> from, double time) const {
        auto update = std::make_shared<BalanceUpdate>(*this);
        update->flight = std::move(from);
        update->receivedTime = time;
        return update;
    }
};

} // namespace hv
