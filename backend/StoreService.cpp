// The chip store: the ways to pay, purchase sessions, the choice of a package, the confirmation of a payment's
// receipt, its acknowledgement and the cancel. Payments are made on the client's stand-in payment sheet with test
// cards only, or on this back end's own web payment page, which charges nothing either; the back end takes the
// receipt as proof and pays the package's chips once per transaction reference. Two questions can come before a
// purchase, each set on an account by the control routes: allow location (1085), and an age check on a web page of
// its own (1031).
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Purchases.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Sessions.h"
#include "backend/Store.h"
#include "base/NumberFormat.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

namespace hv {

namespace {

constexpr std::string_view kPurchaseFail = "1003";
constexpr std::string_view kAddChipsSuccess = "1021";
constexpr std::string_view kProvider = "BTREE";
constexpr std::string_view kWebProvider = "HVWEB";
constexpr std::string_view kLocationAccess = "1085";
constexpr std::string_view kAgeVerification = "1031";
constexpr std::string_view kRedirection = "1030";
constexpr std::string_view kMoveToSlots = "1053";
constexpr const char* kReturnScheme = "com.zent.purchase://";
constexpr const char* kAsk = "ask";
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

Json Action(std::string_view button, std::string_view command, std::string_view value = {}) {
    Json action = Json::MakeObject();
    action.SetText("button", button).SetText("command", command);
    if (!value.empty()) action.Set("value", Json::MakeArray().PushText(value));
    return action;
}

/// An alert of the given actions.
Answer Question(std::string_view code, std::string_view type, std::string_view text,
                std::initializer_list<Json> actions) {
    Json body = Answer::AlertJson(code, text, "", type);
    Json list = Json::MakeArray();
    for (const Json& action : actions)
        list.Push(action);
    body["alert"]["message"].Set("actions", list);
    return Answer::Ok(body);
}

Answer Html(std::string body) {
    Answer answer;
    answer.contentType = "text/html; charset=utf-8";
    answer.body = "<!doctype html><html><head><meta charset=\"utf-8\"><title>Web payment</title><style>"
                  "body{font-family:sans-serif;background:#2a1260;color:#fff;text-align:center;margin:0;padding:16px}"
                  "a{display:inline-block;padding:20px 40px;border-radius:16px;font-weight:bold;text-decoration:none;"
                  "position:fixed;left:50%;transform:translate(-50%,-50%)}"
                  // The page's main action is in its middle, its cancel below.
                  "#pay,#confirm{top:50%;min-width:240px;background:#2bd46b;color:#10301c}"
                  "#cancel,#back{top:calc(50% + 100px);background:#5b3d92;color:#fff}</style></head><body>" +
                  std::move(body) + "</body></html>";
    return answer;
}

/// The page's main link has the focus, Enter follows it wherever the focus is, and the page tells the game it is
/// ready, through the bridge when the web view gives one.
std::string EnterFollows(std::string_view id) {
    const std::string link = "document.getElementById('" + std::string(id) + "')";
    return "<script>" + link + ".focus();document.addEventListener('keydown',function(e){if(e.key==='Enter')" +
           "window.location.href=" + link + ".href});addEventListener('load',function(){" +
           "if(typeof halvernPost==='function')halvernPost({key:'ready'})})</script>";
}

/// The account a transaction reference names ("TXN-<account>-<n>").
int64_t AccountOfReference(std::string_view reference) {
    if (!reference.starts_with("TXN-")) return 0;
    reference.remove_prefix(4);
    const size_t dash = reference.find('-');
    return dash == std::string_view::npos ? 0 : std::atoll(std::string(reference.substr(0, dash)).c_str());
}

/// The thank-you of a payment on the web page: a confirmation in words, whose one button acknowledges it.
Json WebThanksAlert(int64_t chips) {
    Json alert = Answer::AlertJson(kMoveToSlots, FormatGrouped(chips) + " chips are in your balance. Good luck!", kAck,
                                   "notification")["alert"];
    alert["message"].SetText("title", "Payment received");
    alert["message"]["actions"][0].SetText("button", "PLAY");
    return alert;
}

} // namespace

class StoreService final : public Service {
public:
    explicit StoreService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/store/payment-gateway", [this](const Request& r) { return Gateways(r); });
        router.Post("/store/purchase-init", [this](const Request& r) { return Init(r); });
        router.Post("/store/purchase-registration-complete", [this](const Request& r) { return Registered(r); });
        router.Get("/store/web-pay", [this](const Request& r) { return WebPayPage(r); });
        router.Get("/store/web-pay/pay", [this](const Request& r) { return WebPay(r); });
        router.Get("/store/age-check", [this](const Request&) { return AgeCheckPage(); });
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
    /// The ways a player may pay now.
    Answer Gateways(const Request& request) {
        if (!mContext.SessionAccount(request)) return Answer::SessionLost();
        Json list = Json::MakeArray();
        list.Push(Json::MakeObject().SetText("provider", kProvider).SetText("displayName", "Test card"));
        list.Push(Json::MakeObject().SetText("provider", kWebProvider).SetText("displayName", "Web payment page"));
        return Answer::Ok(Json::MakeObject().Set("providerList", list));
    }

