#pragma once
// New chip and coin balances (the reward part) with the first line of their message ("msg"), empty without one.
#include "base/Json.h"
#include "messages/notifications/RewardInfoData.h"
#include <string>

namespace hv {

struct WalletNotificationDataWithChipsAndCoins : RewardInfoData {
    std::string Message;
    explicit WalletNotificationDataWithChipsAndCoins(const Json& data);
};

} // namespace hv
