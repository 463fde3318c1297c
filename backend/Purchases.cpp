/*
 * Holds the fixed list of chip packages and carries each purchase from opening to payment. Open
 * records a session under a new reference, Select ties a package to it, and Settle checks the
 * receipt, posts the chips to the ledger and marks the session paid; Cancel closes one that is not
 * paid. The sessions and the counter behind their references live in the account's data under
 * "store". Only Reconcile saves the store, so callers of the other changing methods have to save
 * themselves.
 */
#include "backend/Purchases.h"
#include "backend/Account.h"
#include "base/NumberFormat.h"

#include <algorithm>

namespace hv {

namespace {

// A session goes from init to selected to paid, or to cancelled from any state but paid. Neither
// paid nor cancelled can be selected again.
constexpr const char* kStateInit = "init";
constexpr const char* kStateSelected = "selected";
constexpr const char* kStatePaid = "paid";
constexpr const char* kStateCancelled = "cancelled";

// Creates both levels on first use. The result is a handle, so a session set on it lands in the
// account's data.
Json Sessions(Account& account) {
    if (!account.data["store"].IsObject()) account.data.Set("store", Json::MakeObject());
    Json store = account.data["store"];
    if (!store["txns"].IsObject()) store.Set("txns", Json::MakeObject());
    return store["txns"];
}

} // namespace

// Built once and never changed, which keeps the pointers that Find hands out valid.
const std::vector<Package>& Purchases::Catalogue() {
    static const std::vector<Package> packages = {
        {.id = "chips_starter", .name = "Starter Stack", .price = "1.99", .chips = 50000},
        {.id = "chips_pile",
         .name = "Chip Pile",
         .price = "4.99",
         .badge = "MOST POPULAR",
         .badgeType = "MOSTPOPULAR",
         .chips = 150000,
         .focus = true},
        {.id = "chips_tower", .name = "Chip Tower", .price = "9.99", .chips = 400000, .oldChips = 320000},
        {.id = "chips_vault",
         .name = "Gold Vault",
         .price = "19.99",
         .badge = "BEST VALUE",
         .badgeType = "BESTVALUE",
         .chips = 1000000},
        {.id = "chips_treasury", .name = "Treasury", .price = "49.99", .chips = 3000000, .plain = true},
        {.id = "chips_crown", .name = "Royal Crown", .price = "99.99", .chips = 8000000, .plain = true},
    };
    return packages;
}

// Kept out of Catalogue so that PackagesJson does not list them, while Find still lets them be
// bought.
const std::vector<Package>& Purchases::Offers() {
    // The piggy bank holds the same chips whenever it is broken: a stand-in for chips saved while playing.
    static const std::vector<Package> offers = {
        {.id = kPiggyBank, .name = "Piggy bank", .price = "2.99", .oldPrice = "9.99", .chips = 300000},
        {.id = "offer_weekend",
         .name = "Weekend offer",
         .price = "4.99",
         .oldPrice = "9.99",
         .chips = 500000,
         .oldChips = 150000},
    };
    return offers;
}

const Package* Purchases::Find(std::string_view id) {
    // The catalogue is searched first, so it would win if an id stood in both lists.
    for (const auto* list : {&Catalogue(), &Offers()}) {
        auto it = std::ranges::find(*list, id, &Package::id);
        if (it != list->end()) return &*it;
    }
    return nullptr;
}

Json Purchases::PackageJson(const Package& p) {
    Json json = Json::MakeObject();
    json.SetText("productId", p.id)
        .SetText("productName", p.name)
        .SetText("assertUrl", p.id + ".svg")
        .SetText("chipValue", std::to_string(p.chips))
        .SetText("price", p.price)
        .SetText("enabled", "true")
        .SetText("focus", p.focus ? "true" : "false");
    // Optional keys are left out, not sent empty. Chip Tower, with 400000 chips and 320000 before,
    // gets orgChipValue and chipstrike but no orgPrice.
    if (p.plain) json.SetText("packageType", "DEFAULT").SetText("chipValueStr", FormatGrouped(p.chips));
    if (!p.badge.empty()) json.SetText("valueAddedStr", p.badge).SetText("valueAddedStrType", p.badgeType);
    if (p.oldChips > 0) json.SetText("orgChipValue", std::to_string(p.oldChips)).SetText("chipstrike", "true");
    if (!p.oldPrice.empty()) json.SetText("orgPrice", p.oldPrice).SetText("priceStrike", "true");
    return json;
}

Json Purchases::PackagesJson() {
    Json list = Json::MakeArray();
    for (const auto& p : Catalogue())
        list.Push(PackageJson(p));
    return list;
}

Json Purchases::CurrencyJson() { return Json::MakeObject().SetText("code", "USD").SetText("symbol", "$"); }

std::string Purchases::Open(Account& account, const std::string& product) {
    if (!account.data["store"].IsObject()) account.data.Set("store", Json::MakeObject());
    Json store = account.data["store"];
    // The counter only goes up, so a reference is not reused after a cancel. Account 7 gets
    // "TXN-7-1", then "TXN-7-2".
    const int64_t next = store["next"].Int() + 1;
    store.SetText("next", std::to_string(next));
    const std::string reference = "TXN-" + account.Id() + "-" + std::to_string(next);
    Json session = Json::MakeObject();
    // The product is not looked up here; an unknown one comes out in Settle as NotSelected.
    session.SetText("state", product.empty() ? kStateInit : kStateSelected).SetText("product", product);
    Sessions(account).Set(reference, session);
    return reference;
}

// Gives a handle to the stored session, through which Select, Cancel and Settle write, or a null
// value when there is none.
Json Purchases::Session(const Account& account, std::string_view reference) {
    if (reference.empty()) return {};
    Json session = account.data["store"]["txns"][reference];
    return session.IsObject() ? session : Json();
}

bool Purchases::Select(Account& account, std::string_view reference, const Package& package) {
    Json session = Session(account, reference);
    const std::string state = session["state"].Text();
    // An unknown reference has no state text and fails here too. A selected session may still
    // switch to another package.
    if (state != kStateInit && state != kStateSelected) return false;
    session.SetText("state", kStateSelected).SetText("product", package.id);
    return true;
}

bool Purchases::Cancel(Account& account, std::string_view reference) {
    Json session = Session(account, reference);
    if (!session.IsObject() || session["state"].Text() == kStatePaid) return false;
    session.SetText("state", kStateCancelled);
    return true;
}

Purchases::Outcome Purchases::Settle(Store& store, Account& account, std::string_view reference,
                                     std::string_view receipt, int64_t& chips) {
    Json session = Session(account, reference);
    if (!session.IsObject()) return Outcome::Unknown;
    const Package* package = Find(session["product"].Text());
    if (!package) return Outcome::NotSelected;
    // Set before the state is checked, so an AlreadyPaid answer also reports the amount. Unknown
    // and a missing package leave it untouched.
    chips = package->chips;
    // Comes before the receipt checks, so repeating a paid purchase gives AlreadyPaid whatever
    // receipt is sent.
    if (session["state"].Text() == kStatePaid) return Outcome::AlreadyPaid;
    if (session["state"].Text() != kStateSelected) return Outcome::NotSelected;
    if (receipt.empty()) return Outcome::NoReceipt;
    // A payment of the web page is proved by the very receipt the page handed out.
    if (const std::string issued = session["webReceipt"].Text(); !issued.empty() && receipt != issued)
        return Outcome::NoReceipt;
    // The reference makes the ledger entry unique to this purchase. A false result is taken as
    // already posted, and the session is still marked paid so that it agrees with the ledger.
    const bool paid = store.Post(account, {.amount = package->chips,
                                           .kind = ledger::kPurchase,
                                           .reference = "purchase " + std::string(reference),
                                           .once = true});
    session.SetText("state", kStatePaid).SetText("receipt", receipt);
    return paid ? Outcome::Paid : Outcome::AlreadyPaid;
}

void Purchases::Reconcile(Store& store, Account& account, const Json& receipts) {
    bool settled = false;
    for (const Json& receipt : receipts.Elements()) {
        int64_t chips = 0;
        // Settle must run for each receipt; a short-circuiting || would stop after the first
        // payment.
        settled |=
            Settle(store, account, receipt["txnRefId"].Text(), receipt["txnReceipt"].Text(), chips) == Outcome::Paid;
    }
    if (settled) store.Save();
}

} // namespace hv
