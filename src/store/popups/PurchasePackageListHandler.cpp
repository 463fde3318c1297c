/*
 * Runs the chip store from filling its grid to closing. SetAsset hands the rows to the grid,
 * registers for the purchase engine's outcomes and takes a hold on the navigator; taps then reach
 * the engine through OnClickedPackage. The outcomes come back through the callbacks, and those
 * that end the session lead to DeInit, which closes once, guarded by mClosed. OnDestroyed clears
 * the callbacks and drops the hold even if DeInit never ran.
 */
#include "store/popups/PurchasePackageListHandler.h"
#include "app/core/AppNeighbours.h"
#include "app/nav/ViewController.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/routing/ZentNetworkManager.h"
#include "store/balance/Currency.h"
#include "store/balance/DisplayInfoMap.h"
#include "store/products/ProductManager.h"
#include "store/purchase/InAppPurchase.h"
#include "store/purchase/PaymentError.h"
#include "store/purchase/ZentPurchaseResponse.h"
#include "ui/lists/GridViewManager.h"

namespace hv {

HV_COMPONENT(PurchasePackageListHandler);

void PurchasePackageListHandler::Describe(Class<PurchasePackageListHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_lblTitle", &PurchasePackageListHandler::_lblTitle);
    c.Field("_lblDescription", &PurchasePackageListHandler::_lblDescription);
    c.Field("_SaleHead", &PurchasePackageListHandler::_SaleHead);
    c.Field("_SaleTail", &PurchasePackageListHandler::_SaleTail);
    c.Field("_Offer", &PurchasePackageListHandler::_Offer);
    c.Field("_Offer1dot5XSale", &PurchasePackageListHandler::_Offer1dot5XSale);
    c.Field("listViewManager", &PurchasePackageListHandler::listViewManager);
    c.Field("IsFirstPackage", &PurchasePackageListHandler::IsFirstPackage);
    c.Field("EnableBB", &PurchasePackageListHandler::EnableBB);
    c.Method("OnClickBuyChips", &PurchasePackageListHandler::OnClickBuyChips);
    c.Method("OnClickClose", &PurchasePackageListHandler::OnClickClose);
}

void PurchasePackageListHandler::SetAsset(Value target, const Args& data) {
    // The rows and the display texts are told apart by type, so their order in the list does not
    // matter.
    for (const Value& item : data) {
        if (auto rows = item.Get<ListItemsPtr>()) mRows = *rows;
        if (auto map = item.As<DisplayInfoMap>()) mDisplayInfoMap = map;
    }
    FillDisplayInfo(mDisplayInfoMap);
    InAppPurchase* engine = nullptr;
    if (auto ref = target.Get<Ref<Component>>(); ref && *ref) engine = dynamic_cast<InAppPurchase*>(ref->Get());
    if (listViewManager && mRows) {
        // These extras travel to the tiles with each row. The loyalty display and the currency
        // come from the engine's session and are left out when the target is no engine; the store
        // itself and the display texts are added in either case.
        Args extras;
        if (engine) {
            extras.Add(Value(engine->UserInfo().LyltTrlsInfo));
            extras.Add(Value(engine->UserInfo().CurrencyInfo));
        }
        extras.Add(Value(Ref<Component>(this)));
        extras.Add(Value(mDisplayInfoMap));
        listViewManager->SetList(mRows, nullptr, 0, extras);
    }
    if (engine) Register(*engine);
    // The hold must be paired with ReleaseNavigator, which both DeInit and OnDestroyed call.
    if (ViewController::IsActive()) ViewController::pInstance()->HoldViewController(StatusHandler(this));
}

void PurchasePackageListHandler::ReleaseNavigator() {
    if (ViewController::IsActive() && ViewController::pInstance()->ReleaseViewController(StatusHandler(this)))
        LogDebug("store", "the store lets the navigator go");
}

void PurchasePackageListHandler::FillDisplayInfo(const std::shared_ptr<DisplayInfoMap>& map) {
    if (!map) {
        if (_Offer) _Offer->SetActive(false);
        return;
    }
    const std::string arg0 = map->Arg0.value_or(""), arg1 = map->Arg1.value_or("");
    if (_Offer || _Offer1dot5XSale) {
        // The banner needs both texts: with either one missing or empty, its head and tail are not
        // written.
        if (arg0.empty() || arg1.empty()) {
            if (_Offer) _Offer->SetActive(false);
        } else {
            // The upper-cased copy is just for the comparison, so "2x" turns on _Offer and "1.5x"
            // turns on _Offer1dot5XSale, while the label shows the text as sent. Another value
            // turns on neither but still fills head and tail.
            const std::string sale = ToUpper(arg0);
            if (_Offer && sale == "2X") _Offer->SetActive(true);
            if (_Offer1dot5XSale && sale == "1.5X") _Offer1dot5XSale->SetActive(true);
            SetText(_SaleHead, arg0);
            SetText(_SaleTail, arg1);
        }
    }
    // The description does not depend on the banner; it is written even when the sale texts are
    // empty.
    if (map->Arg2 && !map->Arg2->empty()) SetText(_lblDescription, *map->Arg2);
}

// Each outcome has one slot in the engine, and assigning it replaces the listener that was there.
// The three pending-transaction outcomes go to PaymentLogged, which does nothing, so they neither
// close the store nor change it.
void PurchasePackageListHandler::Register(InAppPurchase& engine) {
    using P = PurchasePackageListHandler;
    engine.paymentInit = Callback<int, std::string>::Bind(this, &P::PaymentInit);
    engine.paymentInitFailed = Callback<int, std::shared_ptr<AlertDialogInfo>>::Bind(this, &P::PaymentInitFailed);
    engine.paymentPendingTransactionInit = Callback<>::Bind(this, &P::PaymentLogged);
    engine.paymentPendingTransactionCompleted = Callback<>::Bind(this, &P::PaymentLogged);
    engine.paymentPendingTransactionFailed = Callback<>::Bind(this, &P::PaymentLogged);
    engine.paymentCompleted = Callback<int, std::string>::Bind(this, &P::PaymentCompleted);
    engine.paymentFailed = Callback<int, std::shared_ptr<AlertDialogInfo>>::Bind(this, &P::PaymentFailed);
    engine.paymentCancled = Callback<std::string>::Bind(this, &P::PaymentCancelled);
}

void PurchasePackageListHandler::OnClickedPackage(const std::string& id) {
    // An id with no package shows an error and hides the status dialog; the store stays open for
    // another choice.
    if (auto package = ProductManager::Instance().GetPackageByInstanceId(id)) {
        InAppPurchase::Instance().Buy(package);
        return;
    }
    LogWarning("store", "Package not found.");
    AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(Engine::Get().GetTexts().Get("ERROR_PACKAGE_NOT_FOUND")));
    StatusDialog::Hide();
}

