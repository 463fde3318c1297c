#include "account/settings/SlotGameSettings.h"
#include "account/login/LoginViews.h"
#include "account/login/SocialLoginRequest.h"
#include "account/login/ZentLoginRequest.h"
#include "account/session/AuthService.h"
#include "account/settings/LoopingEffect.h"
#include "account/settings/MenuItemIds.h"
#include "app/config/Constants.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/GorvikUtils.h"
#include "app/core/NotYetAvailable.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "media/images/LazyLoader.h"
#include "media/web/WebViewController.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "ui/controls/SwipeToggleComponent.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(SlotGameSettings);
HV_COMPONENT(SlotGameSettingsHandler);
HV_COMPONENT(SlotGameSettingsItemHandler);

namespace {

constexpr const char* kChannel = "account";
constexpr int kSupportIdLength = 8;
constexpr double kCloseDelaySeconds = 0.5;
constexpr const char* kContinue = "CONTINUE";
constexpr const char* kCancel = "CANCEL";
constexpr const char* kSelfExclusionFeature = "SETTINGS_FEATURE_SELF_EXCLUSION";
constexpr const char* kLoyaltyCardFeature = "ROUTER_FEATURE_LOYALTY_CARD";

std::string Text(const char* key) { return Engine::Get().GetTexts().Get(key); }

Ref<Object> PopupCanvas() {
    auto manager = ZentSceneManager::LocalInstance();
    return manager ? manager->PopupCanvas() : nullptr;
}

void ShowAlertOf(const HTTPResponse& response) {
    if (response.alertinfo) AlertDialog::Create(response.alertinfo);
}

} // namespace

void FieldTraits<SettingsIconMap>::Parse(std::string_view t, SettingsIconMap& out, FieldContext& ctx) {
    auto parts = fields::Split(t, '|');
    if (parts.size() < 2) ctx.Fail("a settings icon row is 'id|icon[|pressedIcon]': '" + std::string(t) + "'");
    std::string_view id = fields::Trim(parts[0]);
    out.smenuId = SettingsItemFromName(id);
    if (out.smenuId == SettingsItemIds::none) ctx.Fail("unknown settings row id '" + std::string(id) + "'");
    FieldTraits<SpriteName>::Parse(fields::Trim(parts[1]), out.normalIcon, ctx);
    if (parts.size() > 2) FieldTraits<SpriteName>::Parse(fields::Trim(parts[2]), out.pressedIcon, ctx);
}

void FieldTraits<FontMaterial>::Parse(std::string_view t, FontMaterial& out, FieldContext& ctx) {
    auto parts = fields::Split(t, '|');
    if (parts.size() != 1 && parts.size() != 3)
        ctx.Fail("a font material is 'face' or 'face|outline colour|outline width': '" + std::string(t) + "'");
    out.face = fields::ParseColor(fields::Trim(parts[0]), ctx);
    if (parts.size() == 3) {
        out.outlineColor = fields::ParseColor(fields::Trim(parts[1]), ctx);
        out.outline = fields::ParseFloat(fields::Trim(parts[2]), ctx);
    }
}

void FontMaterial::ApplyTo(Label& label) const {
    if (!face) return;
    // A material without an outline takes off the one another material put on.
    if (outlineColor) label.outlineColor = *outlineColor;
    label.outline = outlineColor ? outline : 0;
    label.SetColor(*face);
}

// ---- the entry ----

std::string& SlotGameSettings::Template() {
    static std::string name;
    return name;
}

void SlotGameSettings::Init(const std::string&, const std::string&) {
    auto table = SlotPopupConfig::Current();
    if (!table || table->_Settings.empty()) {
        LogError(kChannel, "SlotPopupConfig || Settings Not available");
        return;
    }
    Template() = table->_Settings.name;
    StatusDialog::Show();
    SettingsRequest::CreateSettingMenuLinksRequest(
        HTTPResponseDelegate::Function(&SlotGameSettings::SettingsMenuLinksListener))
        ->SendReq();
}

void SlotGameSettings::SettingsMenuLinksListener(const HTTPResponse& response) {
    StatusDialog::Hide();
    switch (response.responseStatus) {
    case ResponseStatus::Success: {
        Ref<Object> canvas = PopupCanvas();
        if (response.responseData.empty() || !canvas || Template().empty()) return;
        Ref<Object> popup = Engine::Get().GetAssets().Instantiate(Template(), canvas);
        if (auto parser = popup->GetInChildren<AssetParser>(true))
            parser->SetAsset(Value(), Args{Value(response.responseData)});
        return;
    }
    case ResponseStatus::Fail:
    case ResponseStatus::ServerError:
        ShowAlertOf(response);
        return;
    default:
        ShowAlertOf(response);
        LogInfo(kChannel, "default : (settings answer of {} characters)", response.responseData.size());
    }
}

