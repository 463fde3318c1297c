/*
 * Runs a chip purchase as a chain of app server requests and gateway callbacks, each answer
 * starting the next step. Init settles the provider, InitAnswered fills the ProductManager, and
 * PaymentInitSuccess opens the store or, for a package given to Init, goes straight to BuyProduct.
 * A package picked in the store reaches BuyProduct through Buy and SelectAnswered. The receipt is
 * written to UserTransactionInfo before it is sent, so it can be sent again. mStatus records the
 * step and decides what RETRY and BACK mean. DeInit ends the session and destroys the engine, so
 * no member may be touched after it.
 */
#include "store/purchase/InAppPurchase.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/EditionSettings.h"
#include "app/core/AppNeighbours.h"
#include "app/core/AssetParser.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/PersistentObject.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "media/location/ZentLocationManager.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include "net/routing/ZentNetworkManager.h"
#include "store/balance/Currency.h"
#include "store/balance/DepositLimits.h"
#include "store/balance/DisplayInfoMap.h"
#include "store/balance/Wallet.h"
#include "store/gateway/IAPPluginBraintree.h"
#include "store/products/ProductManager.h"
#include "store/purchase/PaymentError.h"
#include "store/purchase/PaymentGatewayDetails.h"
#include "store/purchase/PaymentProvider.h"
#include "store/purchase/ZentPurchaseResponse.h"
#include "store/receipts/PendingReceipts.h"
#include "store/receipts/PurchaseCompleteListener.h"
#include "store/receipts/RequestAppServer.h"

namespace hv {

HV_COMPONENT(InAppPurchase);

namespace {

constexpr int kFailCode = 800;
constexpr int kOk = 200;
constexpr int kAcceptedLater = 202;

std::string L(std::string_view key) { return Engine::Get().GetTexts().Get(key); }

bool Filled(const std::optional<std::string>& text) { return text && !text->empty(); }

// Notices are the alerts CheckNotificationResponse deals with; it turns every other kind away.
bool IsNotice(const std::shared_ptr<AlertDialogInfo>& alert) {
    return alert && (alert->type == AlertMessageType::NOTIFICATION || alert->type == AlertMessageType::TOAST);
}

std::string Code(const std::shared_ptr<AlertDialogInfo>& alert) {
    return alert && alert->message ? alert->message->Code : std::string();
}

// A JSON string comes back as its bare text, anything else as JSON: "abc" gives abc, while an
// object gives its dump.
std::string DataText(const std::shared_ptr<AlertDialogInfo>& alert) {
    if (!alert || !alert->data.IsPresent()) return {};
    return alert->data.IsString() ? alert->data.Text() : alert->data.Dump();
}

std::string FirstCommand(const std::shared_ptr<AlertDialogInfo>& alert) {
    return alert && alert->message && !alert->message->Actions.empty() ? alert->message->Actions.front().Command
                                                                       : std::string();
}

std::shared_ptr<Currency> CurrencyOf(const ProductInfo& product) {
    auto currency = std::make_shared<Currency>();
    currency->CurrencyCode = product.CurrencyCode;
    currency->CurrencySymbol = product.CurrencySymbol;
    return currency;
}

Ref<Object> PopupCanvas() {
    auto manager = ZentSceneManager::LocalInstance();
    return manager ? manager->PopupCanvas() : Ref<Object>();
}

/// A template under the scene's pop-up canvas, its handler filled; false when either is missing.
/// The pop-up made and filled, or nothing.
Ref<Object> OpenOnCanvas(const char* templateName, Value target, const Args& data) {
    Ref<Object> canvas = PopupCanvas();
    if (!canvas || !Engine::Get().GetAssets().HasTemplate(templateName)) return nullptr;
    Ref<Object> popup = Engine::Get().GetAssets().Instantiate(templateName, canvas);
    auto handler = popup ? popup->GetInChildren<AssetParser>(true) : Ref<AssetParser>();
    if (!handler) return nullptr;
    handler->SetAsset(std::move(target), data);
    return popup;
}

// Types without a counterpart are reported as OTHER, so a new TransactionType needs a case here
// only if readers must tell it apart.
UserTransactionInfo::SessionType SessionTypeOf(TransactionType type) {
    switch (type) {
    case TransactionType::NONE:
        return UserTransactionInfo::SessionType::NONE;
    case TransactionType::BUY_CHIP:
        return UserTransactionInfo::SessionType::BUY_CHIP;
    case TransactionType::BREAK_THE_BANK:
        return UserTransactionInfo::SessionType::BREAK_THE_BANK;
    default:
        return UserTransactionInfo::SessionType::OTHER;
    }
}

} // namespace

// ---- the engine's life -----------------------------------------------------------------------------------------

InAppPurchase& InAppPurchase::Instance() { return *KeepPersistent(mInstance, TransactionInfoKey::IN_APP_PURCHASE_GO); }

bool InAppPurchase::Exists() { return static_cast<bool>(mInstance); }

void InAppPurchase::OnCreated() {
    // The hook looks the engine up at each call and holds no pointer to it, so it can outlive the
    // engine and then answers NONE.
    UserTransactionInfo::sessionType = [] {
        return Exists() ? SessionTypeOf(mInstance->mType) : UserTransactionInfo::SessionType::NONE;
    };
    PendingReceipts::Instance(); // marks a receipt left by an earlier run
}

void InAppPurchase::OnDestroyed() {
    // DeInit has already let go of the pointer when it destroys the engine. The comparison keeps a
    // late destruction from clearing the pointer to a newer engine.
    if (mInstance.Get() == this) mInstance.Reset();
}

void InAppPurchase::ClearCallbacks() {
    paymentInit = {};
    paymentInitFailed = {};
    paymentPendingTransactionInit = {};
    paymentPendingTransactionCompleted = {};
    paymentPendingTransactionFailed = {};
    paymentCompleted = {};
    paymentFailed = {};
    paymentCancled = {};
}

void InAppPurchase::DeInit() {
    // A receipt the app server has neither confirmed nor refused stays, pending, for the clock and the next
    // sign-in; everything else of the session goes.
    if (!UserTransactionInfo::Receipt().empty()) {
        LogInfo("store", "the session ends with a receipt the app server has not confirmed: kept");
        PendingReceipts::Instance().KeepPending();
    } else {
        UserTransactionInfo::CleanTransactionInfo();
    }
    ProductManager::DeInitPackageManager();
    if (mInstance) {
        mInstance->CloseWebPage();
        // The flag is cleared as it is read, so the location callback is taken back once and only
        // if it was asked for.
        if (std::exchange(mInstance->mLocationAsked, false))
            if (auto location = ZentLocationManager::Instance())
                location->RemoveLocationPermissionAndAccessCallback(Ref<Component>(mInstance.Get()));
    }
    // The callback is taken out before it runs, so a DeInit called from inside it cannot run it
    // again. The engine pointer is read only afterwards, because the callback may have ended the
    // engine itself.
    if (auto after = std::exchange(afterSession, nullptr)) after();
    Ref<InAppPurchase> engine = mInstance;
    if (!engine) return;
    if (engine->mGateway) engine->mGateway->DeInit();
    // With the pointer dropped before the object is destroyed, Exists() already answers false
    // while the destruction runs.
    mInstance.Reset();
    Destroy(engine->Owner());
}

// ---- starting a session ----------------------------------------------------------------------------------------

void InAppPurchase::Init(TransactionType type, TransactionMethod method, std::string provider, std::string promoCode,
                         std::shared_ptr<ProductInfo> product) {
    // A purchase under way (starting, its store open, or paying) takes no second start: the web game's page can ask
    // again before it steps aside, and a second start would swap the packages under the open store's tiles.
    if (mStatus == TransactionStatus::INITIATE_INPROGRESS || mStatus == TransactionStatus::PAYMENT_INPROGRESS ||
        mStorePopup) {
        LogInfo("store", "a purchase is under way: another start is dropped");
        return;
    }
    StatusDialog::Show();
    // Type and method are narrowed to the known ones. The redirection in CheckNotificationResponse
    // passes BUY_CHIP with method NONE: the type stays, the method is unknown and becomes
    // BUY_CHIP. An unknown type turns both into BUY_CHIP, whatever the method was.
    const bool chipType = type == TransactionType::BUY_CHIP || type == TransactionType::BREAK_THE_BANK;
    const bool knownMethod = method == TransactionMethod::BUY_CHIP || method == TransactionMethod::BREAK_THE_BANK ||
                             method == TransactionMethod::SPECIAL_OFFER;
    mType = chipType ? type : TransactionType::BUY_CHIP;
    mMethod = chipType && knownMethod ? method : TransactionMethod::BUY_CHIP;
    mStatus = TransactionStatus::INITIATE_INPROGRESS;
    mPromoCode = std::move(promoCode);
    // Stays false until the given package has passed its check below. A true value promises the
    // later steps that the package is stored and its id is in UserTransactionInfo.
    mDirect = false;
    // A receipt waiting for the app server refuses the purchase before anything of the new one is stored.
    if (PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::BUY_CHIP))
        return PaymentPendingTransactionInit(L("INFO_TXN_RECIPT_UPDATE"));
    // A package handed in skips the store, so it must bring its own id, name and chip value.
    // Storing it, keeping its id and taking its currency come before mDirect is set, because
    // GetPackages and PaymentInitSuccess read all of them.
    if (product) {
        if (!Filled(product->productId) || !Filled(product->productname) || !Filled(product->chipValue))
            return PaymentFailed(kFailCode, AlertDialogInfo::GetSimpleAlertDialog(L("ERROR_PACKAGES_NOT_AVAILABLE")));
        ProductManager::Instance().AddPackage(*product);
        UserTransactionInfo::ProductID(*product->productId);
        mUserInfo.CurrencyInfo = CurrencyOf(*product);
        mDirect = true;
    }
    if (provider.empty()) return GetPaymentProvider();
    GetPackages(provider);
}

