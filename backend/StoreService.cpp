// The chip store: purchase sessions, the choice of a package, the confirmation of a payment's receipt, its
// acknowledgement and the cancel. Payments are made on the client's stand-in payment sheet with test cards only; the
// back end takes the sheet's receipt as proof and pays the package's chips once per transaction reference.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Purchases.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Store.h"

#include <string>

namespace hv {

namespace {

constexpr std::string_view kPurchaseFail = "1003";
constexpr std::string_view kAddChipsSuccess = "1021";
constexpr std::string_view kProvider = "BTREE";
constexpr std::string_view kBack = "BACK";
constexpr std::string_view kAck = "ACK";

Json ChipWallet(const Account& account, int64_t purchased) {
    Json chips = Json::MakeObject();
    chips.SetText("balance", std::to_string(account.Chips())).SetText("purchased", std::to_string(purchased));
    Json wallet = Json::MakeObject();
    wallet.Set("chips", chips);
    return wallet;
}

Json Txn(std::string_view reference, std::string_view product = {}) {
    Json txn = Json::MakeObject();
    txn.SetText("txnRefId", reference);
    if (!product.empty()) txn.SetText("txnProductId", product);
    return txn;
}

/// The thank-you of a confirmed purchase: its one button acknowledges it.
Json ThanksAlert() {
    Json alert = Answer::AlertJson(kAddChipsSuccess, "", kAck, "notification")["alert"];
    alert["message"].SetText("title", "");
    alert["message"]["actions"][0].SetText("button", "COLLECT");
    return alert;
}

} // namespace

class StoreService final : public Service {
public:
    explicit StoreService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/store/purchase-init", [this](const Request& r) { return Init(r); });
        router.Post("/store/select-package-to-purchase", [this](const Request& r) { return Select(r); });
        router.Post("/store/purchase-complete", [this](const Request& r) { return Complete(r); });
        router.Post("/store/purchase-ack", [this](const Request& r) { return Acknowledge(r); });
        router.Post("/store/purchase-cancel", [this](const Request& r) { return Cancel(r); });
        router.Post("/store/break-the-bank", [this](const Request& r) { return PiggyBank(r); });
        // A piggy bank and a special offer are direct purchases: the package is named in the init.
        router.Post("/store/break-the-bank-init", [this](const Request& r) { return Init(r); });
        router.Post("/store/special-offer", [this](const Request& r) { return Init(r); });
    }

private:
    /// A new session with the package list, or for a direct purchase with its one package.
    Answer Init(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        if (request.json["provider"].Text() != kProvider)
            return Answer::Alert(kPurchaseFail, "This payment method is not offered.", kBack);
        const std::string direct = request.json["txn"]["txnProductId"].Text();
        if (!direct.empty() && !Purchases::Find(direct))
            return Answer::Alert(kPurchaseFail, "This package is no longer on sale.", kBack);
        const std::string reference = Purchases::Open(*account, direct);
        mContext.store.Save();
        Json body = Json::MakeObject();
        body.Set("txn", Txn(reference, direct))
            .Set("currency", Purchases::CurrencyJson())
            .Set("wallet", ChipWallet(*account, 0))
            .SetText("btct", "client-token-" + reference)
            .Set("otherAttributes", Json::MakeObject().SetText("bonusPtg", "0").SetText("bcard", "false"));
        if (direct.empty())
            body.Set("packages", Purchases::PackagesJson());
        else
            body.Set("productPackage", Purchases::PackageJson(*Purchases::Find(direct)));
        return Answer::Ok(body);
    }

    Answer Select(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const std::string reference = request.json["txn"]["txnRefId"].Text();
        const Package* package = Purchases::Find(request.json["txn"]["txnProductId"].Text());
        if (!package) return Answer::Alert(kPurchaseFail, "This package is no longer on sale.", kBack);
        if (!Purchases::Select(*account, reference, *package))
            return Answer::Alert(kPurchaseFail, "This purchase has ended. Please open the store again.", kBack);
        mContext.store.Save();
        Json body = Json::MakeObject();
        body.Set("txn", Txn(reference, package->id)).SetText("description", package->name);
        return Answer::Ok(body);
    }

    /// The receipt of a payment: the package's chips once, and the thank-you whose button acknowledges.
    Answer Complete(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const std::string reference = request.json["txn"]["txnRefId"].Text();
        int64_t chips = 0;
        switch (
            Purchases::Settle(mContext.store, *account, reference, request.json["txn"]["txnReceipt"].Text(), chips)) {
        case Purchases::Outcome::Paid:
        case Purchases::Outcome::AlreadyPaid:
            break;
        case Purchases::Outcome::NoReceipt:
            return Answer::Alert(kPurchaseFail, "The payment's receipt is missing.", kBack);
        case Purchases::Outcome::Unknown:
        case Purchases::Outcome::NotSelected:
            return Answer::Alert(kPurchaseFail, "This purchase could not be found.", kBack);
        }
        mContext.store.Save();
        Json body = Json::MakeObject();
        body.Set("txn", Txn(reference)).Set("wallet", ChipWallet(*account, chips)).Set("alert", ThanksAlert());
        return Answer::Ok(body);
    }

    Answer Acknowledge(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        if (Json session = Purchases::Session(*account, request.json["txn"]["txnRefId"].Text()); session.IsObject()) {
            session.SetText("acknowledged", "true");
            mContext.store.Save();
        }
        return Answer::Empty();
    }

    /// The piggy bank's offer: its chips and prices, and what breaking it saves.
    Answer PiggyBank(const Request& request) {
        if (!mContext.SessionAccount(request)) return Answer::SessionLost();
        const Package& piggy = *Purchases::Find(Purchases::kPiggyBank);
        Json body = Json::MakeObject();
        body.SetText("coinSaved", std::to_string(piggy.chips))
            .Set("currency", Purchases::CurrencyJson())
            .Set("productPackage", Purchases::PackageJson(piggy))
            .SetText("savePercentage", "70");
        return Answer::Ok(body);
    }

    /// Ends a session that was not paid; the answer carries no new reference, so the client's store closes.
    Answer Cancel(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        if (Purchases::Cancel(*account, request.json["txn"]["txnRefId"].Text())) mContext.store.Save();
        return Answer::Empty();
    }

    ServiceContext& mContext;
};

static const ServiceRegistration<StoreService> kRegistration("store");

} // namespace hv
