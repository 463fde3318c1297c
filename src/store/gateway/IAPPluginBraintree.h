#pragma once
// The card-payment gateway as the purchase engine drives it: one handler a process, on the object
// "BTREEPluginHandler" under the engine's object, so it goes with the engine. It hands the configuration and the
// payment to the gateway plugin behind the bridge, opens the gateway's payment sheet for a payment, and turns the
// gateway's answers (messages to "PluginCallbackListener", on the main thread) into the engine's three callbacks.
// Every call returns whether it was passed on.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "store/gateway/IAPPluginRecords.h"

namespace hv {

class IAPPluginBraintree final : public Component {
public:
    static constexpr const char* kObjectName = "BTREEPluginHandler";
    static constexpr const char* PluginCallbackListenerMethodName = "PluginCallbackListener";
    static constexpr const char* kProvider = "BTREE";
    static constexpr const char* kPluginClass = "PaymentGateway";
    static constexpr const char* kSheetTemplate = "store/PaymentSheet";

    static void Describe(Class<IAPPluginBraintree>& c);

    /// The one handler, made under `parent` on first use for the provider "BTREE"; empty for another provider.
    static Ref<IAPPluginBraintree> GetInstance(Ref<Object> parent, const std::string& provider);

    /// `callback` is a component implementing IIAPPluginCallback. The configuration goes only to the first Init
    /// after a DeInit.
    bool Init(Ref<Component> callback, const IAPPluginConfig& config);
    /// Whether the gateway holds its configuration already, so that an Init sends nothing and hears no answer.
    bool IsInitialised() const { return mInitialised; }
    bool CheckAvailableProducts(const InAppPurchaseRequest&);
    /// Asks the gateway for the payment and shows its sheet.
    bool PurchaseProducts(const InAppPurchaseRequest& request);
    bool ConsumeProduct(const InAppPurchaseRequest&) { return false; }
    bool DeInit();

    // The payment sheet's two ways out. SubmitCard is false for a number the gateway does not take.
    bool SubmitCard(const std::string& number);
    void CancelPayment();

    void PluginCallbackListener(std::string response);
    void OnDestroyed() override;

private:
    IIAPPluginCallback* Callback() const;

    bool mInitialised = false;
    Ref<Component> mCallback;
    static inline Ref<IAPPluginBraintree> pluginHandler;
};

} // namespace hv