// With more than one provider the app server says which the player may use now; the player chooses among several.
void InAppPurchase::GetPaymentProvider() {
    // With one provider or none there is no choice to make, so the default is used without asking
    // the app server. GetPackages still verifies it.
    if (PaymentProvider::GetAvailableProvider().size() < 2)
        return GetPackages(PaymentProvider::DefaultChipPurchasePaymentProvider());
    Json body = Json::MakeObject();
    body.SetText("type", ToString(mType));
    StatusDialog::Show();
    RequestAppServer::Send(URIList::GET_PAYMENT_GATEWAY, body,
                           HTTPResponseDelegate::Bind(this, &InAppPurchase::GatewaysAnswered));
}

// Ends in one of three ways, by how many of the offered providers can be used here. Of three
// offered with two usable, the player chooses; with one usable it is taken without a question;
// with none the session ends.
void InAppPurchase::GatewaysAnswered(const HTTPResponse& response) {
    auto alert = response.alertinfo;
    // An error alert ends the session with the server's own text, before the body is looked at.
    if (alert && alert->type == AlertMessageType::ERROR) return PaymentInitFailed(kFailCode, alert);
    auto details = response.httpStatusCode == kOk ? PaymentGatewayDetails::Parse(response.responseData) : std::nullopt;
    if (!details)
        return PaymentInitFailed(kFailCode,
                                 alert ? alert : AlertDialogInfo::GetSimpleAlertDialog(L("ERROR_UNABLE_TO_PROCESS")));
    PaymentGatewayList usable;
    for (const auto& entry : details->ProviderList.value_or(PaymentGatewayList{}))
        if (PaymentProvider::VerifyProvider(mType, entry->Provider, false) != PaymentProvider::NONE)
            usable.push_back(entry);
    if (usable.empty()) return PaymentInitFailed(kFailCode, L("PAYMENT_PROVIDER_NOT_SUPPORTED"));
    if (usable.size() == 1) return GetPackages(*usable.front()->Provider);
    // The busy dialog has to go before the choice opens, since from here on the engine waits for
    // the player and not for an answer.
    StatusDialog::Hide();
    if (!OpenOnCanvas(kProviderTemplate, Value(Ref<Component>(this)), Args{Value(usable)}))
        PaymentInitFailed(kFailCode, L("PAYMENT_PROVIDER_NOT_SUPPORTED"));
}

// The choice is not taken on trust: GetPackages verifies it once more before the name is stored.
void InAppPurchase::OnClickPaymentButton(const std::string& provider) { GetPackages(provider); }