// ---- the pop-up ----

void SlotGameSettingsHandler::Describe(Class<SlotGameSettingsHandler>& c) {
    c.Field("_MenuTable", &SlotGameSettingsHandler::_MenuTable);
    c.Field("_PlainRow", &SlotGameSettingsHandler::_PlainRow);
    c.Field("_SwitchRow", &SlotGameSettingsHandler::_SwitchRow);
    c.Field("_SoundRow", &SlotGameSettingsHandler::_SoundRow);
    c.Field("_ActivateNowRow", &SlotGameSettingsHandler::_ActivateNowRow);
    c.Field("_LoginRow", &SlotGameSettingsHandler::_LoginRow);
    c.Field("_RegisterRow", &SlotGameSettingsHandler::_RegisterRow);
    c.Field("_HelplineRow", &SlotGameSettingsHandler::_HelplineRow);
    c.Field("_UUID", &SlotGameSettingsHandler::_UUID);
    c.Field("_UUIDMaxLength", &SlotGameSettingsHandler::_UUIDMaxLength);
    c.Field("_AppVersion", &SlotGameSettingsHandler::_AppVersion);
    c.Field("_UserInfoDesc", &SlotGameSettingsHandler::_UserInfoDesc);
    c.Field("_UserInfoID", &SlotGameSettingsHandler::_UserInfoID);
    c.Field("isShowUserMailId", &SlotGameSettingsHandler::isShowUserMailId);
    c.Field("fb_icon", &SlotGameSettingsHandler::fb_icon);
    c.Field("apple_icon", &SlotGameSettingsHandler::apple_icon);
    c.Field("faqGo", &SlotGameSettingsHandler::faqGo);
    c.Field("showlogoutForGuest", &SlotGameSettingsHandler::showlogoutForGuest);
    c.Field("isFromRemote", &SlotGameSettingsHandler::isFromRemote);
    c.Field("_playerTermsLink", &SlotGameSettingsHandler::_playerTermsLink);
    c.Field("_BoundRows", &SlotGameSettingsHandler::_BoundRows);
    c.Method("OnClickTOS", &SlotGameSettingsHandler::OnClickTOS);
    c.Method("OnClickPrivacyPolicy", &SlotGameSettingsHandler::OnClickPrivacyPolicy);
    c.Method("OnClickFAQ", &SlotGameSettingsHandler::OnClickFAQ);
    c.Method("OnClickClose", &SlotGameSettingsHandler::OnClickClose);
    c.Method("OnClickBack", &SlotGameSettingsHandler::OnClickBack);
    c.Method("OnClickViewTrellisCard", &SlotGameSettingsHandler::OnClickViewTrellisCard);
}

void SlotGameSettingsHandler::Reset() { throw std::logic_error("the settings pop-up cannot be reset"); }
void SlotGameSettingsHandler::DeInit() { throw std::logic_error("the settings pop-up closes, it is not ended"); }

void SlotGameSettingsHandler::SetAsset(Value, const Args& data) {
    for (size_t i = 0; i < data.Size(); ++i)
        if (const std::string* text = data[i].Get<std::string>()) FillSettingMenu(*text);
}

void SlotGameSettingsHandler::OnFirstFrame() {
    if (_UUID) mUuidKey = _UUID->Key();
    if (_AppVersion) mVersionKey = _AppVersion->Key();
    ShowVersion();
}

// A caption given by key is followed by its value; setting the whole line forgets the key, so the caption is read
// from the table each time the line is shown.
void SlotGameSettingsHandler::ShowVersion() {
    auto caption = [](const Ref<Label>& label, const std::string& key) {
        return key.empty() ? label->Text() : Engine::Get().GetTexts().Get(key);
    };
    if (!isShowUserMailId && _UUID) {
        int length = _UUIDMaxLength >= 1 && _UUIDMaxLength <= kMaxUuidLength ? _UUIDMaxLength : kMaxUuidLength;
        _UUID->SetText(caption(_UUID, mUuidKey) + GorvikUtils::Truncate(UserProperty::UDID_EXTERNAL(), length));
    }
    if (_AppVersion) _AppVersion->SetText(caption(_AppVersion, mVersionKey) + kVersion);
}

