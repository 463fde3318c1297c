// The purchase engine's web pages and the app server's two questions before a purchase: the web payment page and
// the age check are pages of the app server that end by loading one of the purchase return links; the location
// question (1085) asks the player to allow location, and the age check (1031) opens its page.
#include "app/core/GorvikUtils.h"
#include "app/nav/ZentSceneManager.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "media/location/ZentLocationManager.h"
#include "media/web/WebViewAuthHandler.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/HTTPResponse.h"
#include "net/routing/ZentNetworkManager.h"
#include "store/purchase/InAppPurchase.h"
#include "store/purchase/PaymentError.h"
#include "store/purchase/ZentPurchaseResponse.h"
#include "store/receipts/RequestAppServer.h"
#include <utility>

namespace hv {

namespace {

constexpr int kFailCode = 800;
constexpr const char* kGameJoin = "CSTR";

std::string L(std::string_view key) { return Engine::Get().GetTexts().Get(key); }

std::string Code(const std::shared_ptr<AlertDialogInfo>& alert) {
    return alert && alert->message ? alert->message->Code : std::string();
}

} // namespace

WebCallbackURL::Kind WebCallbackURL::Match(std::string_view url) {
    static constexpr std::pair<const char*, Kind> kLinks[] = {
        {PaymentComplete, Kind::PaymentComplete},
        {PaymentCancel, Kind::PaymentCancel},
        {PaymentHome, Kind::PaymentHome},
        {RegistrationComplete, Kind::RegistrationComplete},
        {RegistrationCancel, Kind::RegistrationCancel},
        {RegistrationHome, Kind::RegistrationHome},
    };
    for (const auto& [link, kind] : kLinks) {
        const std::string_view prefix(link);
        if (!url.starts_with(prefix)) continue;
        if (url.size() == prefix.size() || url[prefix.size()] == '?' || url[prefix.size()] == '/' ||
            url[prefix.size()] == '#')
            return kind;
    }
    return Kind::None;
}

// ---- the app server's questions before a purchase -------------------------------------------------------------

bool InAppPurchase::AskedForLocationOrAge(std::shared_ptr<AlertDialogInfo>& alert, const HTTPResponse& response) {
    const std::string code = Code(alert);
    if (code == AlertMessageCode::AGE_VERIFICATION) {
        alert->message->Actions.emplace_back(AlertButton::CANCEL_CAPS(), "CANCEL");
        alert->actionCB =
            AlertResponseDelegate::Bind(this, &InAppPurchase::AlertDialogInitAgeVerificationActionListener);
        AlertDialog::Create(alert, AlertDialougeCategory::TitleBodyOneButtonAndClose);
        StatusDialog::Hide();
        return true;
    }
    if (code != AlertMessageCode::ENABLE_LOCATION_ACCESS || alert->type != AlertMessageType::ERROR) return false;
    alert->actionCB = Commands();
    const size_t actions = alert->message->Actions.size();
    if (actions == 2) AlertDialog::Create(alert, AlertDialougeCategory::Confirm);
    if (actions == 1) AlertDialog::Create(alert, AlertDialougeCategory::Default);
    StatusDialog::Hide();
    // An answer that also opened a session goes on to its store beside the question; one without waits for the
    // player's answer.
    auto answer = ZentPurchaseResponse::JSONToPurchaseResponse(response.responseData);
    const bool opened = answer && answer->TxnInfo && answer->TxnInfo->TxnRefId && !answer->TxnInfo->TxnRefId->empty();
    if (!opened && mType != TransactionType::BREAK_THE_BANK) {
        mAwaitingLocation = true;
        return true;
    }
    alert = nullptr;
    return false;
}

void InAppPurchase::AlertDialogInitAgeVerificationActionListener(const std::shared_ptr<AlertDialogInfo>& alert) {
    if (!alert) return;
    if (alert->command == AlertButtonCommand::IN_APP_BROWSER_FULLSCREEN) {
        if (!alert->Values.empty()) OpenWebPage(L("STORE_AGE_CHECK_TITLE"), alert->Values.front());
        return;
    }
    // The cancel added to the question ends the purchase that waited on it; it would otherwise stay under way and
    // refuse every later start.
    if (alert->command == "CANCEL") return Cancel(PaymentError::CancelByUser);
    ZentNetworkManager::AlertDialogActionListener(alert);
}

void InAppPurchase::AskForLocation() {
    auto location = ZentLocationManager::Instance();
    if (location) {
        mLocationAsked = true;
        location->RequestLocationPermissionAndAccessViaServerResponse(Ref<Component>(this));
    }
    if (mMethod == TransactionMethod::BREAK_THE_BANK || mMethod == TransactionMethod::SPECIAL_OFFER)
        PaymentInitFailed(kFailCode, std::shared_ptr<AlertDialogInfo>());
}

void InAppPurchase::LocationDenied() {
    mAwaitingLocation = false;
    Cancel(PaymentError::LocationPermissionOrAccessDenied, false, "", "", true);
}

void InAppPurchase::LocationGranted() {
    LogInfo("store", "location allowed");
    // The session that waited for the answer asks for its packages again; the app server now has its answer.
    if (!std::exchange(mAwaitingLocation, false) || mStatus != TransactionStatus::INITIATE_INPROGRESS) return;
    GetPackages(mProvider.Provider);
}

void InAppPurchase::PermissionGranted() { LocationGranted(); }
void InAppPurchase::LocationAccessGranted() { LocationGranted(); }
void InAppPurchase::PermissionDenied() { LocationDenied(); }
void InAppPurchase::NeverAskPermission() { LocationDenied(); }
void InAppPurchase::LocationAccessDenied() { LocationDenied(); }

// ---- the session's web page -----------------------------------------------------------------------------------

void InAppPurchase::OpenWebPage(const std::string& title, const std::string& url) {
    CloseWebPage();
    mWebLinkTaken = false;
    Ref<Component> self(this);
    mWebPage = WebViewAuthHandler::Init(ZentSceneManager::LocalPopupCanvas(), title, url, self, self, false);
    if (!mWebPage) Cancel(PaymentError::FailedTransaction);
}

void InAppPurchase::CloseWebPage() {
    if (mWebPage) mWebPage->DeInit();
    mWebPage.Reset();
}

bool InAppPurchase::OnClickBack() {
    mWebPage.Reset(); // the page's pop-up closes itself
    mWebLinkTaken = true;
    Cancel(PaymentError::CancelByUser);
    return true;
}

void InAppPurchase::WebViewStartLoad(const std::optional<WebViewContent>& result, const std::optional<std::string>&) {
    if (result && result->URL) WebViewHandler(*result->URL);
}

void InAppPurchase::WebViewFinishLoad(const std::optional<WebViewContent>& result, const std::optional<std::string>&) {
    if (mWebPage) mWebPage->ShowLoading(false);
    if (result && result->URL) WebViewHandler(*result->URL);
}

void InAppPurchase::WebViewFailLoad(const std::optional<WebViewContent>& result, const std::optional<std::string>&) {
    if (result && result->URL) WebViewHandler(*result->URL);
}

void InAppPurchase::WebViewJSCallback(const std::optional<WebViewContent>&, const std::optional<std::string>&) {
    LogInfo("store", "the purchase page sent a message");
}

void InAppPurchase::WebViewHandler(const std::string& url) {
    // A return link is seen as its load starts and again as it ends or fails: only the first counts.
    if (url.empty() || mWebLinkTaken || WebCallbackURL::Match(url) == WebCallbackURL::Kind::None) return;
    mWebLinkTaken = true;
    // The web view tells us from inside its own call: the page closes, and the session goes on, next frame.
    Start(TakeLink(url));
}

Task InAppPurchase::TakeLink(std::string url) {
    co_await NextFrame();
    CloseWebPage();
    using K = WebCallbackURL::Kind;
    const K kind = WebCallbackURL::Match(url);
    const auto query = GorvikUtils::ParseQueryString(url);
    const std::string receipt = GorvikUtils::GetDictionaryValueByKey(query, "hvid");
    const std::string reference = GorvikUtils::GetDictionaryValueByKey(query, "mtxid");
    const std::string stored = UserTransactionInfo::ReferenceID();
    const bool ours = !reference.empty() && !stored.empty() && ToLower(reference) == ToLower(stored);
    if (kind == K::PaymentComplete) {
        if (receipt.empty() || !ours) co_return Cancel(PaymentError::ReceiptNotFound);
        // From here the receipt outlives the app until the app server has answered for it.
        UserTransactionInfo::Receipt(receipt);
        UserTransactionInfo::Data(url);
        TransactionInfo txn;
        txn.TxnData = url;
        txn.TxnReceipt = receipt;
        txn.TxnProductId = UserTransactionInfo::ProductID();
        txn.TxnRefId = stored;
        txn.TxnUserAccount = UserTransactionInfo::UserAccount();
        txn.CurrencyInfo = mUserInfo.CurrencyInfo;
        co_return SendReceipt(txn);
    }
    if (kind == K::PaymentCancel || kind == K::PaymentHome) co_return Cancel(PaymentError::CancelByUser);
    if (kind == K::RegistrationComplete) {
        if (!query) co_return PaymentCanceled("");
        // Only a receipt of this very transaction is kept: any other would be taken for a paid, pending one.
        if (!receipt.empty() && ours) {
            UserTransactionInfo::Receipt(receipt);
            UserTransactionInfo::Data(url);
        }
        Json body = Json::MakeObject();
        if (mType == TransactionType::BUY_CHIP || mType == TransactionType::BREAK_THE_BANK)
            body.SetText("serviceType", kGameJoin);
        const std::string app = GorvikUtils::GetDictionaryValueByKey(query, "appidentifier");
        const std::string game = GorvikUtils::GetDictionaryValueByKey(query, "gametype");
        if (!app.empty()) body.SetText("appIdentifier", app);
        if (!game.empty()) body.SetText("gameType", game);
        StatusDialog::Show();
        RequestAppServer::Send(URIList::PURCHASE_REGISTRATION_COMPLETE, body,
                               HTTPResponseDelegate::Bind(this, &InAppPurchase::RegistrationCompleteListener));
        co_return;
    }
    PaymentCanceled(""); // the registration's cancel or home
}

void InAppPurchase::RegistrationCompleteListener(const HTTPResponse& response) {
    auto alert = response.alertinfo;
    if (!alert) return PaymentInitFailed(kFailCode, std::shared_ptr<AlertDialogInfo>());
    alert->actionCB = Commands();
    if (CheckNotificationResponse(alert)) return;
    StatusDialog::Hide();
    AlertDialog::Create(alert);
}

} // namespace hv
