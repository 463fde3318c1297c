/*
 * Turns one menu item into a working row. SetAsset reads the arguments, and SetUp picks caption,
 * picture and click action from the item's id, while local links go straight to SetUpLink. A
 * switch change leaves through SendSwitch and comes back to a listener, which gives
 * ApplySwitchAnswer the id to expect and the setter to run; mRequested keeps the player's choice
 * between the two. The account and responsible-gaming rows mostly hand over to the session, pop-up
 * and request classes. The parsers at the top read the icon table and the label looks from
 * template text.
 */
#include "account/settings/SlotGameSettingsItemHandler.h"
#include "account/login/LoginViews.h"
#include "account/login/SocialLoginRequest.h"
#include "account/login/ZentLoginRequest.h"
#include "account/session/AuthService.h"
#include "account/session/LogoutHandler.h"
#include "account/settings/MenuItemIds.h"
#include "account/settings/SlotGameSettings.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "media/images/LazyLoader.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/ServerCall.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "operator/OperatorPopups.h"
#include "operator/responsible/SelfExclusionPopupHandler.h"
#include "ui/controls/SwipeToggleComponent.h"

namespace hv {

HV_COMPONENT(SlotGameSettingsItemHandler);

namespace {

constexpr const char* kChannel = "account";
// Limit for the external id that OnClickCustomerSupport puts into the mail's subject.
constexpr int kSupportIdLength = 8;
// Each word is both parts of its dialog action, and CloseRealMoneyCallBack compares the answer's
// command with kContinue, so the dialog and the check have to go on sharing these constants.
constexpr const char* kContinue = "CONTINUE";
constexpr const char* kCancel = "CANCEL";

} // namespace

void FieldTraits<SettingsIconMap>::Parse(std::string_view t, SettingsIconMap& out, FieldContext& ctx) {
    auto parts = fields::Split(t, '|');
    // parts[1] is read further down without another check, so this test has to stay ahead of it.
    if (parts.size() < 2) ctx.Fail("a settings icon row is 'id|icon[|pressedIcon]': '" + std::string(t) + "'");
    std::string_view id = fields::Trim(parts[0]);
    out.smenuId = SettingsItemFromName(id);
    // none stands for a name that was not recognised, and SetIcon skips it, so an entry stored
    // under it would never be shown.
    if (out.smenuId == SettingsItemIds::none) ctx.Fail("unknown settings row id '" + std::string(id) + "'");
    FieldTraits<SpriteName>::Parse(fields::Trim(parts[1]), out.normalIcon, ctx);
    // With only 'id|icon' pressedIcon is not written, and SetIcon then leaves the button's pressed
    // picture alone.
    if (parts.size() > 2) FieldTraits<SpriteName>::Parse(fields::Trim(parts[2]), out.pressedIcon, ctx);
}

void FieldTraits<FontMaterial>::Parse(std::string_view t, FontMaterial& out, FieldContext& ctx) {
    auto parts = fields::Split(t, '|');
    // Two parts are refused because an outline needs both its colour and its width: 'face' and
    // 'face|colour|width' pass, 'face|colour' does not.
    if (parts.size() != 1 && parts.size() != 3)
        ctx.Fail("a font material is 'face' or 'face|outline colour|outline width': '" + std::string(t) + "'");
    out.face = fields::ParseColor(fields::Trim(parts[0]), ctx);
    if (parts.size() == 3) {
        out.outlineColor = fields::ParseColor(fields::Trim(parts[1]), ctx);
        out.outline = fields::ParseFloat(fields::Trim(parts[2]), ctx);
    }
}

void FontMaterial::ApplyTo(Label& label) const {
    // Without a face nothing is touched, not even the outline. A row that gives only _onMaterial
    // therefore keeps that look when it is switched off.
    if (!face) return;
    // A material without an outline takes off the one another material put on.
    if (outlineColor) label.outlineColor = *outlineColor;
    label.outline = outlineColor ? outline : 0;
    label.SetColor(*face);
}

// OnClickEmail, OncloseRealMoneyAccount and SelfExclusion get no binding in SetUp; the template
// reaches them by the names registered here, so a changed string has to be changed in the
// templates too.
void SlotGameSettingsItemHandler::Describe(Class<SlotGameSettingsItemHandler>& c) {
    c.Field("_Title", &SlotGameSettingsItemHandler::_Title);
    c.Field("_Toggle", &SlotGameSettingsItemHandler::_Toggle);
    c.Field("_Button", &SlotGameSettingsItemHandler::_Button);
    c.Field("_StatusLabel", &SlotGameSettingsItemHandler::_StatusLabel);
    c.Field("_EnableValue", &SlotGameSettingsItemHandler::_EnableValue);
    c.Field("_DisableValue", &SlotGameSettingsItemHandler::_DisableValue);
    c.Field("_onMaterial", &SlotGameSettingsItemHandler::_onMaterial);
    c.Field("_offMaterial", &SlotGameSettingsItemHandler::_offMaterial);
    c.Field("swipeToggle", &SlotGameSettingsItemHandler::swipeToggle);
    c.Field("_GamblingHelpline", &SlotGameSettingsItemHandler::_GamblingHelpline);
    c.Field("_SettingsMenuImage", &SlotGameSettingsItemHandler::_SettingsMenuImage);
    c.Field("isFromRemote", &SlotGameSettingsItemHandler::isFromRemote);
    c.Field("_SettingsIconMap", &SlotGameSettingsItemHandler::_SettingsIconMap);
    c.Method("SetSound", &SlotGameSettingsItemHandler::SetSound);
    c.Method("SetPushNotification", &SlotGameSettingsItemHandler::SetPushNotification);
    c.Method("OnClickEmail", &SlotGameSettingsItemHandler::OnClickEmail);
    c.Method("OnClickLogOut", &SlotGameSettingsItemHandler::OnClickLogOut);
    c.Method("OnClickGuestConversion", &SlotGameSettingsItemHandler::OnClickGuestConversion);
    c.Method("OncloseRealMoneyAccount", &SlotGameSettingsItemHandler::OncloseRealMoneyAccount);
    c.Method("SelfExclusion", &SlotGameSettingsItemHandler::SelfExclusion);
    c.Field("rowId", &SlotGameSettingsItemHandler::rowId);
}

// Rows are filled, not recycled: OnClick and the switch listeners add to what is already bound, so
// filling a used row again would leave its earlier actions in place.
void SlotGameSettingsItemHandler::Reset() { throw std::logic_error("a settings row cannot be reset"); }
void SlotGameSettingsItemHandler::DeInit() { throw std::logic_error("a settings row goes with its pop-up"); }

void SlotGameSettingsItemHandler::OnDestroyed() {
    // The actions point at this row or its pop-up. Clear empties the button's whole list,
    // including anything bound to it elsewhere.
    if (_Button) _Button->onClick.Clear();
}

void SlotGameSettingsItemHandler::SetAsset(Value target, const Args& data) {
    // Has to come before the loop, since SetUpLink binds the policy and FAQ clicks to the pop-up
    // and leaves them without an action when it is not known.
    if (auto ref = target.Get<Ref<Component>>()) settingHandler = Ref<SlotGameSettingsHandler>::Cast(*ref);
    for (size_t i = 0; i < data.Size(); ++i) {
        // Kept for RegisterFromSettings, which reads it at the click, so it may come before or
        // after the item in the arguments.
        if (auto content = data[i].As<GuestUserContent>()) gContent = content;
        if (auto item = data[i].As<MenuItemResponse>()) SetUp(*item);
        if (auto link = data[i].As<PlayerTermsLink>()) {
            SetUpLink(link->Id, link->Name);
            SetIcon(link->Id, std::nullopt); // local link rows always take the local table's picture
        }
    }
}

void SlotGameSettingsItemHandler::OnClick(Callback<> action) {
    if (_Button) _Button->onClick.Add(std::move(action));
}

void SlotGameSettingsItemHandler::SetIcon(const std::string& id, const std::optional<std::string>& remoteIcon) {
    // A missing address means the local table even when isFromRemote is set. An empty address is
    // not the same: with isFromRemote set it skips the table and leaves the template's picture.
    if (!isFromRemote || !remoteIcon) {
        SettingsItemIds key = SettingsItemFromName(id);
        for (const SettingsIconMap& entry : _SettingsIconMap) {
            // An id that is not recognised becomes none, which is also the default of smenuId;
            // without the second test it would match an entry that was never given an id.
            if (entry.smenuId != key || key == SettingsItemIds::none) continue;
            if (_SettingsMenuImage) {
                _SettingsMenuImage->SetSprite(entry.normalIcon.name);
                _SettingsMenuImage->SetNativeSize();
            }
            if (_Button && !entry.pressedIcon.Empty()) _Button->pressedSprite = entry.pressedIcon;
            // The first entry for an id wins; later duplicates are not looked at.
            return;
        }
        return; // a row without an entry keeps the template's picture
    }
    if (remoteIcon->empty() || !_SettingsMenuImage) return;
    // The loader is looked up on the image's own object. If there is none, the address is dropped
    // and the template's picture stays.
    _lazyLoader = _SettingsMenuImage->Owner()->Get<LazyLoader>();
    if (_lazyLoader) _lazyLoader->SetAsset(Value(Ref<Component>(this)), Args{Value(*remoteIcon)});
}

void SlotGameSettingsItemHandler::SetUp(const MenuItemResponse& item) {
    // An item without an id gets an empty rowId, which goes on to the last branch below unless one
    // of the ids matches it.
    rowId = item.ID.value_or("");
    SetText(_Title, item.DisplayName.value_or(""));
    SetIcon(rowId, item.Icon);
    // Rows are found by their id (by a player's script too), never by their place in the list.
    Owner()->SetName("SettingsRow_" + rowId);
    if (_Toggle) _Toggle->Owner()->SetName("SettingsSwitch_" + rowId);
    if (_StatusLabel) _StatusLabel->Owner()->SetName("SettingsState_" + rowId);
    using Self = SlotGameSettingsItemHandler;
    if (rowId == MenuItemIds::Support) {
        csEmail = item.CsEmail.value_or("");
        OnClick(Callback<>::Bind(this, &Self::OnClickCustomerSupport));
    } else if (rowId == MenuItemIds::Sound) {
        // The server's state is shown before the listener is added, so filling the row is not
        // taken for a tap.
        SetSoundField(item.Switch());
        if (_Toggle) _Toggle->onValueChanged.Add(Callback<bool>::Bind(this, &Self::SetSound));
    } else if (rowId == MenuItemIds::Notification) {
        SetNotificationField(item.Switch());
        if (_Toggle) _Toggle->onValueChanged.Add(Callback<bool>::Bind(this, &Self::SetPushNotification));
    } else if (rowId == MenuItemIds::Authenticate_now_Btn) {
        OnClick(Callback<>::Bind(this, &Self::OnClickActivateNow));
    } else if (rowId == MenuItemIds::Login_Btn) {
        OnClick(Callback<>::Bind(this, &Self::LoginFromSettings));
    } else if (rowId == MenuItemIds::Register_Btn) {
        OnClick(Callback<>::Bind(this, &Self::RegisterFromSettings));
    } else if (rowId == MenuItemIds::Brokvale_Responsible_Gaming) {
        // This branch alone switches the helpline object on; for other ids it stays as the
        // template has it.
        if (_GamblingHelpline) _GamblingHelpline->SetActive(true);
        std::string url = item.Value;
        // A click carries no argument, so the address is copied into the action. The row travels
        // as a Ref that is checked at the click, instead of a bare pointer.
        OnClick(Callback<>::Function([self = Ref<Self>(this), url] {
            if (auto* row = self.Get()) row->OnClickBrokvaleResponsibleGaming(url);
        }));
    } else if (rowId == MenuItemIds::Change_password) {
        OnClick(Callback<>::Bind(this, &Self::ChangePassword));
    } else if (rowId == MenuItemIds::Logout) {
        OnClick(Callback<>::Bind(this, &Self::OnClickLogOut));
    } else if (rowId == MenuItemIds::LEmail) {
        SetEmailField(item.Switch()); // the template binds the switch's change to OnClickEmail
    } else if (rowId == MenuItemIds::Self_exclusion || rowId == MenuItemIds::Close_real_money_account) {
        // The template binds the row's control.
    } else {
        // Ids not handled above end here. SetUpLink has an action for three of them; the others
        // become rows with a caption and a picture but no click action from this code.
        SetUpLink(rowId, item.DisplayName.value_or(""));
    }
}

void SlotGameSettingsItemHandler::SetUpLink(const std::string& id, const std::string& caption) {
    // Repeats what SetUp has done for a server item, because SetAsset calls this directly for
    // local links, which do not pass through SetUp.
    rowId = id;
    SetText(_Title, caption);
    auto handler = settingHandler;
    auto method = id == MenuItemIds::TOS   ? &SlotGameSettingsHandler::OnClickTOS
                  : id == MenuItemIds::FAQ ? &SlotGameSettingsHandler::OnClickFAQ
                  : id == MenuItemIds::PRP ? &SlotGameSettingsHandler::OnClickPrivacyPolicy
                                           : nullptr;
    // The action belongs to the pop-up and not to the row, since the pop-up holds the addresses of
    // these pages.
    if (method && handler) OnClick(Callback<>::Bind(handler.Get(), method));
}

// ---- switches ----

void SlotGameSettingsItemHandler::ShowSwitch(bool on, bool withSwipe) {
    // Set without notifying because server answers arrive here too: a notifying change would call
    // SetSound or its like again and send the answer back as a new request.
    if (_Toggle) _Toggle->SetIsOnWithoutNotify(on);
    if (withSwipe && swipeToggle) swipeToggle->SetOn(on);
    if (!_StatusLabel) return;
    _StatusLabel->SetText(on ? _EnableValue : _DisableValue);
    (on ? _onMaterial : _offMaterial).ApplyTo(*_StatusLabel);
}

// Runs for the menu's state, for a confirmed change and for the move back after a refusal. The
// local sound property therefore changes at those moments and not at the tap, while the request is
// still open.
void SlotGameSettingsItemHandler::SetSoundField(bool on) {
    ShowSwitch(on, true);
    UserProperty::IsSoundEnable(on);
}

// Unlike sound, the notification and e-mail states are only displayed here; no local property is
// written.
void SlotGameSettingsItemHandler::SetNotificationField(bool on) { ShowSwitch(on, true); }
void SlotGameSettingsItemHandler::SetEmailField(bool on) { ShowSwitch(on, false); }

void SlotGameSettingsItemHandler::SendSwitch(SettingsRequest::RequestParameterType type, bool on,
                                             void (SlotGameSettingsItemHandler::*listener)(const HTTPResponse&)) {
    // Needed to undo the change: switching on stores true, and if the server refuses,
    // ApplySwitchAnswer applies !true and the row shows off again.
    mRequested = on;
    // The answer may come after the row is gone (the pop-up closed meanwhile): the busy dialog goes all the same.
    SettingsRequest::SendSwitchChange({type, on ? "True" : "False"}, Ref<Component>(this),
                                      [this, listener](const HTTPResponse& response) { (this->*listener)(response); });
    // The sliding switch follows the tap at once; the e-mail notices' row has none to move.
    if (type != SettingsRequest::RequestParameterType::LEmail && swipeToggle) swipeToggle->SetOn(on);
}

// The echoed row sets the switch; a refusal, or an answer that echoes something else, moves it back to where it
// was before the player changed it.
void SlotGameSettingsItemHandler::ApplySwitchAnswer(const HTTPResponse& response, const char* id,
                                                    void (SlotGameSettingsItemHandler::*apply)(bool)) {
    if (response.responseStatus == ResponseStatus::Success) {
        auto item = MenuItemResponse::Parse(response.responseData);
        // The state shown is the one echoed by the server, not the one asked for. A success that
        // cannot be parsed or names another row falls through to the move back, without an alert.
        if (item && item->ID == id) {
            (this->*apply)(item->Switch());
            return;
        }
    } else {
        // The alert depends on the server having sent one; the switch moves back either way.
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
    }
    (this->*apply)(!mRequested);
}

void SlotGameSettingsItemHandler::SetSound(bool on) {
    // Without the switch the change is not sent, as there would be nothing to show the answer on.
    if (!_Toggle) {
        LogWarning(kChannel, "/!\\ Reference Missing in sound setting:[SlotGameSettingsItemHandler] _Toggle");
        return;
    }
    SendSwitch(SettingsRequest::RequestParameterType::Sound, on, &SlotGameSettingsItemHandler::SoundListener);
}

void SlotGameSettingsItemHandler::SoundListener(const HTTPResponse& response) {
    ApplySwitchAnswer(response, MenuItemIds::Sound, &SlotGameSettingsItemHandler::SetSoundField);
}

void SlotGameSettingsItemHandler::SetPushNotification(bool on) {
    if (!_Toggle) {
        LogWarning(kChannel, "/!\\ Reference Missing in Notification setting:[SlotGameSettingsItemHandler] _Toggle");
        return;
    }
    SendSwitch(SettingsRequest::RequestParameterType::PushNotification, on,
               &SlotGameSettingsItemHandler::PushNotificationListener);
}

void SlotGameSettingsItemHandler::PushNotificationListener(const HTTPResponse& response) {
    // The request calls this type PushNotification, but the echoed row is recognised by the menu
    // id Notification; the two names have to be kept paired.
    ApplySwitchAnswer(response, MenuItemIds::Notification, &SlotGameSettingsItemHandler::SetNotificationField);
}

void SlotGameSettingsItemHandler::OnClickEmail(bool on) {
    // The template calls this directly; a row without a switch sends nothing and, unlike the two
    // above, logs nothing.
    if (!_Toggle) return;
    SendSwitch(SettingsRequest::RequestParameterType::LEmail, on, &SlotGameSettingsItemHandler::LemailListner);
}

void SlotGameSettingsItemHandler::LemailListner(const HTTPResponse& response) {
    ApplySwitchAnswer(response, MenuItemIds::LEmail, &SlotGameSettingsItemHandler::SetEmailField);
}

// ---- account rows ----

void SlotGameSettingsItemHandler::OnClickCustomerSupport() {
    std::string id = GorvikUtils::Truncate(UserProperty::UDID_EXTERNAL(), kSupportIdLength);
    // An empty text gives the short id alone as the subject. Otherwise the first marker is
    // replaced: with the id 1a2b3c4d, 'Help #EU_ID#' becomes 'Help 1a2b3c4d'. A text without the
    // marker is used unchanged, so the id is then not in the subject.
    std::string subject = Text("CUSTOMER_SUPPORT_SUBJECT");
    if (subject.empty()) {
        subject = id;
    } else if (size_t marker = subject.find("#EU_ID#"); marker != std::string::npos) {
        // 7 is the length of '#EU_ID#' and has to follow any change of the marker.
        subject.replace(marker, 7, id);
    }
    // The address sent with the menu item goes first; the general support mailbox stands in when
    // the item had none.
    std::string address = csEmail.empty() ? loginviews::SupportMailbox() : csEmail;
    // openUrl is a hook that may be unset, in which case the click does nothing.
    if (auto& open = MessagesNeighbours::Get().openUrl) open(GorvikUtils::FormEmailTemplate(address, subject, {}));
}

void SlotGameSettingsItemHandler::OnClickActivateNow() { ZentLoginRequest::ActivateUser(); }

void SlotGameSettingsItemHandler::LoginFromSettings() {
    // Signing in from the settings begins by ending the present session. The dialog goes up before
    // that call, and the sign-in itself is not started here.
    StatusDialog::Show();
    AuthService::LogoutApp(false);
}

void SlotGameSettingsItemHandler::RegisterFromSettings() {
    Ref<Object> canvas = ZentSceneManager::LocalPopupCanvas();
    Ref<Object> chooser = canvas ? SlotPopupConfig::Open(&SlotPopupConfig::_LoginType, canvas) : nullptr;
    // Reached without a chooser when there is no canvas to open it on or the opening gave nothing;
    // the click then has no effect.
    if (!chooser) return;
    // The chooser receives this row as its target and the guest content as it stands, which is
    // null if SetAsset was given none.
    if (auto parser = chooser->GetInChildren<AssetParser>(true))
        parser->SetAsset(Value(Ref<Component>(this)), Args{Value(gContent)});
}

void SlotGameSettingsItemHandler::ChangePassword() {
    if (Ref<Object> canvas = ZentSceneManager::LocalPopupCanvas())
        SlotPopupConfig::Open(&SlotPopupConfig::_ChangePassword, canvas);
}

void SlotGameSettingsItemHandler::OnClickBrokvaleResponsibleGaming(const std::string& url) {
    // The address is the item's Value, so an item that came without one gives a row whose click
    // does nothing.
    if (url.empty()) return;
    if (auto& open = MessagesNeighbours::Get().openUrl) open(url);
}

void SlotGameSettingsItemHandler::OnClickLogOut() {
    LogoutHandler::AskToSignOut(&SlotGameSettingsItemHandler::AlertDialogActionListener_AppQuit);
}

void SlotGameSettingsItemHandler::OnClickGuestConversion() { FacebookLoginRequest::ConvertUser(); }

// ---- responsible-gaming rows ----

void SlotGameSettingsItemHandler::OncloseRealMoneyAccount() {
    std::vector<AlertDialogAction> actions{{kContinue, kContinue}, {kCancel, kCancel}};
    // Only asks the question; the request is sent from CloseRealMoneyCallBack after the player has
    // chosen to continue.
    auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
        Text("CLOSE_REALMONEY_ACCOUNT"), {},
        AlertResponseDelegate::Bind(this, &SlotGameSettingsItemHandler::CloseRealMoneyCallBack), actions);
    if (alert) AlertDialog::Create(alert);
}

