/*
 * Passes purchase calls to the payment plugin through CallGateway and turns its later messages
 * into callbacks on the component given to Init. Init must succeed before PurchaseProducts does
 * anything. A true result means only that the plugin took the call; the outcome arrives through
 * PluginCallbackListener.
 */
#include "store/gateway/IAPPluginBraintree.h"
#include "app/core/AssetParserOf.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/platform/Bridge.h"
#include "media/MediaPlatform.h"
#include "store/gateway/PaymentSheetHandler.h"
#include "store/products/ProductInfo.h"
#include "store/receipts/UserTransactionInfo.h"

namespace hv {

HV_COMPONENT(IAPPluginBraintree);

namespace {

constexpr int kOk = 200;
constexpr int kAccepted = 201;
constexpr int kNoReceipt = 812;

// No bridge, no plugin and a thrown BridgeError all give the same absent node, so callers need no
// exception handling and just test the answer.
Json CallGateway(std::string_view method, Json args = Json::MakeArray()) {
    IPluginBridge* bridge = MediaPlatform::Bridge();
    if (!bridge || !bridge->HasPlugin(IAPPluginBraintree::kPluginClass)) return {};
    try {
        return bridge->Call(IAPPluginBraintree::kPluginClass, method, args);
    } catch (const BridgeError& e) {
        LogWarning("store", "the payment gateway refused {}: {}", method, e.what());
        return {};
    }
}

} // namespace

void IAPPluginBraintree::Describe(Class<IAPPluginBraintree>& c) {
    c.Method(PluginCallbackListenerMethodName, &IAPPluginBraintree::PluginCallbackListener);
}

Ref<IAPPluginBraintree> IAPPluginBraintree::GetInstance(Ref<Object> parent, const std::string& provider) {
    // Once the handler exists it is returned as it is; parent and provider count only when it has
    // to be made.
    if (pluginHandler) return pluginHandler;
    if (!parent || provider != kProvider) return {};
    Ref<Object> object = Engine::Get().GetWorld().Create(kObjectName);
    object->SetParent(parent);
    pluginHandler = object->Add<IAPPluginBraintree>();
    return pluginHandler;
}

void IAPPluginBraintree::OnDestroyed() {
    // Only the registered handler clears the shared reference, after which GetInstance can make a
    // new one.
    if (pluginHandler.Get() == this) pluginHandler.Reset();
}

IIAPPluginCallback* IAPPluginBraintree::Callback() const {
    // The reference is to a Component, which does not itself have the callback interface, hence
    // the cast at run time.
    return mCallback ? dynamic_cast<IIAPPluginCallback*>(mCallback.Get()) : nullptr;
}

bool IAPPluginBraintree::Init(Ref<Component> callback, const IAPPluginConfig& config) {
    if (!callback || !dynamic_cast<IIAPPluginCallback*>(callback.Get())) return false;
    // Replaced before the early return below, so a second Init can switch the listener without
    // sending the configuration again.
    mCallback = callback;
    if (mInitialised) return true;
    if (!CallGateway("Instance")["available"].Bool()) return false;
    Json args = Json::MakeArray();
    // The object and method names come first: they tell the plugin where to send its messages.
    args.PushText(kObjectName).PushText(PluginCallbackListenerMethodName).PushText(config.ToJsonString());
    mInitialised = CallGateway("InitGateway", args).IsPresent();
    return mInitialised;
}

bool IAPPluginBraintree::CheckAvailableProducts(const InAppPurchaseRequest&) {
    LogInfo("store", "the card gateway has no product check");
    return false;
}

bool IAPPluginBraintree::PurchaseProducts(const InAppPurchaseRequest& request) {
    // The check for products also protects the front() call below.
    if (!mInitialised || request.Products.empty()) return false;
    Json args = Json::MakeArray();
    args.PushText(request.ToJsonString());
    // The sheet opens only after the gateway has taken the request, so a refused one leaves no
    // sheet behind.
    if (!CallGateway("RequestPayment", args).IsPresent()) return false;
    auto manager = ZentSceneManager::LocalInstance();
    Ref<Object> canvas = manager ? manager->PopupCanvas() : Ref<Object>();
    if (!canvas) canvas = Owner(); // a scene without a pop-up canvas still gets the sheet
    OpenPopup<PaymentSheetHandler>(kSheetTemplate, canvas, request.Products.front(), Value(Ref<Component>(this)));
    return true;
}

bool IAPPluginBraintree::SubmitCard(const std::string& number) {
    Json args = Json::MakeArray();
    args.PushText(number);
    // An absent answer reads as not accepted, so an unreachable gateway looks to the sheet like a
    // refused number.
    return CallGateway("SubmitCard", args)["accepted"].Bool();
}

void IAPPluginBraintree::CancelPayment() { CallGateway("CancelPayment"); }

bool IAPPluginBraintree::DeInit() {
    if (!mInitialised) return false;
    CallGateway("DeInitGateway");
    // Cleared whatever the gateway answered, so the next Init sends the configuration again.
    mInitialised = false;
    return true;
}

void IAPPluginBraintree::PluginCallbackListener(std::string text) {
    LogDebug("store", "the payment gateway answered"); // receipts stay out of the log
    IIAPPluginCallback* callback = Callback();
    if (!callback) return;
    InAppPurchaseResponse response = InAppPurchaseResponse::Parse(text);
    if (response.StatusCode != kOk && response.StatusCode != kAccepted) {
        // The gateway's one message serves as both the service text and the player text;
        // GetErrorResponse decides by code which of them to use.
        callback->IAPPluginErrorListener(IAPPluginError::GetErrorResponse(response.ResponseType, response.StatusCode,
                                                                          response.Message, response.Message));
        return;
    }
    if (response.ResponseType == kIAPInit) return callback->IAPPluginInitListener(response);
    // Init was handled above, so 201 still counts as a success there. For a purchase, 201 ends
    // here without a callback, and only 200 goes on to the receipts.
    if (response.ResponseType != kIAPPurchase || response.StatusCode == kAccepted) return;
    if (response.Receipts.empty()) {
        callback->IAPPluginErrorListener(IAPPluginError::GetErrorResponse(kIAPPurchase, kNoReceipt, {}, {}));
        return;
    }
    // Only the first receipt gets the product id held by UserTransactionInfo, replacing the one
    // the gateway sent; further receipts keep theirs.
    response.Receipts.front().TxnProductId = UserTransactionInfo::BuyChipProductID();
    callback->IAPPluginPurchaseListener(response);
}

} // namespace hv
