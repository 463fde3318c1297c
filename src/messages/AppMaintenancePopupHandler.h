#pragma once
// The maintenance pop-up's view: the server's text (or the local maintenance notice) and one button that runs the
// alert's first command through the alert-command router, "LOGIN" when it has none, then closes the pop-up.
// The command is kept from one pop-up to the next, so an alert without actions runs the last command seen.
#include "app/core/AssetParser.h"
#include "messages/AppMaintenancePopup.h"
#include <string>

namespace hv {

class AppMaintenancePopupHandler : public AssetParser {
public:
    static void Describe(Class<AppMaintenancePopupHandler>& c);

    /// The command the button runs.
    static std::string command;

    void SetAsset(Value target, const Args& data) override;
    void ActionCallbackListener();
    void PopupTurnedOff() override { ActionCallbackListener(); }
    void Reset() override;
    void DeInit() override {}
    void OnCreated() override;

    Ref<AppMaintenancePopup> assetReference;

private:
    bool mDone = false;
};

} // namespace hv