void PurchasePackageListHandler::OnClickBuyChips() {
    // Buys the tile selected last. instanceId is empty until a tile has written it, and the button
    // then does nothing.
    if (!instanceId.empty()) OnClickedPackage(instanceId);
}

void PurchasePackageListHandler::OnClickClose() {
    if (mClosed) return;
    LogInfo("store", "Close Clicked");
    // Set before Cancel because the engine's answer ends in DeInit, which reads this flag to
    // decide on the bank offer.
    mUserCancelledTxn = true;
    // With no engine there is nobody to answer a cancel, so the store closes itself.
    if (!InAppPurchase::Exists()) return DeInit();
    InAppPurchase::Instance().Cancel(PaymentError::CancelByUser);
}

// The engine's outcomes.

void PurchasePackageListHandler::PaymentInit(int, std::string) { StatusDialog::Hide(); }

void PurchasePackageListHandler::PaymentInitFailed(int, std::shared_ptr<AlertDialogInfo> alert) {
    // With an alert the store stays open behind it; without one there is nothing to show and it
    // closes.
    if (alert)
        AlertDialog::CreateServerAlert(alert);
    else
        DeInit();
    StatusDialog::Hide();
}

void PurchasePackageListHandler::PaymentCompleted(int, std::string) { DeInit(); }

void PurchasePackageListHandler::PaymentFailed(int, std::shared_ptr<AlertDialogInfo> alert) {
    if (!alert) {
        DeInit();
        StatusDialog::Hide();
        return;
    }
    // Routes the alert's button back to this store, so that AlertDialogActionListener can decide
    // between closing and passing the command on. Until the player answers, the store stays open.
    alert->actionCB = AlertResponseDelegate::Bind(this, &PurchasePackageListHandler::AlertDialogActionListener);
    AlertDialog::Create(alert);
}

void PurchasePackageListHandler::PaymentCancelled(std::string) { DeInit(); }

void PurchasePackageListHandler::AlertDialogActionListener(const std::shared_ptr<AlertDialogInfo>& alert) {
    if (!alert) return StatusDialog::Hide();
    const std::string code = alert->message ? alert->message->Code : std::string();
    const std::string& command = alert->command;
    // A PURCHASE_FAIL code closes the store whatever the command is. With another code, the four
    // listed commands close it too, and the rest go to the shared network handler with the store
    // left open.
    if (code == AlertMessageCode::PURCHASE_FAIL || command == "LOGIN" || command == "CONTINUE" || command == "BACK" ||
        command == "BUYCHIPS") {
        DeInit();
    } else {
        ZentNetworkManager::AlertDialogActionListener(alert);
    }
    StatusDialog::Hide();
}

void PurchasePackageListHandler::DeInit() {
    // A close can be asked for by several outcomes and by ClosePopup; the flag makes the later
    // ones harmless, so the bank offer is not requested twice.
    if (mClosed) return;
    mClosed = true;
    ReleaseNavigator();
    // Offered after a close by the player, and just when the template enables it; a completed
    // purchase without such a close skips it. The navigator's hold is already released at this
    // point.
    if (mUserCancelledTxn && EnableBB) AppNeighbours::Call(AppNeighbours::Get().breakTheBank);
    Destroy(Owner());
}

void PurchasePackageListHandler::OnDestroyed() {
    // Here rather than in DeInit, which may run inside one of these very callbacks.
    if (InAppPurchase::Exists()) InAppPurchase::Instance().ClearCallbacks();
    ReleaseNavigator(); // a store that goes with its scene, unclosed, leaves no hold
}

} // namespace hv