// Closing the choice is the player's own cancel: the session ends without telling the player anything.
void InAppPurchase::OnClickClose() { PaymentInitFailed(kOk, std::shared_ptr<AlertDialogInfo>()); }

void InAppPurchase::OnError(const std::string& reason) {
    LogWarning("store", "the provider choice failed: {}", reason);
    PaymentInitFailed(kFailCode, L("PAYMENT_PROVIDER_NOT_SUPPORTED"));
}

void InAppPurchase::GetPackages(const std::string& provider) {
    // Only the very same name counts as supported. If the check answers with a different provider,
    // the session ends and does not switch to that one.
    if (PaymentProvider::VerifyProvider(mType, provider, true) != provider)
        return PaymentInitFailed(kFailCode, L("PAYMENT_PROVIDER_NOT_SUPPORTED"));
    mProvider.Provider = provider;
    TransactionInfo txn;
    // A direct purchase tells the app server at once what is bought: id, price and currency of the
    // package Init stored. In the other case no product is known yet and the request carries no
    // transaction.
    if (mDirect) {
        txn.TxnProductId = UserTransactionInfo::ProductID();
        if (auto package = ProductManager::Instance().GetPackage(*txn.TxnProductId)) txn.TxnAmount = package->price;
        txn.CurrencyInfo = mUserInfo.CurrencyInfo;
    }
    Json body = Json::MakeObject();
    body.SetText("provider", provider);
    if (mDirect) body.Set("txn", txn.ToJSON());
    if (!mPromoCode.empty()) body.SetText("promoCode", mPromoCode);
    body.SetText("appIdentifier", ApplicationProperty::AppIdentity());
    // The method only picks the address; all three requests are answered in InitAnswered.
    const URIList uri = mMethod == TransactionMethod::BREAK_THE_BANK  ? URIList::BREAK_THE_BANK_INIT
                        : mMethod == TransactionMethod::SPECIAL_OFFER ? URIList::SPECIAL_OFFER
                                                                      : URIList::PURCHASE_INIT;
    StatusDialog::Show();
    RequestAppServer::Send(uri, body, HTTPResponseDelegate::Bind(this, &InAppPurchase::InitAnswered));
}

void InAppPurchase::InitAnswered(const HTTPResponse& response) {
    auto alert = response.alertinfo;
    // Comes before the error check, so an answer taken over here does not end the session even
    // when its alert is an error.
    if (AskedForLocationOrAge(alert, response)) return;
    if (alert && alert->type == AlertMessageType::ERROR) return PaymentInitFailed(kFailCode, alert);
    // A notice stands in for the package list. Once it is dealt with, only the balance is read
    // from the answer; no package is stored and no gateway is started.
    if (IsNotice(alert) && CheckNotificationResponse(alert)) {
        if (auto answer = ZentPurchaseResponse::JSONToPurchaseResponse(response.responseData);
            answer && answer->WalletInfo && answer->WalletInfo->Chips)
            mUserInfo.Balance(GorvikUtils::ConvertWesternFormat(answer->WalletInfo->Chips->Balance));
        StatusDialog::Hide();
        return;
    }
    // A failed transfer, an unreadable answer or one without a reference: the session cannot go on. Without the
    // reference the player would wait behind the busy dialog for ever.
    auto answer = response.httpStatusCode == kOk ? ZentPurchaseResponse::JSONToPurchaseResponse(response.responseData)
                                                 : std::nullopt;
    if (!answer)
        return PaymentInitFailed(kFailCode,
                                 alert ? alert : AlertDialogInfo::GetSimpleAlertDialog(L("ERROR_UNABLE_TO_PROCESS")));
    // Breaking the bank may go on without a reference. The reference is what later requests name
    // the transaction by, and Cancel ends the session without a request when there is none.
    const bool hasReference = answer->TxnInfo && Filled(answer->TxnInfo->TxnRefId);
    if (!hasReference && mType != TransactionType::BREAK_THE_BANK)
        return PaymentInitFailed(kFailCode, AlertDialogInfo::GetSimpleAlertDialog(L("ERROR_UNABLE_TO_PROCESS")));

    // Only a balance with text replaces the one already known, so an answer without it does not
    // blank the balance shown in the store.
    if (answer->WalletInfo && answer->WalletInfo->Chips)
        if (auto text = GorvikUtils::ConvertWesternFormat(answer->WalletInfo->Chips->Balance); !text.empty())
            mUserInfo.Balance(text);
    // Without the extra attributes the bonus falls back to 0, so a percentage from an earlier
    // answer does not linger.
    mUserInfo.BonusPercentage = answer->OtherAttribute ? answer->OtherAttribute->BonusPercentage : 0;
    mUserInfo.CurrencyInfo = answer->CurrencyInfo;
    mUserInfo.DpLimits = answer->DpLimits;
    mProvider.CreditCard = answer->OtherAttribute && answer->OtherAttribute->IsBusinessCardAllowed;
    if (hasReference) UserTransactionInfo::ReferenceID(*answer->TxnInfo->TxnRefId);
    mCoinsSaved = answer->CoinSaved.value_or("");
    mUserInfo.DisplayInfo = answer->DisplayInfo;
    mUserInfo.LyltTrlsInfo = answer->LyltTrlsInfo;

    auto& store = ProductManager::Instance();
    // The store is refilled from this answer, so packages of an earlier round go first. A direct
    // purchase keeps its contents, because the package Init stored is the one being bought.
    if (!mDirect) store.RemoveAllPackages();
    // Only packages that name everything a sale needs are offered; the rest are left out of the store.
    size_t added = 0;
    for (const auto& package : answer->ProductList.value_or(std::vector<std::shared_ptr<ProductInfo>>{}))
        if (package->IsSellable()) {
            store.AddPackage(*package);
            ++added;
        } else {
            LogWarning("store", "a package without a usable id, name, picture or chip value is not offered");
        }
    // The single package passes the same test as the listed ones. If its id is in the list too, it
    // replaces that entry and is still counted, so added can be 2 with one package stored; only
    // zero matters below.
    if (answer->ProductPackage && answer->ProductPackage->IsSellable()) {
        store.AddPackage(*answer->ProductPackage);
        ++added;
    }
    // A direct purchase can go on without listed packages, as it has its own. Otherwise Cancel is
    // used, so that the app server hears of the end if it has given a reference.
    if (!mDirect && added == 0) return Cancel(PaymentError::ProductNotAvailable);
    // The token waits in mProvider until BuyProduct passes it to the gateway; SelectAnswered may
    // replace it before then.
    if (Filled(answer->BraintreeClientToken)) mProvider.SecretKey = *answer->BraintreeClientToken;
    InitInAppPurchasePlugin();
}

