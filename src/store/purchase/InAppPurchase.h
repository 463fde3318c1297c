#pragma once
// The purchase engine: the one way any screen buys chips. A screen sets the callbacks it wants, then calls Init:
//
//   auto& engine = InAppPurchase::Instance();
//   engine.paymentCompleted = Callback<int, std::string>::Bind(this, &MyScreen::OnBought);
//   engine.Init(TransactionType::BUY_CHIP, TransactionMethod::BUY_CHIP);
//
// One session at a time: the app server hands out the packages and a transaction reference (PURCHASE_INIT, or
// SPECIAL_OFFER / BREAK_THE_BANK_INIT for one package), the card gateway is made ready, the store opens (or the one
// package goes straight to the gateway), the player's package is registered (SELECT_PACKAGE_TO_PURCHASE), the
// gateway takes the card, its receipt goes to the app server (PURCHASE_COMPLETE), the thank-you's button
// acknowledges (PURCHASE_ACK) and the session ends with a callback to the screen that started it.
//
// Receipts: from the moment the gateway returns a receipt it is kept in protected storage until the app server has
// confirmed it or refused it. A session that ends in between (the player quits, a failed transfer, a sign-out)
// leaves it pending, so that the pending-receipt clock and the next sign-in deliver it (see PendingReceipts).
//
// Lives on the persistent object "InAppPurchase", made on first use of Instance(); DeInit destroys it.
#include "app/nav/IZentBackListener.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "media/location/ILocationServicePermissionAndAccessCallBack.h"
#include "media/web/IWebViewCallBack.h"
#include "net/AlertDialogInfo.h"
#include "store/gateway/IAPPluginRecords.h"
#include "store/purchase/IPaymentGateway.h"
#include "store/purchase/TransactionType.h"
#include "store/receipts/UserTransactionInfo.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hv {

struct HTTPResponse;
class IAPPluginBraintree;
struct ProductInfo;
struct ZentPurchaseResponse;

/// The gateway settings of one session.
struct ProviderConfigration {
    std::string Provider;
    bool CreditCard = false;
    std::string Environment, SecretKey, RedirectionURL;
};

class WebViewAuthHandler;

/// Return links by which the app server's web pages (the web payment page, the age check) end.
struct WebCallbackURL {
    static constexpr const char* PaymentComplete = "com.zent.purchase://complete";
    static constexpr const char* PaymentCancel = "com.zent.purchase://cancel";
    static constexpr const char* PaymentHome = "com.zent.purchase://home";
    static constexpr const char* RegistrationComplete = "com.zent.purchase://regcomplete";
    static constexpr const char* RegistrationCancel = "com.zent.purchase://regcancel";
    static constexpr const char* RegistrationHome = "com.zent.purchase://reghome";

    enum class Kind {
        None,
        PaymentComplete,
        PaymentCancel,
        PaymentHome,
        RegistrationComplete,
        RegistrationCancel,
        RegistrationHome
    };
    /// Which return link an address is: it must begin with the link, followed by nothing, its query or its path
    /// (letter case counts). Any other address is an ordinary page.
    static Kind Match(std::string_view url);
};

