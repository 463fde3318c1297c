#pragma once
// The balance a tournament pop-up hands to the header: a wallet record that rolls the figure with its sounds.
#include "app/core/UserProperty.h"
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

    /// The newer of a pushed balance and the one the client holds. A pop-up waits for the reels, so a spin's answer
    /// that came after the push is newer than the push's figure: showing the push's would take back that spin.
    static std::string Newest(const std::string& pushed, double pushedAt) {
        if (UserProperty::ChipBalance.empty() || UserProperty::ChipBalanceReceivedTime <= pushedAt) return pushed;
        return UserProperty::ChipBalance;
    }
};

} // namespace hv
