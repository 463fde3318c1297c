#include "store/balance/BalanceInfo.h"
#include "engine/Clock.h"
#include "engine/Engine.h"

namespace hv {

namespace {
bool HasMembers(const Json& node) { return node.IsObject() && node.HasMembers(); }
} // namespace

std::shared_ptr<AnimateBalance> AnimateBalance::ParseJSON(const Json& node) {
    if (!HasMembers(node)) return nullptr;
    auto info = std::make_shared<AnimateBalance>();
    info->PlayAnimation = node["aplay"].Bool();
    info->PlaySound = node["snd"].Bool();
    return info;
}

std::shared_ptr<WalletData> WalletData::Parse(const Json& node) {
    if (!HasMembers(node)) return nullptr;
    auto wallet = std::make_shared<WalletData>();
    wallet->Balance = node["balance"].Text();
    wallet->Purchased = node["purchased"].Text();
    wallet->TransactionType = node["txnType"].Text();
    wallet->AnimateInfo = AnimateBalance::ParseJSON(node["animation"]);
    wallet->ReceivedTime = static_cast<float>(Engine::Get().GetClock().RealSinceStart());
    return wallet;
}

} // namespace hv