void InAppPurchase::InitInAppPurchasePlugin() {
    // The web payment page needs no gateway on this side: the app server's page takes the payment.
    if (mProvider.Provider == PaymentProvider::WEB_PAY) return PaymentInitSuccess();
    IAPPluginConfig config;
    config.PaymentProvider = mProvider.Provider;
    config.IsDebugEnabled = false;
    // Only the default provider is given the environment and the merchant values. Each value comes
    // from a hook, and a hook that is not set leaves its field empty.
    if (mProvider.Provider == kDefaultProvider) {
        if (!mProvider.Environment.empty()) config.EnvironmentType = mProvider.Environment;
        config.MerchantId = merchantId ? merchantId() : "";
        config.PublicKey = publicKey ? publicKey() : "";
        config.PrivateKey = privateKey ? privateKey() : "";
    }
    mGateway = IAPPluginBraintree::GetInstance(Owner(), mProvider.Provider);
    // Has to be read before Init is called, because afterwards a gateway that was up already looks
    // the same as one just started.
    const bool ready = mGateway && mGateway->IsInitialised();
    if (!mGateway || !mGateway->Init(Ref<Component>(this), config)) return Cancel(PaymentError::InitProvider);
    // A second start while the gateway is up (the web game's page asking twice, say) gets no answer from it: go on
    // at once, or the busy dialog would wait for that answer for ever.
    if (ready) IAPPluginInitListener(InAppPurchaseResponse{});
}

void InAppPurchase::IAPPluginInitListener(const InAppPurchaseResponse& response) {
    auto& store = ProductManager::Instance();
    // The gateway's answer corrects packages that are stored already; UpdateProduct ignores an id
    // it does not know, so nothing is added here. The currency is set by each product in turn, so
    // the last one decides. The empty answer passed in for a gateway already up changes nothing
    // and just moves on.
    for (const auto& product : response.ValidProducts) {
        if (Filled(product->productId)) store.UpdateProduct(*product);
        mUserInfo.CurrencyInfo = CurrencyOf(*product);
    }
    // What the gateway cannot sell leaves the store before the tiles are built from it in
    // PaymentInitSuccess.
    for (const auto& id : response.InValidProducts)
        store.RemovePackage(id);
    PaymentInitSuccess();
}

void InAppPurchase::PaymentInitSuccess() {
    mStatus = TransactionStatus::INITIATE_SUCCESS;
    // The listener hears of the start before a pop-up opens or a direct payment begins.
    paymentInit(kOk, "");
    // A direct purchase never shows the store. The package is looked up again because the
    // gateway's answer may have removed it since Init stored it.
    if (mDirect) {
        mStatus = TransactionStatus::PAYMENT_INPROGRESS;
        auto package = ProductManager::Instance().GetPackage(UserTransactionInfo::ProductID());
        if (!package) return Cancel(PaymentError::ProductNotAvailable);
        package->title = package->productname;
        return BuyProduct(package);
    }
    const Value self(Ref<Component>(this));
    // BACK can lead here a second time while the store is up; a second pop-up would then lie over
    // the first.
    if (mMethod == TransactionMethod::BUY_CHIP && mStorePopup) {
        LogInfo("store", "the store is open already");
    } else if (mMethod == TransactionMethod::BUY_CHIP) {
        auto rows = ProductManager::Instance().GetAllItemPackages();
        // The pop-up is kept in mStorePopup, which also makes Init drop another start for as long
        // as it is open.
        mStorePopup = OpenOnCanvas(kStoreTemplate, self,
                                   Args{Value(rows), Value(mUserInfo.Balance()), Value(mUserInfo.DisplayInfo)});
        if (!mStorePopup) return Cancel(PaymentError::AssetNotFound);
    } else if (mMethod == TransactionMethod::BREAK_THE_BANK) {
        if (!OpenOnCanvas(kBreakTheBankTemplate, self, Args{})) return Cancel(PaymentError::AssetNotFound);
    }
    // A special offer opens no pop-up here; it has only the paymentInit call above to tell that
    // the session is ready.
    StatusDialog::Hide();
}

// ---- paying ----------------------------------------------------------------------------------------------------

Json InAppPurchase::Body(const TransactionInfo& txn) const {
    Json body = Json::MakeObject();
    // A request made while no provider is settled yet names the default one, so the field is not
    // sent empty.
    body.SetText("provider", mProvider.Provider.empty() ? kDefaultProvider : mProvider.Provider);
    body.Set("txn", txn.ToJSON());
    return body;
}

// Takes the package picked in the store. No money moves yet: the app server must first accept the
// choice, and SelectAnswered goes on with what it answers.
void InAppPurchase::Buy(std::shared_ptr<ProductInfo> product) {
    mStatus = TransactionStatus::PAYMENT_INPROGRESS;
    if (!product)
        return PaymentFailed(kFailCode, AlertDialogInfo::GetSimpleAlertDialog(L("ERROR_PACKAGES_NOT_AVAILABLE")));
    StatusDialog::Show();
    TransactionInfo txn;
    // The order matters. AddPackage stores a copy under "CUSTOM", and only then is the id taken
    // from the caller's object, so the request goes out without an id while the store can still
    // find the package.
    if (product->productId == ProductInfo::CUSTOM_PRODUCT_ID) {
        ProductManager::Instance().AddPackage(*product);
        product->productId.reset();
    }
    txn.TxnRefId = UserTransactionInfo::ReferenceID();
    txn.TxnProductId = product->productId;
    txn.TxnAmount = product->price;
    txn.CurrencyInfo = mUserInfo.CurrencyInfo;
    Json body = Body(txn);
    // Sent only when the package carries the value; leaving it out and sending an empty text are
    // different requests.
    if (product->isDBPaccepted) body.SetText("dbpaccepted", *product->isDBPaccepted);
    RequestAppServer::Send(URIList::SELECT_PACKAGE_TO_PURCHASE, body,
                           HTTPResponseDelegate::Bind(this, &InAppPurchase::SelectAnswered));
}