void SlotGameSettingsItemHandler::CloseRealMoneyCallBack(const std::shared_ptr<AlertDialogInfo>& alert) {
    // Cancelling, a missing answer and an answer without a message all end here, before anything
    // is sent.
    if (!alert || !alert->message || alert->command != kContinue) return;
    SettingsRequest::CreateCloseRealMoneyAccountRequest(
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &SlotGameSettingsItemHandler::CloseRealMoneyAccountListner)))
        ->SendReq();
}

// A lost session or a redirection is the network layer's to tell; the other outcomes show the server's alert.
void SlotGameSettingsItemHandler::CloseRealMoneyAccountListner(const HTTPResponse& response) {
    ResponseStatus status = response.responseStatus;
    if (status == ResponseStatus::Success || status == ResponseStatus::Fail || status == ResponseStatus::ServerError)
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
}

// The self-exclusion pop-up closes the settings too once the server has answered.
void SlotGameSettingsItemHandler::SelfExclusion() {
    // Passes the whole pop-up's object, not the row's. A row that was never given its pop-up
    // passes an empty reference.
    Ref<Object> settings = settingHandler ? Ref<Object>(settingHandler->Owner()) : Ref<Object>();
    operatorui::OpenPopup(SelfExclusionPopupHandler::kTemplate, Args{Value(settings)}, Value(Ref<Component>(this)));
}

} // namespace hv