void SlotGameSettingsHandler::ApplyLanguage() {
    ShowVersion();
    SettingsRequest::CreateSettingMenuLinksRequest(
        HTTPResponseDelegate::Bind(this, &SlotGameSettingsHandler::MenuAgainListener))
        ->SendReq();
}

void SlotGameSettingsHandler::MenuAgainListener(const HTTPResponse& response) {
    if (response.responseStatus != ResponseStatus::Success || response.responseData.empty() || !_MenuTable) return;
    std::shared_ptr<MenuResponse> menu;
    try {
        menu = MenuResponse::Parse(response.responseData);
    } catch (const std::exception& failure) {
        LogWarning(kChannel, "JSON Parsing Failed : {}", failure.what());
        return;
    }
    if (!menu || !menu->Menu) return;
    // The rows are made again in the new wording; the old ones go first, so that the new take their places.
    while (_MenuTable->ChildCount() > 0)
        DestroyNow(_MenuTable->Child(_MenuTable->ChildCount() - 1));
    BuildRows(*menu);
}

void SlotGameSettingsHandler::FillUserEmail(const std::string& name) {
    if (isShowUserMailId && _UUID && !name.empty()) _UUID->SetText(name);
}

void SlotGameSettingsHandler::FillSettingMenu(const std::string& text) {
    if (!_MenuTable || _PlainRow.empty()) return;
    try {
        auto menu = MenuResponse::Parse(text);
        if (!menu || !menu->Menu || _MenuTable->ChildCount() > 0) return;
        BuildRows(*menu);
    } catch (const std::exception& failure) {
        // The menu text is the server's settings and carries no secret; the failure says which part broke.
        LogWarning(kChannel, "JSON Parsing Failed : {}\nDATA : {}", failure.what(), text);
    }
}

const std::string* SlotGameSettingsHandler::RowTemplate(const std::string& id, bool guestSeen) const {
    auto optional = [](const std::string& name) { return name.empty() ? nullptr : &name; };
    if (id == MenuItemIds::Support || id == MenuItemIds::Change_password) return &_PlainRow;
    if (id == MenuItemIds::Sound) return optional(_SoundRow);
    if (id == MenuItemIds::Notification) {
        if (_SwitchRow.empty()) throw std::runtime_error("no switch row template for \"pushnotif\"");
        return &_SwitchRow;
    }
    if (id == MenuItemIds::Authenticate_now_Btn) return optional(_ActivateNowRow);
    if (id == MenuItemIds::Login_Btn) return optional(_LoginRow);
    if (id == MenuItemIds::Register_Btn) return optional(_RegisterRow);
    if (id == MenuItemIds::Brokvale_Responsible_Gaming) return optional(_HelplineRow);
    if (id == MenuItemIds::Logout) return !guestSeen || showlogoutForGuest ? &_PlainRow : nullptr;
    if (id == MenuItemIds::TOS || id == MenuItemIds::FAQ || id == MenuItemIds::PRP)
        return isFromRemote ? &_PlainRow : nullptr;
    return nullptr;
}

void SlotGameSettingsHandler::FillBoundRow(const std::shared_ptr<MenuItemResponse>& item) {
    for (const Ref<SlotGameSettingsItemHandler>& bound : _BoundRows) {
        if (!bound || bound->rowId != item->ID.value_or("")) continue;
        bound->Owner()->SetActive(true);
        bound->SetAsset(Value(Ref<Component>(this)), Args{Value(item)});
    }
}

void SlotGameSettingsHandler::AddRow(const std::string& templateName, const Args& data) {
    Ref<Object> row = Engine::Get().GetAssets().Instantiate(templateName, _MenuTable);
    if (auto parser = row->GetInChildren<AssetParser>(true)) parser->SetAsset(Value(Ref<Component>(this)), data);
}