void InAppPurchase::SelectAnswered(const HTTPResponse& response) {
    auto alert = response.alertinfo;
    // The listener gets the HTTP status here and not the general failure code.
    if (alert && alert->type == AlertMessageType::ERROR) return PaymentFailed(response.httpStatusCode, alert);
    if (IsNotice(alert)) {
        // The store stays open for another choice; the notice goes to the app-wide router.
        AlertDialog::CreateServerAlert(alert);
        // Back to the state of an open store, so that BACK returns to it and does not end the
        // session as a failed payment.
        mStatus = TransactionStatus::INITIATE_SUCCESS;
        StatusDialog::Hide();
        return;
    }
    auto answer = response.httpStatusCode == kOk ? ZentPurchaseResponse::JSONToPurchaseResponse(response.responseData)
                                                 : std::nullopt;
    // Without a reference neither the receipt nor a cancellation could be tied to this purchase,
    // so paying does not start.
    if (!answer || !answer->TxnInfo || !Filled(answer->TxnInfo->TxnRefId))
        return Cancel(PaymentError::MandateryParameterMissing);
    const TransactionInfo& txn = *answer->TxnInfo;
    // The app server may answer with a new reference. From then on the receipt, the
    // acknowledgement and a cancellation all use that one.
    if (UserTransactionInfo::ReferenceID() != *txn.TxnRefId) UserTransactionInfo::ReferenceID(*txn.TxnRefId);
    UserTransactionInfo::ProductID(txn.TxnProductId.value_or(""));
    // The answer decides what is bought, not the tile that was tapped. The package must be in the
    // store under the id the server names, which is also how a custom purchase sent without an id
    // gets one.
    auto package = ProductManager::Instance().GetPackage(txn.TxnProductId.value_or(""));
    if (!package) return Cancel(PaymentError::ProductNotAvailable);
    package->title = package->productname;
    // Written through the shared pointer, so the stored package keeps the server's description as
    // well.
    if (Filled(answer->Description)) package->description = answer->Description;
    if (Filled(txn.RedirectionURL)) mProvider.RedirectionURL = *txn.RedirectionURL;
    if (Filled(answer->BraintreeClientToken)) mProvider.SecretKey = *answer->BraintreeClientToken;
    BuyProduct(package);
}

void InAppPurchase::BuyProduct(const std::shared_ptr<ProductInfo>& product) {
    if (mProvider.Provider == PaymentProvider::WEB_PAY) {
        // The page's address comes from SelectAnswered. A direct purchase by web page skips that
        // step, so it ends here unless an address has been stored before.
        if (mProvider.RedirectionURL.empty()) return Cancel(PaymentError::RedirectionURLMissing);
        StatusDialog::Hide();
        return OpenWebPage(L("STORE_WEB_PAY_TITLE"), mProvider.RedirectionURL);
    }
    InAppPurchaseRequest request;
    // The gateway gets a copy, so putting the session's currency symbol on it leaves the stored
    // package as it was.
    auto shown = std::make_shared<ProductInfo>();
    shown->Copy(*product);
    if (mUserInfo.CurrencyInfo) shown->CurrencySymbol = mUserInfo.CurrencyInfo->CurrencySymbol;
    request.Products.push_back(shown);
    request.TransactionReferenceId = UserTransactionInfo::ReferenceID();
    if (!mProvider.SecretKey.empty()) request.TransactionToken = mProvider.SecretKey;
    if (!mProvider.RedirectionURL.empty()) request.PaymentURL = mProvider.RedirectionURL;
    // A gateway that is missing or refuses the request ends in a cancellation. Once it accepts,
    // the result arrives in IAPPluginPurchaseListener or IAPPluginErrorListener.
    if (!mGateway || !mGateway->PurchaseProducts(request)) return Cancel(PaymentError::InitProvider);
    StatusDialog::Hide(); // the payment sheet is up
}

void InAppPurchase::IAPPluginPurchaseListener(const InAppPurchaseResponse& response) {
    if (response.Receipts.empty()) return;
    // BuyProduct asks for a single package, so the first receipt is the one that counts.
    const TransactionInfo& receipt = response.Receipts.front();
    TransactionInfo txn;
    txn.TxnProductId = receipt.TxnProductId;
    txn.TxnId = receipt.TxnId;
    txn.TxnReceipt = receipt.TxnReceipt;
    txn.OptTxnReceipt = receipt.OptTxnReceipt;
    txn.TxnData = receipt.TxnData;
    txn.TxnAmount = receipt.TxnAmount;
    txn.TxnUserAccount = receipt.TxnUserAccount;
    if (Filled(receipt.LogData)) txn.LogData = receipt.LogData;
    // Currency and reference come from the session and not from the gateway: the reference is how
    // the app server knows which purchase the receipt belongs to.
    txn.CurrencyInfo = mUserInfo.CurrencyInfo;
    txn.TxnRefId = UserTransactionInfo::ReferenceID();
    // From here the receipt outlives the app until the app server has answered for it.
    UserTransactionInfo::Receipt(receipt.TxnReceipt.value_or(""));
    // These values are stored before the request leaves. If it gets no answer, ResendReceipt reads
    // them back, and DeInit sees the receipt and keeps it pending.
    UserTransactionInfo::ReceiptID(receipt.TxnId.value_or(""));
    UserTransactionInfo::Data(receipt.TxnData.value_or(""));
    UserTransactionInfo::UserAccount(receipt.TxnUserAccount.value_or(""));
    SendReceipt(txn);
}

// Serves the first sending and the repeats alike. It leaves mStatus alone, because RETRY sends
// again only while the status is PAYMENT_INPROGRESS.
void InAppPurchase::SendReceipt(const TransactionInfo& txn) {
    StatusDialog::Show();
    RequestAppServer::Send(URIList::PURCHASE_COMPLETE, Body(txn),
                           HTTPResponseDelegate::Bind(this, &InAppPurchase::CompleteAnswered));
}

