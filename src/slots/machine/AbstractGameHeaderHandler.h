#pragma once
// The header bar of a game screen as the game controllers speak to it: the balance it shows, the player's name and
// tier, and its pictures. The header itself is the lobby's; its component implements this beside its own base. A
// header without one of the pictures keeps the default, which ignores the address.
#include "base/Decimal.h"
#include <string>

namespace hv {

class AbstractGameHeaderHandler {
public:
    virtual ~AbstractGameHeaderHandler() = default;
    /// The balance on show (the last one set or received); 0 when none is.
    virtual Decimal ChipsBalanceInLong() const = 0;
    virtual void SetChipsBalance(const std::string& balance, bool animate) = 0;
    virtual void SetUserName(const std::string& name) = 0;
    virtual void SetLoyaltyTier(const std::string& tier) = 0;
    /// The tier's picture on the level slider.
    virtual void SetLevelVipImage(const std::string& url) {}
    /// The tier's bar picture on the level.
    virtual void SetLevelImage(const std::string& url) {}
    /// The player's avatar.
    virtual void SetProfileImage(const std::string& url) {}
};

} // namespace hv