void SlotGameSettingsHandler::BuildRows(const MenuResponse& menu) {
    if (!menu.TosUrl.empty()) termsUrl = menu.TosUrl;
    if (!menu.PrivacyUrl.empty()) privacyUrl = menu.PrivacyUrl;
    if (!menu.FaqUrl.empty()) {
        faqUrl = menu.FaqUrl;
        if (faqGo) faqGo->SetActive(true);
    }
    bool guestSeen = false;
    static const std::vector<std::shared_ptr<MenuItemParentResponse>> kNoGroups;
    const auto& groups = menu.Menu;
    for (const auto& group : groups ? *groups : kNoGroups) {
        const std::string id = group->ID.value_or("");
        const std::string name = group->DisplayName.value_or("");
        if (id == MenuItemIds::Guest) guestSeen = true;
        if (id == MenuItemIds::Guest || id == MenuItemIds::NotAuth || id == MenuItemIds::Email ||
            id == MenuItemIds::Facebook || id == MenuItemIds::AppleID_Signin)
            FillUserEmail(name);
        if (id == MenuItemIds::Facebook && fb_icon) fb_icon->SetActive(true);
        if (id == MenuItemIds::AppleID_Signin && apple_icon) apple_icon->SetActive(true);
        const auto& items = group->Items;
        if (!items) continue;
        for (const auto& item : *items) {
            const std::string itemId = item->ID.value_or("");
            if (itemId.empty()) continue;
            const std::string* row = RowTemplate(itemId, guestSeen);
            if (!row) {
                FillBoundRow(item);
                continue;
            }
            Args data{Value(item)};
            if (itemId == MenuItemIds::Register_Btn) data.Add(Value(menu.GuestUserInfo));
            AddRow(*row, data);
        }
    }
    if (!isFromRemote)
        for (const std::string& entry : _playerTermsLink) {
            auto link = std::make_shared<PlayerTermsLink>();
            size_t colon = entry.find(':');
            link->Id = entry.substr(0, colon);
            link->Name = colon == std::string::npos ? link->Id : Text(entry.substr(colon + 1).c_str());
            if (link->Id == MenuItemIds::TOS || link->Id == MenuItemIds::FAQ || link->Id == MenuItemIds::PRP)
                AddRow(_PlainRow, Args{Value(link)});
        }
    if (menu.UserInfo && _UserInfoDesc && _UserInfoID) {
        _UserInfoDesc->SetText(menu.UserInfo->Desc.value_or(""));
        _UserInfoID->SetText(menu.UserInfo->ID.value_or(""));
        const std::string skin = menu.UserInfo->Skin.value_or("");
        if (skin == MenuItemIds::Facebook && fb_icon) fb_icon->SetActive(true);
        if (skin == MenuItemIds::AppleID_Signin && apple_icon) apple_icon->SetActive(true);
    }
}

void SlotGameSettingsHandler::OnClickTOS() {
    if (termsUrl.empty()) termsUrl = Constants::TERMS_OF_SERVICES();
    WebViewController::Init(Owner(), Text("TERMS_OF_USE_TITLE"), termsUrl, WebViewType::WebView, false, false);
}

void SlotGameSettingsHandler::OnClickPrivacyPolicy() {
    if (privacyUrl.empty()) privacyUrl = Constants::PRIVACY_POLICY();
    WebViewController::Init(Owner(), Text("PRIVACY_POLICY_TITLE"), privacyUrl, WebViewType::WebView, false, false);
}

void SlotGameSettingsHandler::OnClickFAQ() {
    if (faqUrl.empty()) return;
    if (auto& open = MessagesNeighbours::Get().openUrl) open(faqUrl);
}

void SlotGameSettingsHandler::OnClickClose() { DestroyNow(Owner()); }

// The loyalty card is the operator's screen.
void SlotGameSettingsHandler::OnClickViewTrellisCard() { NotYetAvailable(kLoyaltyCardFeature); }

void SlotGameSettingsHandler::OnClickBack() { Start(ClosePopUp()); }

Task SlotGameSettingsHandler::ClosePopUp() {
    co_await Seconds(kCloseDelaySeconds);
    StopLoopingEffect();
    DestroyNow(Owner());
}

// ---- a row ----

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

void SlotGameSettingsItemHandler::Reset() { throw std::logic_error("a settings row cannot be reset"); }
void SlotGameSettingsItemHandler::DeInit() { throw std::logic_error("a settings row goes with its pop-up"); }

void SlotGameSettingsItemHandler::OnDestroyed() {
    if (_Button) _Button->onClick.Clear();
}

