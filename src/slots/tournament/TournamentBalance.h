#pragma once
// The balance a tournament pop-up hands to the header: a wallet record that rolls the figure with its sounds.
#include "store/balance/BalanceInfo.h"

namespace hv {

struct TournamentBalance {
    /// Nothing for an empty balance.
    static std::shared_ptr<WalletData> Of(const std::string& balance) {
        if (balance.empty()) return nullptr;
        Json wallet = Json::MakeObject();
        wallet.SetText("balance", balance);
        auto data = WalletData::Parse(wallet);
        if (!data) return nullptr;
        data->AnimateInfo = std::make_shared<AnimateBalance>();
        data->AnimateInfo->PlayAnimation = true;
        data->AnimateInfo->PlaySound = true;
        return data;
    }
};

} // namespace hv