// Rebuilds the request from the stored values alone. Amount, log data and the optional second
// receipt are not among them, so a repeat goes without these.
void InAppPurchase::ResendReceipt() {
    TransactionInfo txn;
    txn.TxnProductId = UserTransactionInfo::ProductID();
    txn.TxnId = UserTransactionInfo::ReceiptID();
    txn.TxnReceipt = UserTransactionInfo::Receipt();
    txn.TxnRefId = UserTransactionInfo::ReferenceID();
    txn.TxnData = UserTransactionInfo::Data();
    txn.TxnUserAccount = UserTransactionInfo::UserAccount();
    txn.CurrencyInfo = mUserInfo.CurrencyInfo;
    SendReceipt(txn);
}

void InAppPurchase::CompleteAnswered(const HTTPResponse& response) {
    // The callbacks below may run after the session has ended, so each of them tests this
    // reference before using the engine.
    Ref<InAppPurchase> self(this);
    auto outcome = PurchaseCompleteListener::Handle(
        response, mUserInfo,
        [self] {
            if (!self) return;
            // The repeat is dressed as a RETRY command, so it passes the same checks on status and
            // stored values as the button in a dialog.
            auto retry = std::make_shared<AlertDialogInfo>();
            retry->command = "RETRY";
            self->AlertDialogActionListener(retry);
        },
        Commands(),
        [self](const std::shared_ptr<AlertDialogInfo>& alert) {
            if (self && !self->CheckNotificationResponse(alert)) AlertDialog::CreateServerAlert(alert);
        });
    using Outcome = PurchaseCompleteListener::Outcome;
    // Undelivered means the receipt must survive for another try. In every other case it is
    // cleared before PaymentCanceled below, or DeInit would keep an answered receipt as pending.
    // Product id and reference stay, since SendAcknowledgement still sends them.
    if (outcome != Outcome::Undelivered) {
        // The app server has answered for the receipt: it is no longer ours to keep.
        UserTransactionInfo::Receipt({});
        UserTransactionInfo::ReceiptID({});
        UserTransactionInfo::Data({});
    }
    // BACK now ends the session as a failed payment, and RETRY no longer sends the receipt.
    if (outcome == Outcome::Refused) mStatus = TransactionStatus::PAYMENT_FAILED;
    if (outcome == Outcome::Unusable) PaymentCanceled("");
}

// ---- result codes and commands ---------------------------------------------------------------------------------

AlertResponseDelegate InAppPurchase::Commands() {
    return AlertResponseDelegate::Bind(this, &InAppPurchase::AlertDialogActionListener);
}

bool InAppPurchase::CheckNotificationResponse(std::shared_ptr<AlertDialogInfo> alert) {
    // False means the alert was not a notice and is still the caller's to show. Every notice gives
    // true, so a caller that shows it again would show it twice.
    if (!IsNotice(alert)) return false;
    const std::string code = Code(alert);
    const bool chips = mType == TransactionType::BUY_CHIP || mType == TransactionType::BREAK_THE_BANK;
    if (code == AlertMessageCode::ADD_CHIPS_SUCCESS) {
        mStatus = TransactionStatus::PAYMENT_SUCCESS;
        // The buttons of the pop-up come back to AlertDialogActionListener, and it is one of their
        // commands that ends the session, not this method.
        alert->actionCB = Commands();
        // The texts here are only stand-bys: what the server wrote into the message is kept.
        if (alert->message && alert->message->Value.empty() && chips)
            alert->message->Value = L("BUYCHIPS_THANKS_POPUP_LABEL_PURCHASED");
        if (alert->message && alert->message->Title.empty()) alert->message->Title = L("COMMON_TITLE_SUCCESS");
        if (!chips) return true;
        using Pair = std::pair<std::string, std::string>;
        // Balance and added chips are read now, so a caller must have put the new figures into
        // mUserInfo before. CancelAnswered does so for that reason.
        const Args data{Value(alert), Value(Pair{"PURCHASED_CHIPS", mUserInfo.AddedValue}),
                        Value(Pair{"CHIP_BALANCE", mUserInfo.Balance()})};
        // If the pop-up cannot be made, the same alert is shown as a plain dialog, so the player
        // still learns of the purchase and the buttons still work.
        if (!OpenOnCanvas(kThanksTemplate, Value(Ref<Component>(this)), data)) AlertDialog::Create(alert);
        return true;
    }
    if (code == AlertMessageCode::THANKS_EMAIL || code == AlertMessageCode::MOVE_TO_SLOTS) {
        mStatus = TransactionStatus::PAYMENT_SUCCESS;
        alert->actionCB = Commands();
        if (alert->message && alert->message->Title.empty()) alert->message->Title = L("BUYCHIPS_THANKS_ALERT_TITLE");
        if (alert->message && alert->message->Value.empty())
            alert->message->Value = L("BUYCHIPS_THANKS_ALERT_DESCRIPTION");
        if (!OpenOnCanvas(kConfirmTemplate, Value(Ref<Component>(this)), Args{Value(alert)}))
            AlertDialog::Create(alert);
        return true;
    }
    if (code == AlertMessageCode::REDIRECTION) {
        // Only the first action decides where the player is sent.
        const std::string first = FirstCommand(alert);
        if (first == "BUYCHIPS" || first == "BREAKTHEBANK") {
            // The server sends the player round again: this start is the session's own, not a second one.
            mStatus = TransactionStatus::NONE;
            // Init drops a start while the store pop-up is set as well, so resetting the status
            // alone would not be enough.
            mStorePopup = nullptr;
            Init(TransactionType::BUY_CHIP, TransactionMethod::NONE, kDefaultProvider);
        }
        return true;
    }
    // Codes without handling of their own go to the app-wide router, and still count as dealt
    // with.
    AlertDialog::CreateServerAlert(alert);
    return true;
}

