#pragma once
// The notice that a new one-time code is on its way; its button (and closing) goes back to the code view.
#include "app/core/AssetParser.h"

namespace hv {

class Label;

class OTPSentThanksPopupHandler final : public AssetParser {
public:
    static constexpr const char* KEY_EMAIL = "EMAIL";
    static constexpr const char* KEY_MESSAGE = "MESSAGE";
    static void Describe(Class<OTPSentThanksPopupHandler>& c);

    Ref<Label> _LblMessage, _LblEmail;

    /// Data items that are (key, value) pairs of strings fill the labels by key.
    void SetAsset(Value target, const Args& data) override;
    void Reset() override;
    void PopupTurnedOff() override { OnClickThanks(); }
    void OnClickThanks();
};

} // namespace hv