void SlotGameSettingsItemHandler::SetAsset(Value target, const Args& data) {
    if (auto ref = target.Get<Ref<Component>>()) settingHandler = Ref<SlotGameSettingsHandler>::Cast(*ref);
    for (size_t i = 0; i < data.Size(); ++i) {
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
    if (!isFromRemote || !remoteIcon) {
        SettingsItemIds key = SettingsItemFromName(id);
        for (const SettingsIconMap& entry : _SettingsIconMap) {
            if (entry.smenuId != key || key == SettingsItemIds::none) continue;
            if (_SettingsMenuImage) {
                _SettingsMenuImage->SetSprite(entry.normalIcon.name);
                _SettingsMenuImage->SetNativeSize();
            }
            if (_Button && !entry.pressedIcon.Empty()) _Button->pressedSprite = entry.pressedIcon;
            return;
        }
        return; // a row without an entry keeps the template's picture
    }
    if (remoteIcon->empty() || !_SettingsMenuImage) return;
    _lazyLoader = _SettingsMenuImage->Owner()->Get<LazyLoader>();
    if (_lazyLoader) _lazyLoader->SetAsset(Value(Ref<Component>(this)), Args{Value(*remoteIcon)});
}

void SlotGameSettingsItemHandler::SetUp(const MenuItemResponse& item) {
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
        if (_GamblingHelpline) _GamblingHelpline->SetActive(true);
        std::string url = item.Value;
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
        SetUpLink(rowId, item.DisplayName.value_or(""));
    }
}

void SlotGameSettingsItemHandler::SetUpLink(const std::string& id, const std::string& caption) {
    rowId = id;
    SetText(_Title, caption);
    auto handler = settingHandler;
    auto method = id == MenuItemIds::TOS   ? &SlotGameSettingsHandler::OnClickTOS
                  : id == MenuItemIds::FAQ ? &SlotGameSettingsHandler::OnClickFAQ
                  : id == MenuItemIds::PRP ? &SlotGameSettingsHandler::OnClickPrivacyPolicy
                                           : nullptr;
    if (method && handler) OnClick(Callback<>::Bind(handler.Get(), method));
}

// ---- switches ----

void SlotGameSettingsItemHandler::ShowSwitch(bool on, bool withSwipe) {
    if (_Toggle) _Toggle->SetIsOnWithoutNotify(on);
    if (withSwipe && swipeToggle) swipeToggle->SetOn(on);
    if (!_StatusLabel) return;
    _StatusLabel->SetText(on ? _EnableValue : _DisableValue);
    (on ? _onMaterial : _offMaterial).ApplyTo(*_StatusLabel);
}

void SlotGameSettingsItemHandler::SetSoundField(bool on) {
    ShowSwitch(on, true);
    UserProperty::IsSoundEnable(on);
}

void SlotGameSettingsItemHandler::SetNotificationField(bool on) { ShowSwitch(on, true); }
void SlotGameSettingsItemHandler::SetEmailField(bool on) { ShowSwitch(on, false); }

void SlotGameSettingsItemHandler::SendSwitch(SettingsRequest::RequestParameterType type, bool on,
                                             void (SlotGameSettingsItemHandler::*listener)(const HTTPResponse&)) {
    mRequested = on;
    StatusDialog::Show();
    SettingsRequest::CreateSetUserSettingsRequest({type, on ? "True" : "False"},
                                                  HTTPResponseDelegate::Bind(this, listener))
        ->SendReq();
    // The sliding switch follows the tap at once; the e-mail notices' row has none to move.
    if (type != SettingsRequest::RequestParameterType::LEmail && swipeToggle) swipeToggle->SetOn(on);
}

// The echoed row sets the switch; a refusal, or an answer that echoes something else, moves it back to where it
// was before the player changed it.
void SlotGameSettingsItemHandler::ApplySwitchAnswer(const HTTPResponse& response, const char* id,
                                                    void (SlotGameSettingsItemHandler::*apply)(bool)) {
    StatusDialog::Hide();
    if (response.responseStatus == ResponseStatus::Success) {
        auto item = MenuItemResponse::Parse(response.responseData);
        if (item && item->ID == id) {
            (this->*apply)(item->Switch());
            return;
        }
    } else {
        ShowAlertOf(response);
    }
    (this->*apply)(!mRequested);
}

void SlotGameSettingsItemHandler::SetSound(bool on) {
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
    ApplySwitchAnswer(response, MenuItemIds::Notification, &SlotGameSettingsItemHandler::SetNotificationField);
}

void SlotGameSettingsItemHandler::OnClickEmail(bool on) {
    if (!_Toggle) return;
    SendSwitch(SettingsRequest::RequestParameterType::LEmail, on, &SlotGameSettingsItemHandler::LemailListner);
}

void SlotGameSettingsItemHandler::LemailListner(const HTTPResponse& response) {
    ApplySwitchAnswer(response, MenuItemIds::LEmail, &SlotGameSettingsItemHandler::SetEmailField);
}

