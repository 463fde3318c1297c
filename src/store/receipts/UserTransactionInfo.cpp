/*
 * Publishes balance changes and guards the stored purchase: session-typed reads and writes pass
 * IsChipSession before they reach protected storage.
 */
#include "store/receipts/UserTransactionInfo.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/ProtectedText.h"
#include "store/balance/AnimateBalance.h"
#include "store/balance/Currency.h"
#include "store/balance/DepositLimits.h"
#include "store/balance/DisplayInfoMap.h"

namespace hv {

void UserTransactionInfo::Balance(const std::string& value) {
    mBalance = value;
    // A purchase's balance rolls to the server's figure.
    auto update = BalanceUpdate::Of(value);
    // The animation request must be attached before the broadcast, since listeners receive this
    // same update object.
    update->roll = std::make_shared<AnimateBalance>();
    update->roll->PlayAnimation = true;
    BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value(update)});
}

std::string UserTransactionInfo::Get(std::string_view key) { return ProtectedText::Get(key); }

void UserTransactionInfo::Set(std::string_view key, const std::string& value) { ProtectedText::Set(key, value); }

// An unset sessionType hook counts as NONE, so the session-typed properties then read empty and
// drop writes.
bool UserTransactionInfo::IsChipSession() {
    const SessionType type = sessionType ? sessionType() : SessionType::NONE;
    return type == SessionType::BUY_CHIP || type == SessionType::BREAK_THE_BANK;
}

// Call this while the session type is still a chip one; after it changes, these writes are ignored
// and the stored values stay.
void UserTransactionInfo::CleanTransactionInfo() {
    ReferenceID({});
    ProductID({});
    ReceiptID({});
    Receipt({});
    ReceiptStatus({});
    Data({});
}

} // namespace hv
