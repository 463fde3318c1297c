#pragma once
// The chip store pop-up: the session's packages in a recycling grid of tiles, the sale banner of the session's
// display texts, and the close. A tapped tile buys its package through the purchase engine; the pop-up hears the
// engine's outcome and closes when the session ends (a purchase, a failure without an alert, a cancel). Closing
// it asks the engine to cancel; the cancel's answer closes it.
#include "app/core/AssetParser.h"
#include "app/nav/IViewControllerStatusHandler.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>

namespace hv {

class AlertDialogInfo;
class GridViewManager;
class InAppPurchase;
class Label;
struct DisplayInfoMap;

/// What a tile calls when it is tapped, with its instance id.
class IOnClickBuyChipPackage {
public:
    virtual ~IOnClickBuyChipPackage() = default;
    virtual void OnClickedPackage(const std::string& instanceId) = 0;
};

/// Holds the navigator while it is open (handler "PURCHASE_MANAGER"): no view change runs under the store.
class PurchasePackageListHandler final : public AssetParser,
                                         public IOnClickBuyChipPackage,
                                         public IViewControllerStatusHandler {
public:
    static constexpr const char* PURCHASE_MANAGER = "PURCHASE_MANAGER";
    static void Describe(Class<PurchasePackageListHandler>& c);

    // Set in the template.
    Ref<Label> _lblTitle, _lblDescription, _SaleHead, _SaleTail;
    Ref<Object> _Offer, _Offer1dot5XSale;
    Ref<GridViewManager> listViewManager;
    bool IsFirstPackage = false;
    bool EnableBB = false;

    /// The tile the player selected last (written by the tiles).
    std::string instanceId;

    void SetAsset(Value target, const Args& data) override;
    void OnClickedPackage(const std::string& instanceId) override;
    void OnClickBuyChips();
    void OnClickClose();
    void ClosePopup() { DeInit(); }
    void DeInit() override;
    void PopupTurnedOff() override { OnClickClose(); }
    void OnDestroyed() override;

    std::string HandlerId() const override { return PURCHASE_MANAGER; }
    void OnViewControllerStatusUpdated(ViewControllerStatus, const ViewID*) override {}

private:
    void ReleaseNavigator();

    void FillDisplayInfo(const std::shared_ptr<DisplayInfoMap>& map);
    void Register(InAppPurchase& engine);

    void PaymentInit(int statusCode, std::string result);
    void PaymentInitFailed(int statusCode, std::shared_ptr<AlertDialogInfo> alert);
    void PaymentLogged() {}
    void PaymentCompleted(int statusCode, std::string result);
    void PaymentFailed(int statusCode, std::shared_ptr<AlertDialogInfo> alert);
    void PaymentCancelled(std::string result);
    void AlertDialogActionListener(const std::shared_ptr<AlertDialogInfo>& alert);

    bool mUserCancelledTxn = false;
    bool mClosed = false;
    std::shared_ptr<DisplayInfoMap> mDisplayInfoMap;
    ListItemsPtr mRows;
};

} // namespace hv
