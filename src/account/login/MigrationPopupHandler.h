#pragma once
// The migration prompt: a server alert "1044" or "1045" shown as a pop-up. For "1045" the player enters (or
// confirms) an address that is attached to the guest account; for "1044" the button runs the opener's callback.
// Once the server has taken the address and mailed its code, the code view opens in the prompt's place.
#include "app/core/AssetParser.h"
#include "net/HTTPResponse.h"
#include <memory>

namespace hv {

class AlertDialogInfo;
class InputField;
class Label;

class MigrationPopupHandler final : public AssetParser {
public:
    static void Describe(Class<MigrationPopupHandler>& c);

    /// Opens the prompt for the alert under the current scene manager's object.
    static Ref<MigrationPopupHandler> Open(const std::shared_ptr<AlertDialogInfo>& alert);

    Ref<Label> Title, Message, ButtonSet1, ButtonSet2;
    Ref<InputField> InputField;
    Ref<Object> ButtonGroup, InputGroup;
    std::shared_ptr<AlertDialogInfo> alertInfo;

    void SetAsset(Value target, const Args& data) override;
    void Reset() override;
    void DeInit() override { DestroyNow(Owner()); }
    void OnclickButton();
    void AttachEmailResponseListener(const HTTPResponse& response);

private:
    std::string mAttaching; // the address of the attach request in flight
};

} // namespace hv
