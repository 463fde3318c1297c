#pragma once
// The operator edition's settings pop-up: the same server menu, applied to fixed blocks and buttons of its template
// instead of rows. It fills itself once both the menu and the end of its opening animation are there; only a
// change the player makes is sent, and a refused one moves the switch back.
#include "account/session/LogoutHandler.h"
#include "app/core/AssetParser.h"
#include "net/HTTPResponse.h"
#include <vector>

namespace hv {

class AlertDialogInfo;
class Button;
class Label;
class Toggle;
class Tween;

class HVSlotGameSettingsHandler final : public AssetParser {
public:
    static constexpr const char* kVersion = "2.0.0.29";
    static void Describe(Class<HVSlotGameSettingsHandler>& c);

    Ref<Button> customerSupport;
    Ref<Label> _support_TextLabel;
    Ref<Toggle> _soundCheckBoxToggle, _musicCheckBoxToggle, _notificationON, _notificationOFF;
    // Played forwards when the switch turns on, backwards when it turns off.
    std::vector<Ref<Tween>> _soundTweenList, _notificationTweenList;
    Ref<Label> _appVersionText, _udidText, _GuestChipsValue;
    Ref<Object> _GuestUserContent, _NotAuthUserContent, _EmailUserContent, _FacebookUserContent, _LogoutContent,
        _IconFB;
    Ref<Button> Register_Btn, Login_Btn, AuthenticateNow_Btn, Logout_Btn, GetDeviceCode_Btn;
    std::string _LoginTypeTemplate = "account/LoginType";
    std::string _DeviceCodeTemplate = "account/DeviceCode";

    std::string settingMenuData;
    bool isAnimTurnedOn = false;
    bool isValuesFilled = false;

    void OnCreated() override;
    void SetAsset(Value target, const Args& data) override;
    void PopupTurnedOn() override;
    void PopupTurnedOff() override { Start(ClosePopUp()); }
    void Reset() override;
    void DeInit() override { DestroyNow(Owner()); }

    void FillSettingMenu(const std::string& text);
    void SetSoundField(bool on);
    void SetNotificationField(bool on);
    static void SetText(const Ref<Button>& button, const std::string& text, bool enabled);
    void OnChangeSound();
    void SoundListener(const HTTPResponse& response);
    void OnChangeNotification();
    void PushNotificationListener(const HTTPResponse& response);
    void OnCustomerSupport();
    void OnClickAuthenticateNow();
    void OnClickLogin();
    void OnCickLogout();
    /// The sign-out question's answer (it needs nothing of this screen, which may be gone by then).
    static void AlertDialogActionListener_AppQuit(const std::shared_ptr<AlertDialogInfo>& answer) {
        LogoutHandler::AlertDialogActionListener_AppQuit(answer);
    }
    void OnClickRegisterGuest();
    void GetDeviceCode();
    void GetDeviceListener(const HTTPResponse& response);

private:
    Task ClosePopUp();
    /// An echoed row with `id` sets the switch; anything else moves it back.
    bool EchoedValue(const HTTPResponse& response, const char* id, bool& value) const;
    bool mApplying = false; // switches set by the menu or by a listener send nothing
};

} // namespace hv