class InAppPurchase final : public Component,
                            public IIAPPluginCallback,
                            public IWebViewCallBack,
                            public IPaymentGateway,
                            public ILocationServicePermissionAndAccessCallBack,
                            public IZentBackListener {
public:
    static constexpr const char* kStoreTemplate = "store/GeneralChipPurchasePackageListPopup";
    static constexpr const char* kThanksTemplate = "store/AddChipsThanksPopup";
    static constexpr const char* kBreakTheBankTemplate = "store/Pellow_PopUp_Break_the_Bank";
    static constexpr const char* kDefaultProvider = "BTREE";
    static constexpr const char* kProviderTemplate = "store/PaymentProvider_Selection";
    static constexpr const char* kConfirmTemplate = "store/BuyChipsConfimation_PopUp";

    static void Describe(Class<InAppPurchase>&) {}

    static InAppPurchase& Instance();
    /// The card gateway's merchant credentials: settings of the edition, empty unless set, never logged.
    static inline std::function<std::string()> merchantId, publicKey, privateKey;
    /// Run once when the session under way ends, however it ends (a screen that stepped aside for the store comes
    /// back). A completed purchase is also broadcast as PurchaseCompleted, which reloads a web game's page.
    static inline std::function<void()> afterSession;
    static bool Exists();

    // The screen's callbacks: set by the screen that starts a purchase, each called only when set.
    Callback<int, std::string> paymentInit;
    Callback<int, std::shared_ptr<AlertDialogInfo>> paymentInitFailed;
    Callback<> paymentPendingTransactionInit, paymentPendingTransactionCompleted, paymentPendingTransactionFailed;
    Callback<int, std::string> paymentCompleted;
    Callback<int, std::shared_ptr<AlertDialogInfo>> paymentFailed;
    Callback<std::string> paymentCancled;
    /// Empties the eight slots (a screen that set them goes).
    void ClearCallbacks();

    /// Starts a session. `provider` empty: the default provider; `product` set: a direct purchase of it.
    void Init(TransactionType type, TransactionMethod method, std::string provider = {}, std::string promoCode = {},
              std::shared_ptr<ProductInfo> product = nullptr);
    /// The player chose a package in the store.
    void Buy(std::shared_ptr<ProductInfo> product);
    /// Ends the session through the app server (or at once without a reference).
    void Cancel(const std::string& message, bool isRetry = false, const std::string& pluginError = {},
                const std::string& receipt = {}, bool isLocationDenied = false);
    /// Tears the session down: see the class comment for the receipt it keeps.
    static void DeInit();

    /// Takes the answer's alert when it is a notification or a toast: a success opens the thank-you.
    bool CheckNotificationResponse(std::shared_ptr<AlertDialogInfo> alert);
    /// The commands of the alerts the engine shows (and of the thank-you's button).
    void AlertDialogActionListener(const std::shared_ptr<AlertDialogInfo>& alert);

    /// The age check's alert: LOAD_IAB_FULL opens its page; any other button goes to the app-wide router.
    void AlertDialogInitAgeVerificationActionListener(const std::shared_ptr<AlertDialogInfo>& alert);
    /// One address the web page of a session loaded: a return link ends the page (once) and moves the session on.
    void WebViewHandler(const std::string& url);

    void IAPPluginInitListener(const InAppPurchaseResponse& response) override;
    void IAPPluginPurchaseListener(const InAppPurchaseResponse& response) override;
    void IAPPluginErrorListener(const IAPPluginError& error) override;

    // The provider choice.
    void OnClickPaymentButton(const std::string& provider) override;
    void OnClickClose() override;
    void OnError(const std::string& reason) override;

    // The session's web page.
    void WebViewStartLoad(const std::optional<WebViewContent>& result,
                          const std::optional<std::string>& error) override;
    void WebViewFinishLoad(const std::optional<WebViewContent>& result,
                           const std::optional<std::string>& error) override;
    void WebViewFailLoad(const std::optional<WebViewContent>& result, const std::optional<std::string>& error) override;
    void WebViewJSCallback(const std::optional<WebViewContent>& result,
                           const std::optional<std::string>& error) override;
    /// The page's close and the back key: the purchase is cancelled.
    bool OnClickBack() override;

    // The location service's answers after ENABLE_GPS.
    void PermissionGranted() override;
    void PermissionDenied() override;
    void NeverAskPermission() override;
    void LocationAccessDenied() override;
    void LocationAccessGranted() override;
    void Retry() override {}
    void LocationProviderEnabled(bool) override {}
    void PreciseLocationEnabled(const std::optional<std::string>&) override {}

    UserTransactionInfo& UserInfo() { return mUserInfo; }
    ProviderConfigration& ProviderConfig() { return mProvider; }
    TransactionStatus Status() const { return mStatus; }
    TransactionType Type() const { return mType; }
    TransactionMethod Method() const { return mMethod; }
    const std::string& PromoCode() const { return mPromoCode; }
    const std::string& BreakTheBankCoinsSaved() const { return mCoinsSaved; }
    bool IsDirectPurchase() const { return mDirect; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void GetPaymentProvider();
    void GatewaysAnswered(const HTTPResponse& response);
    void GetPackages(const std::string& provider);
    /// The 1085 and 1031 alerts of an init answer; true when the answer's handling stops here.
    bool AskedForLocationOrAge(std::shared_ptr<AlertDialogInfo>& alert, const HTTPResponse& response);
    void AskForLocation();
    void LocationGranted();
    Task TakeLink(std::string url);
    void OpenWebPage(const std::string& title, const std::string& url);
    void CloseWebPage();
    void RegistrationCompleteListener(const HTTPResponse& response);
    void LocationDenied();
    void InitAnswered(const HTTPResponse& response);
    void InitInAppPurchasePlugin();
    void PaymentInitSuccess();
    void SelectAnswered(const HTTPResponse& response);
    void BuyProduct(const std::shared_ptr<ProductInfo>& product);
    void SendReceipt(const TransactionInfo& txn);
    void CompleteAnswered(const HTTPResponse& response);
    void AcknowledgeAnswered(const HTTPResponse& response);
    void CancelAnswered(const HTTPResponse& response);
    void SendAcknowledgement(const std::shared_ptr<AlertDialogInfo>& alert);
    /// A mail to customer support about the purchase, its subject naming the purchase (or the device).
    void MailCustomerSupport(const std::string& data);
    void ResendReceipt();
    Json Body(const TransactionInfo& txn) const;
    AlertResponseDelegate Commands();
    void AfterThanks(const std::shared_ptr<AlertDialogInfo>& alert);

    void PaymentInitFailed(int code, std::shared_ptr<AlertDialogInfo> alert);
    void PaymentInitFailed(int code, const std::string& text);
    void PaymentFailed(int code, std::shared_ptr<AlertDialogInfo> alert);
    void PaymentComplete(int code, const std::string& text);
    void PaymentCanceled(const std::string& text);
    void PaymentPendingTransactionInit(const std::string& text);
    void PaymentReInitSuccess();

    TransactionStatus mStatus = TransactionStatus::NONE;
    TransactionType mType = TransactionType::NONE;
    TransactionMethod mMethod = TransactionMethod::NONE;
    std::string mPromoCode, mCoinsSaved, mSuccessRes;
    bool mDirect = false;
    UserTransactionInfo mUserInfo;
    ProviderConfigration mProvider;
    Ref<IAPPluginBraintree> mGateway;
    Ref<Object> mStorePopup;          // the store this session opened, while it is open
    Ref<WebViewAuthHandler> mWebPage; // the session's web page, while it is open
    bool mWebLinkTaken = false;       // the page's return link has been handled: its later load events are not
    bool mLocationAsked = false;      // ENABLE_GPS made the engine a listener of the location service
    bool mAwaitingLocation = false;   // the init answer asked for location and opened no session
    static inline Ref<InAppPurchase> mInstance;
};

} // namespace hv
