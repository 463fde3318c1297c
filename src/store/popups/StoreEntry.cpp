/*
 * Fills the shared store hooks so that other screens can start a purchase without knowing the
 * engine. Wire must run before a hook is used; running it again assigns the same actions.
 */
#include "store/popups/StoreEntry.h"
#include "app/core/AppNeighbours.h"
#include "store/popups/BreakTheBankPopUpHandler.h"
#include "store/products/ProductInfo.h"
#include "store/purchase/InAppPurchase.h"

namespace hv {

void StoreEntry::Wire() {
    auto& hooks = AppNeighbours::Get();
    hooks.buyChips = [] { InAppPurchase::Instance().Init(TransactionType::BUY_CHIP, TransactionMethod::BUY_CHIP); };
    hooks.buyChipsWithCode = [](const std::string& promoCode) {
        InAppPurchase::Instance().Init(TransactionType::BUY_CHIP, TransactionMethod::BUY_CHIP, {}, promoCode);
    };
    hooks.buyPackage = [](const Json& package) {
        // Passes the package itself and an empty promotion code; Parse gives null for a node
        // without members.
        InAppPurchase::Instance().Init(TransactionType::BUY_CHIP, TransactionMethod::SPECIAL_OFFER, {}, {},
                                       ProductInfo::Parse(package));
    };
    // No countdown is known here, so the time left is 0.
    hooks.breakTheBank = [] { BreakTheBankPopUpHandler::RequestBreakTheBank(0); };
}

} // namespace hv
