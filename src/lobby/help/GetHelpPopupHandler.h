#pragma once
// The get-help pop-up of the e-mail sign-in: it shows the address the player typed and offers to change it. Closing
// it, or Change e-mail, leads to the e-mail view of the sign-in. Templates: "lobby/GetHelpPopup".
#include "app/core/AssetParser.h"

namespace hv {

class GetHelpPopupHandler final : public AssetParser {
public:
    static constexpr const char* kTemplate = "lobby/GetHelpPopup";
    static void Describe(Class<GetHelpPopupHandler>& c);

    Ref<Label> _LblEmail;

    /// The last text item becomes the address shown; other items are ignored.
    void SetAsset(Value target, const Args& data) override;
    void OnClickChangeEmail();
    void PopupTurnedOff() override { OnClickChangeEmail(); }
    /// Sends nothing: codes are sent again from the code view.
    void OnClickResendCode() {}
    void Reset() override;
};

} // namespace hv
