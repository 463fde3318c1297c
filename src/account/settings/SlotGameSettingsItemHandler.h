#pragma once
// A row of the settings pop-up. Rows take caption, control and action from the item's id: sound and push switches
// are stored on the server (a refused change moves the switch back), sign-out and sign-in go through the session
// service, a guest's register row opens the login-type chooser, the policy pages open in the web view.
#include "account/records/GuestUserContent.h"
#include "account/session/LogoutHandler.h"
#include "account/settings/MenuItemIds.h"
#include "account/settings/MenuResponse.h"
#include "account/settings/SettingsRequest.h"
#include "app/core/AssetParser.h"
#include "engine/widgets/WidgetFields.h"
#include "net/HTTPResponse.h"
#include <vector>

namespace hv {

class Button;
class Image;
class Label;
class LazyLoader;
class SwipeToggleComponent;
class Toggle;
class AlertDialogInfo;
class SlotGameSettingsHandler;

/// One row of a settings row's icon table, written "id|icon[|pressedIcon]": the pictures a row of that id shows.
struct SettingsIconMap {
    SettingsItemIds smenuId = SettingsItemIds::none;
    SpriteName normalIcon, pressedIcon;
};
template <> struct FieldTraits<SettingsIconMap> {
    static void Parse(std::string_view t, SettingsIconMap& out, FieldContext& ctx);
};

/// The look of a row's status label in one state, written "face[|outline colour|outline width]": a face colour
/// and, when given, an outline. A template that gives none leaves the label as it is.
struct FontMaterial {
    std::optional<Color> face, outlineColor;
    float outline = 0;
    bool IsSet() const { return face.has_value(); }
    void ApplyTo(Label& label) const;
};
template <> struct FieldTraits<FontMaterial> {
    static void Parse(std::string_view t, FontMaterial& out, FieldContext& ctx);
};

class SlotGameSettingsItemHandler final : public AssetParser {
public:
    static void Describe(Class<SlotGameSettingsItemHandler>& c);

    Ref<Label> _Title;
    Ref<Toggle> _Toggle;
    Ref<Button> _Button;
    Ref<Label> _StatusLabel;
    std::string _EnableValue = "ON", _DisableValue = "OFF";
    FontMaterial _onMaterial, _offMaterial;
    Ref<SwipeToggleComponent> swipeToggle; // the sliding switch the player sees; `_Toggle` takes the taps
    Ref<Object> _GamblingHelpline;
    Ref<Image> _SettingsMenuImage;
    bool isFromRemote = true;
    std::vector<SettingsIconMap> _SettingsIconMap;
    Ref<LazyLoader> _lazyLoader;

    Ref<SlotGameSettingsHandler> settingHandler;
    std::string csEmail;
    std::shared_ptr<GuestUserContent> gContent;
    std::string rowId; // set by the template on a bound row, else by the item

    void SetAsset(Value target, const Args& data) override;
    void Reset() override;
    void DeInit() override;
    void OnDestroyed() override;

    void OnClickCustomerSupport();
    void SetSound(bool on);
    void SoundListener(const HTTPResponse& response);
    void SetSoundField(bool on);
    void SetPushNotification(bool on);
    void PushNotificationListener(const HTTPResponse& response);
    void SetNotificationField(bool on);
    void OnClickEmail(bool on);
    void LemailListner(const HTTPResponse& response);
    void SetEmailField(bool on);
    void OnClickActivateNow();
    void LoginFromSettings();
    void RegisterFromSettings();
    void ChangePassword();
    void OnClickBrokvaleResponsibleGaming(const std::string& url);
    void OnClickLogOut();
    /// The sign-out question's answer (it needs nothing of this screen, which may be gone by then).
    static void AlertDialogActionListener_AppQuit(const std::shared_ptr<AlertDialogInfo>& answer) {
        LogoutHandler::AlertDialogActionListener_AppQuit(answer);
    }
    void OnClickGuestConversion();
    void OncloseRealMoneyAccount();
    void CloseRealMoneyCallBack(const std::shared_ptr<AlertDialogInfo>& alert);
    void CloseRealMoneyAccountListner(const HTTPResponse& response);
    void SelfExclusion();

private:
    void SetUp(const MenuItemResponse& item);
    void SetUpLink(const std::string& id, const std::string& caption);
    /// The row's picture: the local table's entry for the id, or the server's address when icons come from it.
    void SetIcon(const std::string& id, const std::optional<std::string>& remoteIcon);
    void OnClick(Callback<> action);
    /// Shows a state on the switch and the status label; the swipe switch only on the rows that drive it.
    void ShowSwitch(bool on, bool withSwipe);
    /// Sends one switch; the answer's echo of `id` sets it, anything else moves it back.
    void SendSwitch(SettingsRequest::RequestParameterType type, bool on,
                    void (SlotGameSettingsItemHandler::*listener)(const HTTPResponse&));
    void ApplySwitchAnswer(const HTTPResponse& response, const char* id,
                           void (SlotGameSettingsItemHandler::*apply)(bool));

    std::string mLinkId;
    bool mRequested = false; // the last state the player gave, until the answer
};

} // namespace hv
