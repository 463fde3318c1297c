#pragma once
// The chip packages on sale and the purchase sessions of each account, shared by the store's routes and by the
// sign-ins that carry receipts the client could not have confirmed ("txnReconcile").
//
// Contract:
//  - A purchase session is a transaction reference handed out by an init answer. It belongs to one account, names
//    the package chosen for it (select, or the package of a direct purchase) and moves init -> selected -> paid,
//    or to cancelled.
//  - Settle() pays a selected session's chips once, whatever number of times its receipt comes back: the ledger row
//    is paying-once under the reference. A repeat of a paid session answers as the first did and pays nothing.
//  - Every amount is the back end's own: a client never names how many chips a package gives.
#include "backend/Store.h"
#include "base/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct Account;

namespace ledger {
inline constexpr const char* kPurchase = "purchase"; // chips of a paid package, once per transaction reference
} // namespace ledger

struct Package {
    std::string id, name, price, badge, badgeType;
    std::string oldPrice; // before the offer, when it is one
    int64_t chips = 0;
    int64_t oldChips = 0; // before the offer, when it is one
    bool focus = false;
    bool plain = false; // shown on the store's plain tile: the server writes its chips as text
};

class Purchases {
public:
    enum class Outcome { Paid, AlreadyPaid, Unknown, NotSelected, NoReceipt };

    /// The packages of the store, in the order they are shown.
    static const std::vector<Package>& Catalogue();
    /// The packages sold one at a time, outside the store: the piggy bank's and the special offers'.
    static const std::vector<Package>& Offers();
    static constexpr const char* kPiggyBank = "piggy_bank";
    static const Package* Find(std::string_view id);
    /// The package list as the init answer carries it.
    static Json PackagesJson();
    static Json PackageJson(const Package& package);
    static Json CurrencyJson();

    /// A new session of the account; `product` is set for a direct purchase.
    static std::string Open(Account& account, const std::string& product = {});
    /// The session's record ({"product", "state"}) when it is the account's, else absent.
    static Json Session(const Account& account, std::string_view reference);
    static bool Select(Account& account, std::string_view reference, const Package& package);
    static bool Cancel(Account& account, std::string_view reference);
    /// Pays the session's package to the account, once; `chips` is the number paid by this or the first call.
    static Outcome Settle(Store& store, Account& account, std::string_view reference, std::string_view receipt,
                          int64_t& chips);
    /// Settles every receipt of a sign-in's "txnReconcile" list ([{"txnRefId", "txnReceipt", ...}]).
    static void Reconcile(Store& store, Account& account, const Json& receipts);
};

} // namespace hv