    /// The question an account's checks put before its purchase, once each; absent when there is none.
    std::optional<Answer> Check(Account& account) {
        Json checks = account.data["store"]["checks"];
        if (checks["location"].Text() == kAsk) {
            checks.SetText("location", "asked");
            mContext.store.Save();
            return Question(kLocationAccess, "error", "Please allow location access to buy chips.",
                            {Action("ALLOW", "ENABLE_GPS"), Action("NOT NOW", "CNCL_PURCHASE")});
        }
        if (checks["age"].Text() == kAsk)
            return Question(kAgeVerification, "error", "Please confirm your age before your first purchase.",
                            {Action("CONFIRM AGE", "LOAD_IAB_FULL", mContext.BaseUrl() + "/store/age-check")});
        return std::nullopt;
    }

    /// A new session with the package list, or for a direct purchase with its one package.
    Answer Init(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const std::string provider = request.json["provider"].Text();
        if (provider != kProvider && provider != kWebProvider)
            return Answer::Alert(kPurchaseFail, "This payment method is not offered.", kBack);
        if (auto question = Check(*account)) return *question;
        const std::string direct = request.json["txn"]["txnProductId"].Text();
        if (!direct.empty() && !Purchases::Find(direct))
            return Answer::Alert(kPurchaseFail, "This package is no longer on sale.", kBack);
        const std::string reference = Purchases::Open(*account, direct);
        Purchases::Session(*account, reference).SetText("provider", provider);
        mContext.store.Save();
        Json body = Json::MakeObject();
        body.Set("txn", Txn(reference, direct))
            .Set("currency", Purchases::CurrencyJson())
            .Set("wallet", ChipWallet(*account, 0));
        if (provider == kProvider) body.SetText("btct", "client-token-" + reference);
        body.Set("otherAttributes", Json::MakeObject().SetText("bonusPtg", "0").SetText("bcard", "false"));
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
        Json txn = Txn(reference, package->id);
        if (Purchases::Session(*account, reference)["provider"].Text() == kWebProvider)
            txn.SetText("rurl", mContext.BaseUrl() + "/store/web-pay?ref=" + reference);
        Json body = Json::MakeObject();
        body.Set("txn", txn).SetText("description", package->name);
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
        const bool web = Purchases::Session(*account, reference)["provider"].Text() == kWebProvider;
        Json body = Json::MakeObject();
        body.Set("txn", Txn(reference))
            .Set("wallet", ChipWallet(*account, chips))
            .Set("alert", web ? WebThanksAlert(chips) : ThanksAlert());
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

    /// The web payment page of a chosen package: pay, or cancel back to the game.
    Answer WebPayPage(const Request& request) {
        const std::string reference = request.Query("ref");
        Account* account = mContext.store.Find(AccountOfReference(reference));
        const Json session = account ? Purchases::Session(*account, reference) : Json();
        const Package* package = Purchases::Find(session["product"].Text());
        if (!package || session["state"].Text() != "selected")
            return Html("<h1>Web payment</h1><p>This purchase has ended.</p><a id=\"cancel\" href=\"" +
                        std::string(kReturnScheme) + "cancel\">Back to the game</a>");
        return Html(
            "<h1>" + package->name + "</h1><p>" + FormatGrouped(package->chips) + " chips for $" + package->price +
            "</p><p>A stand-in payment page: no money is taken.</p><a id=\"pay\" href=\"/store/web-pay/pay?ref=" +
            reference + "\">Pay $" + package->price + "</a><a id=\"cancel\" href=\"" + std::string(kReturnScheme) +
            "cancel\">Cancel</a>" + EnterFollows("pay"));
    }

    /// The page's payment: a receipt for the session, and back to the game with it.
    Answer WebPay(const Request& request) {
        const std::string reference = request.Query("ref");
        Account* account = mContext.store.Find(AccountOfReference(reference));
        Json session = account ? Purchases::Session(*account, reference) : Json();
        if (!session.IsObject() || session["state"].Text() != "selected")
            return Html("<p>This purchase has ended.</p><a id=\"cancel\" href=\"" + std::string(kReturnScheme) +
                        "cancel\">Back to the game</a>");
        if (session["webReceipt"].Text().empty()) session.SetText("webReceipt", "WEB-" + Sessions::NewToken());
        mContext.store.Save();
        const std::string link =
            std::string(kReturnScheme) + "complete?hvid=" + session["webReceipt"].Text() + "&mtxid=" + reference;
        return Html(
            "<p>Paid.</p><a id=\"back\" href=\"" + link +
            "\">Back to the game</a><script>window.location.href=document.getElementById('back').href</script>");
    }

    /// The age check's page: confirming goes back to the game, which tells the app server.
    Answer AgeCheckPage() {
        return Html("<h1>Age check</h1><p>Chips are for players of 18 or over.</p><a id=\"confirm\" href=\"" +
                    std::string(kReturnScheme) +
                    "regcomplete?appidentifier=halvern&gametype=slots\">I am 18 or over</a>"
                    "<a id=\"cancel\" href=\"" +
                    std::string(kReturnScheme) + "regcancel\">Cancel</a>" + EnterFollows("confirm"));
    }

    /// The age check confirmed: the account may buy, and the store opens again.
    Answer Registered(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        Json checks = account->data["store"]["checks"];
        if (checks["age"].Text() == kAsk) checks.SetText("age", "verified");
        mContext.store.Save();
        return Question(kRedirection, "notification", "Thank you. You can buy chips now.", {Action("OK", "BUYCHIPS")});
    }

    ServiceContext& mContext;
};

static const ServiceRegistration<StoreService> kRegistration("store");

} // namespace hv
