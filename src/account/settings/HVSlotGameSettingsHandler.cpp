/*
 * Applies a menu, received as JSON text, to the switches, labels and buttons of one pop-up, and
 * sends the player's changes back. SetAsset brings the text and PopupTurnedOn reports that the
 * opening is over; whichever comes second starts FillSettingMenu. A changed switch is sent through
 * SettingsRequest, and its listener then sets the switch to the echoed value or turns it back. Two
 * flags keep the program's own changes from being sent: isValuesFilled until the first fill is
 * done, and mApplying during each fill.
 */
#include "account/settings/HVSlotGameSettingsHandler.h"
#include "account/login/LoginViews.h"
#include "account/login/ZentLoginRequest.h"
#include "account/session/AuthService.h"
#include "account/session/LogoutHandler.h"
#include "account/settings/LoopingEffect.h"
#include "account/settings/MenuItemIds.h"
#include "account/settings/MenuResponse.h"
#include "account/settings/SettingsRequest.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Tween.h"
#include "lobby/header/AbstractGameHeaderHandler.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/ServerCall.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(HVSlotGameSettingsHandler);

namespace {
constexpr const char* kChannel = "account";
constexpr double kCloseDelaySeconds = 0.5;

// This helper and the two after it skip empty references, so a template may leave out a block, a
// switch or a tween without the callers having to check.
void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void EnableToggle(const Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->SetInteractable(on);
}

void PlayAll(const std::vector<Ref<Tween>>& tweens, bool forward) {
    for (const Ref<Tween>& tween : tweens)
        if (tween) tween->Play(forward);
}

// Null when there is no scene manager; the callers then open nothing.
Ref<Object> SceneRoot() {
    auto manager = ZentSceneManager::LocalInstance();
    return manager ? manager->Owner() : nullptr;
}
} // namespace

// Names are registered exactly as the members are spelled, OnCickLogout included. The menu text
// and the state flags are left out, being set only at run time.
void HVSlotGameSettingsHandler::Describe(Class<HVSlotGameSettingsHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("customerSupport", &HVSlotGameSettingsHandler::customerSupport);
    c.Field("_support_TextLabel", &HVSlotGameSettingsHandler::_support_TextLabel);
    c.Field("_soundCheckBoxToggle", &HVSlotGameSettingsHandler::_soundCheckBoxToggle);
    c.Field("_musicCheckBoxToggle", &HVSlotGameSettingsHandler::_musicCheckBoxToggle);
    c.Field("_notificationON", &HVSlotGameSettingsHandler::_notificationON);
    c.Field("_notificationOFF", &HVSlotGameSettingsHandler::_notificationOFF);
    c.Field("_soundTweenList", &HVSlotGameSettingsHandler::_soundTweenList);
    c.Field("_notificationTweenList", &HVSlotGameSettingsHandler::_notificationTweenList);
    c.Field("_appVersionText", &HVSlotGameSettingsHandler::_appVersionText);
    c.Field("_udidText", &HVSlotGameSettingsHandler::_udidText);
    c.Field("_GuestChipsValue", &HVSlotGameSettingsHandler::_GuestChipsValue);
    c.Field("_GuestUserContent", &HVSlotGameSettingsHandler::_GuestUserContent);
    c.Field("_NotAuthUserContent", &HVSlotGameSettingsHandler::_NotAuthUserContent);
    c.Field("_EmailUserContent", &HVSlotGameSettingsHandler::_EmailUserContent);
    c.Field("_FacebookUserContent", &HVSlotGameSettingsHandler::_FacebookUserContent);
    c.Field("_LogoutContent", &HVSlotGameSettingsHandler::_LogoutContent);
    c.Field("_IconFB", &HVSlotGameSettingsHandler::_IconFB);
    c.Field("Register_Btn", &HVSlotGameSettingsHandler::Register_Btn);
    c.Field("Login_Btn", &HVSlotGameSettingsHandler::Login_Btn);
    c.Field("AuthenticateNow_Btn", &HVSlotGameSettingsHandler::AuthenticateNow_Btn);
    c.Field("Logout_Btn", &HVSlotGameSettingsHandler::Logout_Btn);
    c.Field("GetDeviceCode_Btn", &HVSlotGameSettingsHandler::GetDeviceCode_Btn);
    c.Field("_LoginTypeTemplate", &HVSlotGameSettingsHandler::_LoginTypeTemplate);
    c.Field("_DeviceCodeTemplate", &HVSlotGameSettingsHandler::_DeviceCodeTemplate);
    c.Method("PopupTurnedOn", &HVSlotGameSettingsHandler::PopupTurnedOn);
    c.Method("PopupTurnedOff", &HVSlotGameSettingsHandler::PopupTurnedOff);
    c.Method("OnChangeSound", &HVSlotGameSettingsHandler::OnChangeSound);
    c.Method("OnChangeNotification", &HVSlotGameSettingsHandler::OnChangeNotification);
    c.Method("OnCustomerSupport", &HVSlotGameSettingsHandler::OnCustomerSupport);
    c.Method("OnClickAuthenticateNow", &HVSlotGameSettingsHandler::OnClickAuthenticateNow);
    c.Method("OnClickLogin", &HVSlotGameSettingsHandler::OnClickLogin);
    c.Method("OnCickLogout", &HVSlotGameSettingsHandler::OnCickLogout);
    c.Method("OnClickRegisterGuest", &HVSlotGameSettingsHandler::OnClickRegisterGuest);
    c.Method("GetDeviceCode", &HVSlotGameSettingsHandler::GetDeviceCode);
}