// ---- account rows ----

void SlotGameSettingsItemHandler::OnClickCustomerSupport() {
    std::string id = GorvikUtils::Truncate(UserProperty::UDID_EXTERNAL(), kSupportIdLength);
    std::string subject = Text("CUSTOMER_SUPPORT_SUBJECT");
    if (subject.empty()) {
        subject = id;
    } else if (size_t marker = subject.find("#EU_ID#"); marker != std::string::npos) {
        subject.replace(marker, 7, id);
    }
    std::string address = csEmail.empty() ? loginviews::SupportMailbox() : csEmail;
    if (auto& open = MessagesNeighbours::Get().openUrl) open(GorvikUtils::FormEmailTemplate(address, subject, {}));
}

void SlotGameSettingsItemHandler::OnClickActivateNow() { ZentLoginRequest::ActivateUser(); }

void SlotGameSettingsItemHandler::LoginFromSettings() {
    StatusDialog::Show();
    AuthService::LogoutApp(false);
}

void SlotGameSettingsItemHandler::RegisterFromSettings() {
    Ref<Object> canvas = PopupCanvas();
    Ref<Object> chooser = canvas ? SlotPopupConfig::Open(&SlotPopupConfig::_LoginType, canvas) : nullptr;
    if (!chooser) return;
    if (auto parser = chooser->GetInChildren<AssetParser>(true))
        parser->SetAsset(Value(Ref<Component>(this)), Args{Value(gContent)});
}

void SlotGameSettingsItemHandler::ChangePassword() {
    if (Ref<Object> canvas = PopupCanvas()) SlotPopupConfig::Open(&SlotPopupConfig::_ChangePassword, canvas);
}

void SlotGameSettingsItemHandler::OnClickBrokvaleResponsibleGaming(const std::string& url) {
    if (url.empty()) return;
    if (auto& open = MessagesNeighbours::Get().openUrl) open(url);
}

void SlotGameSettingsItemHandler::OnClickLogOut() {
    std::vector<AlertDialogAction> actions{{AlertButton::CONTINUE(), kContinue}, {AlertButton::CANCEL(), kCancel}};
    auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
        Text("LOGOUT_THE_APP"), Text("COMMON_LABEL_LOGOUT"),
        AlertResponseDelegate::Bind(this, &SlotGameSettingsItemHandler::AlertDialogActionListener_AppQuit), actions);
    if (alert) AlertDialog::Create(alert);
}

void SlotGameSettingsItemHandler::AlertDialogActionListener_AppQuit(const std::shared_ptr<AlertDialogInfo>& alert) {
    if (!alert || alert->command != kContinue) return;
    StatusDialog::Show();
    AuthService::LogoutApp(false);
}

void SlotGameSettingsItemHandler::OnClickGuestConversion() { FacebookLoginRequest::ConvertUser(); }

// ---- responsible-gaming rows ----

void SlotGameSettingsItemHandler::OncloseRealMoneyAccount() {
    std::vector<AlertDialogAction> actions{{kContinue, kContinue}, {kCancel, kCancel}};
    auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
        Text("CLOSE_REALMONEY_ACCOUNT"), {},
        AlertResponseDelegate::Bind(this, &SlotGameSettingsItemHandler::CloseRealMoneyCallBack), actions);
    if (alert) AlertDialog::Create(alert);
}

void SlotGameSettingsItemHandler::CloseRealMoneyCallBack(const std::shared_ptr<AlertDialogInfo>& alert) {
    if (!alert || !alert->message || alert->command != kContinue) return;
    StatusDialog::Show();
    SettingsRequest::CreateCloseRealMoneyAccountRequest(
        HTTPResponseDelegate::Bind(this, &SlotGameSettingsItemHandler::CloseRealMoneyAccountListner))
        ->SendReq();
}

// A lost session or a redirection is the network layer's to tell; the other outcomes show the server's alert.
void SlotGameSettingsItemHandler::CloseRealMoneyAccountListner(const HTTPResponse& response) {
    StatusDialog::Hide();
    ResponseStatus status = response.responseStatus;
    if (status == ResponseStatus::Success || status == ResponseStatus::Fail || status == ResponseStatus::ServerError)
        ShowAlertOf(response);
}

// The self-exclusion screen is the operator's.
void SlotGameSettingsItemHandler::SelfExclusion() { NotYetAvailable(kSelfExclusionFeature); }

} // namespace hv