// Every button of the purchase dialogs ends up here, and so does the repeat asked for in
// CompleteAnswered. The command says what to do; for BACK the status decides as well.
void InAppPurchase::AlertDialogActionListener(const std::shared_ptr<AlertDialogInfo>& alert) {
    if (!alert) return;
    const std::string& command = alert->command;
    const std::string data = DataText(alert);
    using S = TransactionStatus;
    if (command == "RETRY") {
        // A receipt can be sent again only with its product and reference. With all three set and
        // a payment under way it is resent; after a failed product check the gateway is started
        // again; in any other case the purchase is cancelled with the retry mark, and
        // CancelAnswered may get a new reference for another try.
        const bool stored = !UserTransactionInfo::Receipt().empty() && !UserTransactionInfo::ProductID().empty() &&
                            !UserTransactionInfo::ReferenceID().empty();
        if (mStatus == S::PAYMENT_INPROGRESS && stored) return ResendReceipt();
        if (mStatus == S::GET_PRODUCTS_FAILED) return InitInAppPurchasePlugin();
        return Cancel(data, true);
    }
    // The player leaves the receipt to be settled later, so there is no text and no dialog.
    if (command == "BACKGROUND") return PaymentPendingTransactionInit("");
    if (command == "CONTINUE") return Cancel(data, true);
    if (command == "CANCEL") return Cancel(PaymentError::CancelByUser);
    if (command == "ACK") return SendAcknowledgement(alert);
    if (command == "COMPLETE") return PaymentComplete(kOk, data);
    // Ends the session without telling a payment listener; only afterSession runs.
    if (command == "LOGIN") return DeInit();
    if (command == "SLOTLOBBY") {
        // This destroys the engine, so the line after it may use the alert but no member.
        PaymentComplete(kOk, data);
        return ZentNetworkManager::AlertDialogActionListener(alert);
    }
    if (command == "CSEMAIL") return MailCustomerSupport(data);
    if (command == "ENABLE_GPS") return AskForLocation();
    // The last argument makes Cancel tell the app server that the location was refused.
    if (command == "CNCL_PURCHASE") return Cancel(PaymentError::LocationPermissionOrAccessDenied, false, "", "", true);
    if (command != "BACK") return;
    // BACK means leaving the current step: while starting it ends the session quietly, with the
    // store open it returns there, and after a success it completes the purchase and does not
    // cancel it.
    switch (mStatus) {
    case S::INITIATE_INPROGRESS:
    case S::INITIATE_FAILED:
    case S::GET_PRODUCTS_INPROGRESS:
    case S::GET_PRODUCTS_FAILED:
        return PaymentInitFailed(kOk, std::shared_ptr<AlertDialogInfo>());
    case S::INITIATE_SUCCESS:
    case S::GET_PRODUCTS_SUCCESS:
        return PaymentInitSuccess();
    case S::PAYMENT_INPROGRESS:
    case S::PAYMENT_FAILED:
        return PaymentFailed(kFailCode, nullptr);
    case S::PAYMENT_SUCCESS:
        return PaymentComplete(kOk, data);
    case S::PAYMENT_CANCEL_INPROGRESS:
    case S::PAYMENT_CANCEL_COMPLETED:
        return PaymentCanceled(data);
    default:
        return;
    }
}

void InAppPurchase::MailCustomerSupport(const std::string& data) {
    constexpr size_t kDeviceIdLength = 8;
    const std::string device = UserProperty::UDID_EXTERNAL().substr(0, kDeviceIdLength);
    std::string subject = L("CUSTOMER_SUPPORT_PURCHASE_SUBJECT");
    // The alert's own data names the case if there is any; otherwise the shortened device id does.
    const std::string id = data.empty() ? device : data;
    // 7 is the length of the marker "#EU_ID#", so the two must change together. A subject without
    // the marker is left as it is.
    if (auto at = subject.find("#EU_ID#"); at != std::string::npos) subject.replace(at, 7, id);
    if (subject.empty()) subject = device;
    const std::string link =
        GorvikUtils::FormEmailTemplate(EditionSettings::Current().SupportMailbox, subject, std::string_view());
    AppNeighbours::Call(MessagesNeighbours::Get().openUrl, link);
}

void InAppPurchase::SendAcknowledgement(const std::shared_ptr<AlertDialogInfo>& alert) {
    TransactionInfo txn;
    txn.TxnProductId = UserTransactionInfo::ProductID();
    txn.TxnRefId = UserTransactionInfo::ReferenceID();
    Json body = Json::MakeObject();
    if (!alert->inputText.empty()) body.SetText("userEmail", alert->inputText);
    body.Set("txn", txn.ToJSON());
    // The text is kept until the answer arrives, as that answer is not read. An alert without data
    // leaves the earlier text in place.
    if (alert->data.IsPresent()) mSuccessRes = DataText(alert);
    StatusDialog::Show();
    RequestAppServer::Send(URIList::PURCHASE_ACK, body,
                           HTTPResponseDelegate::Bind(this, &InAppPurchase::AcknowledgeAnswered));
}

// Whatever the app server answers, the purchase completes: the acknowledgement does not decide
// about the payment.
void InAppPurchase::AcknowledgeAnswered(const HTTPResponse&) { PaymentComplete(kOk, mSuccessRes); }

// ---- cancelling and the gateway's failures ---------------------------------------------------------------------

void InAppPurchase::Cancel(const std::string& message, bool isRetry, const std::string& pluginError,
                           const std::string& receipt, bool isLocationDenied) {
    mStatus = TransactionStatus::PAYMENT_CANCEL_INPROGRESS;
    StatusDialog::Show();
    TransactionInfo txn;
    txn.TxnProductId = UserTransactionInfo::ProductID();
    txn.TxnRefId = UserTransactionInfo::ReferenceID();
    if (!receipt.empty()) txn.TxnReceipt = receipt;
    txn.CurrencyInfo = mUserInfo.CurrencyInfo;
    // The gateway's raw error goes before the message: with "E1" and "declined" the server
    // receives "E1", and "declined" only when there is no raw error.
    if (!pluginError.empty())
        txn.TxnData = pluginError;
    else if (!message.empty())
        txn.TxnData = message;
    txn.SetIsRetry(isRetry);
    Json body = Body(txn);
    if (isLocationDenied) body.SetText("locationDenied", "true");
    // Without a reference there is no transaction for the app server to cancel, so the session
    // ends on the spot. PaymentCanceled takes down the busy dialog shown above.
    if (UserTransactionInfo::ReferenceID().empty()) return PaymentCanceled(message);
    RequestAppServer::Send(URIList::PURCHASE_CANCEL, body,
                           HTTPResponseDelegate::Bind(this, &InAppPurchase::CancelAnswered));
}