// A pop-up serves for one opening: ClosePopUp destroys its object, so there is no state to return
// to.
void HVSlotGameSettingsHandler::Reset() { throw std::logic_error("the settings pop-up cannot be reset"); }

void HVSlotGameSettingsHandler::OnCreated() {
    // FillSettingMenu shows blocks but doesn't hide any, so they all have to start hidden here or
    // the wrong account kind would stay visible.
    for (const Ref<Object>* block :
         {&_GuestUserContent, &_NotAuthUserContent, &_EmailUserContent, &_FacebookUserContent, &_LogoutContent})
        Show(*block, false);
    // Stays locked unless the menu brings a Bgsound item that is both enabled and switched on.
    EnableToggle(_musicCheckBoxToggle, false);
    if (_appVersionText) _appVersionText->SetText(_appVersionText->Text() + kVersion);
    SetSoundField(false);
}

// Arguments that aren't text are skipped, and the last text wins. Before the opening is over the
// text is just stored for PopupTurnedOn; afterwards each call fills the pop-up again, with the
// earlier text if this call brought none.
void HVSlotGameSettingsHandler::SetAsset(Value, const Args& data) {
    for (size_t i = 0; i < data.Size(); ++i)
        if (const std::string* text = data[i].Get<std::string>()) settingMenuData = *text;
    if (!isAnimTurnedOn || settingMenuData.empty()) return;
    FillSettingMenu(settingMenuData);
    isValuesFilled = true;
}

void HVSlotGameSettingsHandler::PopupTurnedOn() {
    isAnimTurnedOn = true;
    if (settingMenuData.empty()) return;
    FillSettingMenu(settingMenuData);
    // Set after the fill, because the change handlers send nothing until this is true.
    isValuesFilled = true;
}

// Sets a button's caption and whether it can be pressed. This overload hides the inherited
// SetText, which is why the label texts in FillSettingMenu are written with AssetParser:: in
// front.
void HVSlotGameSettingsHandler::SetText(const Ref<Button>& button, const std::string& text, bool enabled) {
    if (!button) return;
    if (auto label = button->Owner()->GetInChildren<Label>(true)) label->SetText(text);
    button->SetInteractable(enabled);
}

