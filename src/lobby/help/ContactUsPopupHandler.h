#pragma once
// The contact-us pop-up of the account migration: the player's address in its field, and a way back to the view
// that opened it. Template: "lobby/ContactUsPopup".
#include "app/core/AssetParser.h"

namespace hv {

class InputField;
class ViewID;

class ContactUsPopupHandler final : public AssetParser {
public:
    static constexpr const char* kTemplate = "lobby/ContactUsPopup";
    static void Describe(Class<ContactUsPopupHandler>& c);

    const ViewID* callbackView = nullptr;
    Ref<InputField> _Email, _Message;

    /// A view (exactly a view, not a scene) becomes the way back; a non-empty text the address.
    void SetAsset(Value target, const Args& data) override;
    void OnClickClose();
    void PopupTurnedOff() override { OnClickClose(); }
    /// Sends nothing: the message goes by e-mail from the support address shown.
    void OnClickSend() {}
    void Reset() override;
};

} // namespace hv