void InAppPurchase::CancelAnswered(const HTTPResponse& response) {
    auto alert = response.alertinfo;
    // A success code is passed over here because the answer's own alert is handled further down,
    // once the balance is up to date.
    if (alert && Code(alert) != AlertMessageCode::ADD_CHIPS_SUCCESS) {
        alert->data = Json::FromText(UserTransactionInfo::ReferenceID());
        AlertDialog::CreateServerAlert(alert);
        StatusDialog::Hide();
    }
    // 202 is read like 200; with any other status, such as 500, there is no answer to go by and
    // the session ends as cancelled.
    const bool answered = response.httpStatusCode == kOk || response.httpStatusCode == kAcceptedLater;
    auto answer = answered ? ZentPurchaseResponse::JSONToPurchaseResponse(response.responseData) : std::nullopt;
    if (!answer) return PaymentCanceled("");
    // A cancellation can be answered with chips, when the payment had gone through after all. The
    // figures are set first, because the thanks pop-up opened by CheckNotificationResponse shows
    // them.
    if (answer->WalletInfo && answer->WalletInfo->Chips) {
        mUserInfo.Balance(GorvikUtils::ConvertWesternFormat(answer->WalletInfo->Chips->Balance));
        mUserInfo.AddedValue = answer->WalletInfo->Chips->ChipsPurchased.value_or("");
        if (answer->Alert) {
            // The whole answer travels as the alert's data, so a COMPLETE or ACK from the pop-up
            // can pass it on to paymentCompleted.
            answer->Alert->data = Json::FromText(response.responseData);
            if (CheckNotificationResponse(answer->Alert)) return StatusDialog::Hide();
        }
    }
    // A new reference means the player may try again in the same session. The old transaction is
    // wiped before the reference is stored, since wiping afterwards could take the new one with
    // it.
    if (answer->TxnInfo && Filled(answer->TxnInfo->TxnRefId)) {
        UserTransactionInfo::CleanTransactionInfo();
        UserTransactionInfo::ReferenceID(*answer->TxnInfo->TxnRefId);
        return PaymentReInitSuccess();
    }
    PaymentCanceled("");
}

void InAppPurchase::IAPPluginErrorListener(const IAPPluginError& error) {
    constexpr int kValidation = 810;
    // A failed product check is not the end: OK cancels and RETRY starts the gateway again. RETRY
    // depends on the status set here; under another one it would cancel.
    if (error.StatusCode == kIAPProductCheck && error.ServiceStatusCode == kValidation) {
        mStatus = TransactionStatus::GET_PRODUCTS_FAILED;
        auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
            error.ErrorMessage, "", Commands(),
            {AlertDialogAction(AlertButton::OK(), "CANCEL"), AlertDialogAction(AlertButton::RETRY(), "RETRY")});
        if (alert) {
            alert->type = AlertMessageType::ERROR;
            alert->data = Json::FromText(error.ServiceErrorMessage);
            AlertDialog::Create(alert);
        }
        StatusDialog::Hide();
        return;
    }
    // The player is told why the card was not taken; the app server hears the gateway's own text.
    if (!error.ErrorMessage.empty() && error.ServiceStatusCode != 805)
        AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(error.ErrorMessage));
    // The receipt, if the gateway gave one, goes along with the cancellation.
    Cancel(error.ServiceErrorMessage, false, error.RawData, error.Receipt, false);
}

// ---- the ends of a session -------------------------------------------------------------------------------------

void InAppPurchase::PaymentInitFailed(int code, std::shared_ptr<AlertDialogInfo> alert) {
    mStatus = TransactionStatus::INITIATE_FAILED;
    // A listener takes over telling the player; the alert is shown here only when nobody listens.
    // With neither, the session ends in silence.
    if (paymentInitFailed)
        paymentInitFailed(code, alert);
    else if (alert)
        AlertDialog::CreateServerAlert(alert);
    DeInit();
    StatusDialog::Hide();
}

// An empty text becomes no alert at all, so no empty dialog appears.
void InAppPurchase::PaymentInitFailed(int code, const std::string& text) {
    PaymentInitFailed(code, text.empty() ? nullptr : AlertDialogInfo::GetSimpleAlertDialog(text));
}

void InAppPurchase::PaymentFailed(int code, std::shared_ptr<AlertDialogInfo> alert) {
    mStatus = TransactionStatus::PAYMENT_FAILED;
    StatusDialog::Hide();
    if (paymentFailed)
        paymentFailed(code, alert);
    else if (alert)
        AlertDialog::CreateServerAlert(alert);
    // If a receipt is still stored, DeInit keeps it pending even though the payment counts as
    // failed.
    DeInit();
}

void InAppPurchase::PaymentComplete(int code, const std::string& text) {
    mStatus = TransactionStatus::PAYMENT_SUCCESS;
    StatusDialog::Hide();
    // Listener and broadcast come before DeInit. The text can be the engine's own mSuccessRes,
    // passed by reference, which is gone once the engine is destroyed.
    paymentCompleted(code, text);
    BroadcastManager::BroadcastMessage(BroadcastKeys::PurchaseCompleted);
    DeInit();
}

void InAppPurchase::PaymentCanceled(const std::string&) {
    mStatus = TransactionStatus::PAYMENT_CANCEL_COMPLETED;
    StatusDialog::Hide();
    // The reason given by the caller is not passed on: listeners get an empty text for every
    // cancellation.
    paymentCancled("");
    DeInit();
}

void InAppPurchase::PaymentPendingTransactionInit(const std::string& text) {
    // Unlike the other ends, this one does not call DeInit: the engine stays, and this status does
    // not make Init drop a later start.
    mStatus = TransactionStatus::CHECK_PENDING_RECEIPT_INITIATE_INPROGRESS;
    if (!text.empty()) AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(text));
    paymentPendingTransactionInit();
    StatusDialog::Hide();
}

// Carries on with the new reference from CancelAnswered. Unlike PaymentInitSuccess it opens no
// pop-up and buys nothing by itself, even for a direct package.
void InAppPurchase::PaymentReInitSuccess() {
    mStatus = TransactionStatus::INITIATE_SUCCESS;
    paymentInit(kOk, "");
    StatusDialog::Hide();
}

} // namespace hv