void HVSlotGameSettingsHandler::FillSettingMenu(const std::string& text) {
    // While this is set, the change handlers return without sending. Exceptions from the parse or
    // the fill are caught below, so the line after the catch block is reached and the player's
    // changes count again.
    mApplying = true;
    try {
        auto menu = MenuResponse::Parse(text);
        const auto* groups = menu ? &menu->Menu : nullptr;
        if (groups && *groups)
            for (const auto& group : **groups) {
                const std::string id = group->ID.value_or("");
                // An ID that matches none of the four gives an empty block. The group isn't
                // skipped for that: its items are still applied, so buttons and switches may come
                // in a group of any kind.
                Ref<Object> block = id == MenuItemIds::Guest      ? _GuestUserContent
                                    : id == MenuItemIds::NotAuth  ? _NotAuthUserContent
                                    : id == MenuItemIds::Email    ? _EmailUserContent
                                    : id == MenuItemIds::Facebook ? _FacebookUserContent
                                                                  : Ref<Object>();
                if (block) Show(block, true);
                // Each of the four account kinds names the player, whether or not this pop-up has its block.
                const bool accountKind = id == MenuItemIds::Guest || id == MenuItemIds::NotAuth ||
                                         id == MenuItemIds::Email || id == MenuItemIds::Facebook;
                if (accountKind) AssetParser::SetText(_udidText, group->DisplayName.value_or(""));
                // The amount is the one the game header shows at this moment; it isn't part of the
                // menu.
                if (id == MenuItemIds::Guest && _GuestUserContent)
                    AssetParser::SetText(_GuestChipsValue,
                                         GorvikUtils::ConvertWesternFormat(AbstractGameHeaderHandler::ShownChips()));
                if (id == MenuItemIds::Facebook) Show(_IconFB, true);
                const auto& items = group->Items;
                if (!items) continue;
                for (const auto& item : *items) {
                    const std::string itemId = item->ID.value_or("");
                    // Only the exact word counts: a missing status, or "Enabled" with a capital,
                    // makes the item disabled.
                    bool enabled = item->Status.value_or("") == "enabled";
                    const std::string name = item->DisplayName.value_or("");
                    if (itemId == MenuItemIds::Support) AssetParser::SetText(_support_TextLabel, name);
                    if (itemId == MenuItemIds::Sound) {
                        // The position is set whatever the status, so a disabled item still shows
                        // its value and is merely locked. An enabled one doesn't unlock a switch
                        // that was locked before.
                        SetSoundField(item->Switch());
                        if (!enabled) EnableToggle(_soundCheckBoxToggle, false);
                    }
                    if (itemId == MenuItemIds::Bgsound) EnableToggle(_musicCheckBoxToggle, enabled && item->Switch());
                    if (itemId == MenuItemIds::Notification) {
                        SetNotificationField(item->Switch());
                        if (!enabled) {
                            // The two toggles stand for one setting, so they are locked together.
                            EnableToggle(_notificationON, false);
                            EnableToggle(_notificationOFF, false);
                        }
                    }
                    if (itemId == MenuItemIds::Register_Btn) SetText(Register_Btn, name, enabled);
                    if (itemId == MenuItemIds::Authenticate_now_Btn) SetText(AuthenticateNow_Btn, name, enabled);
                    if (itemId == MenuItemIds::Device_code_Btn) SetText(GetDeviceCode_Btn, name, enabled);
                    if (itemId == MenuItemIds::Login_Btn) SetText(Login_Btn, name, enabled);
                    if (itemId == MenuItemIds::Logout_Btn) {
                        SetText(Logout_Btn, name, enabled);
                        // The sign-out block depends on this item and not on the kind of account,
                        // so it appears beside whichever account block is shown.
                        Show(_LogoutContent, true);
                    }
                }
            }
    } catch (const std::exception& failure) {
        // Whatever was applied before the failure stays in place; the rest of the pop-up keeps its
        // earlier state.
        LogWarning(kChannel, "JSON Parsing Failed : {}\nDATA : {}", failure.what(), text);
    }
    mApplying = false;
}

// Sets the switch without notifying, so that it doesn't come back through OnChangeSound as a
// change by the player. The tweens run forwards for on and backwards for off.
void HVSlotGameSettingsHandler::SetSoundField(bool on) {
    if (_soundCheckBoxToggle) _soundCheckBoxToggle->SetIsOnWithoutNotify(on);
    PlayAll(_soundTweenList, on);
}

// The toggles mirror each other: on checks _notificationON and unchecks _notificationOFF, off does
// the reverse.
void HVSlotGameSettingsHandler::SetNotificationField(bool on) {
    if (_notificationON) _notificationON->SetIsOnWithoutNotify(on);
    if (_notificationOFF) _notificationOFF->SetIsOnWithoutNotify(!on);
    PlayAll(_notificationTweenList, on);
}

void HVSlotGameSettingsHandler::OnChangeSound() {
    // A change is sent only after the menu has been applied and outside a fill. By now the toggle
    // has its new position, so IsOn() is the value being asked for.
    if (!isValuesFilled || mApplying || !_soundCheckBoxToggle) return;
    // The answer may come after the pop-up has closed: the busy dialog goes all the same.
    SettingsRequest::SendSwitchChange(
        {SettingsRequest::RequestParameterType::Sound, _soundCheckBoxToggle->IsOn() ? "True" : "False"},
        Ref<Component>(this), [this](const HTTPResponse& response) { SoundListener(response); });
}

