#pragma once
// The loyalty-card link prompt that a sign-in left for the lobby: its title, first line and two buttons, the first
// for linking now and the second for later. A button whose command is "LINK" opens the card sign-in page; either
// button, and closing, lets the lobby go on (LobbyReady), which it held back while the prompt showed.
#include "account/records/KXConnectInfo.h"
#include "app/core/AssetParser.h"

namespace hv {

class Button;
class Label;

class TrellisCardLinkPopup final : public AssetParser {
public:
    static constexpr const char* kTemplate = "account/KXMigrationLinkPopup";
    static void Describe(Class<TrellisCardLinkPopup>& c);

    /// Shows the stored prompt, once: true when it is on screen (it then sends the lobby's readiness when it
    /// closes). The stored prompt is forgotten either way.
    static bool isTrelliscardConfirmLinked();

    void SetAsset(Value target, const Args& data) override;
    void OnClickLinkUser() { Act(0); }
    void OnClickLinkLaterUser() { Act(1); }
    void PopupTurnedOff() override { Act(-1); }

    Ref<Label> lblTitle, lblMsg;
    Ref<Button> _LinkBtn, _LinkLaterBtn;

private:
    void Act(int action);
    std::shared_ptr<KXConnectInfo> connectInfo;
    bool mDone = false;
};

} // namespace hv