// Returns true with the server's value only for a successful answer that names the expected row.
// Otherwise `value` is left as it was and the caller has to choose one. A failed answer shows its
// alert, if it has one; a successful answer with another row or an unreadable one is passed over
// without a message.
bool HVSlotGameSettingsHandler::EchoedValue(const HTTPResponse& response, const char* id, bool& value) const {
    if (response.responseStatus != ResponseStatus::Success) {
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
        return false;
    }
    auto item = MenuItemResponse::Parse(response.responseData);
    if (!item || item->ID != id) return false;
    value = item->Switch();
    return true;
}

void HVSlotGameSettingsHandler::SoundListener(const HTTPResponse& response) {
    bool on = false;
    // Without an echo the player's move is undone. A switch moved from off to on now reads on, so
    // the result is !true, which is off.
    if (!EchoedValue(response, MenuItemIds::Sound, on)) on = !(_soundCheckBoxToggle && _soundCheckBoxToggle->IsOn());
    // Stored after a refusal as well, so that the stored property and the switch agree.
    UserProperty::IsSoundEnable(on);
    SetSoundField(on);
}

void HVSlotGameSettingsHandler::OnChangeNotification() {
    // Only _notificationON is read. It stands for the whole pair, so _notificationOFF needs no
    // request of its own.
    if (!isValuesFilled || mApplying || !_notificationON) return;
    SettingsRequest::SendSwitchChange(
        {SettingsRequest::RequestParameterType::PushNotification, _notificationON->IsOn() ? "True" : "False"},
        Ref<Component>(this), [this](const HTTPResponse& response) { PushNotificationListener(response); });
}

void HVSlotGameSettingsHandler::PushNotificationListener(const HTTPResponse& response) {
    bool on = false;
    // Turned back in the same way as the sound switch, but the result goes to the toggles alone
    // and isn't stored in UserProperty.
    if (!EchoedValue(response, MenuItemIds::Notification, on)) on = !(_notificationON && _notificationON->IsOn());
    SetNotificationField(on);
}

void HVSlotGameSettingsHandler::OnCustomerSupport() {
    // Without a handler for opening addresses the button does nothing.
    if (auto& open = MessagesNeighbours::Get().openUrl)
        open(GorvikUtils::FormEmailTemplate(loginviews::SupportMailbox(), {}, {}));
}

void HVSlotGameSettingsHandler::OnClickAuthenticateNow() { ZentLoginRequest::ActivateUser(); }

void HVSlotGameSettingsHandler::OnClickLogin() {
    // The busy dialog goes up first, so it is already showing when LogoutApp starts.
    StatusDialog::Show();
    AuthService::LogoutApp(false);
}

void HVSlotGameSettingsHandler::OnCickLogout() {
    LogoutHandler::AskToSignOut(&HVSlotGameSettingsHandler::AlertDialogActionListener_AppQuit);
}

void HVSlotGameSettingsHandler::OnClickRegisterGuest() {
    // The new pop-up is placed under the scene manager's object and not under this one, which
    // ClosePopUp destroys.
    if (Ref<Object> root = SceneRoot(); root && !_LoginTypeTemplate.empty())
        Engine::Get().GetAssets().Instantiate(_LoginTypeTemplate, root);
}

void HVSlotGameSettingsHandler::GetDeviceCode() {
    SettingsRequest::GetDeviceCode(
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &HVSlotGameSettingsHandler::GetDeviceListener)))
        ->SendReq();
}

void HVSlotGameSettingsHandler::GetDeviceListener(const HTTPResponse& response) {
    const auto& alert = response.alertinfo;
    if (!alert) return;
    // Success comes as an alert too, told apart by its code. Any other alert is shown to the
    // player as it is, and an answer without an alert changes nothing.
    if (!alert->message || alert->message->Code != AlertMessageCode::GET_DEVICE_OTP_SUCCESS) {
        AlertDialog::Create(alert);
        return;
    }
    Ref<Object> root = SceneRoot();
    if (!root || _DeviceCodeTemplate.empty()) return;
    Ref<Object> popup = Engine::Get().GetAssets().Instantiate(_DeviceCodeTemplate, root);
    // The code travels through the same SetAsset call that fills this pop-up: this component is
    // the target and the one-time code the only argument.
    if (auto parser = popup->GetInChildren<AssetParser>(true))
        parser->SetAsset(Value(Ref<Component>(this)), Args{Value(alert->message->OTP)});
}

// Started by PopupTurnedOff, so the object stays for another half second after that call.
// Destroying the owner comes last because this component goes with it, and nothing may follow that
// uses a member.
Task HVSlotGameSettingsHandler::ClosePopUp() {
    co_await Seconds(kCloseDelaySeconds);
    StopLoopingEffect();
    DestroyNow(Owner());
}

} // namespace hv
