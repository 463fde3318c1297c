#include "account/settings/SlotGameSettings.h"
#include "account/settings/LoopingEffect.h"
#include "account/settings/MenuItemIds.h"
#include "account/settings/SlotGameSettingsItemHandler.h"
#include "app/config/Constants.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include "media/web/WebViewController.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "operator/card/TrellisCardHandler.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(SlotGameSettings);
HV_COMPONENT(SlotGameSettingsHandler);

namespace {

constexpr const char* kChannel = "account";
constexpr double kCloseDelaySeconds = 0.5;

} // namespace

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
    SettingsRequest::CreateSettingMenuLinksRequest(
        ServerCall::Busy(HTTPResponseDelegate::Function(&SlotGameSettings::SettingsMenuLinksListener)))
        ->SendReq();
}

void SlotGameSettings::SettingsMenuLinksListener(const HTTPResponse& response) {
    switch (response.responseStatus) {
    case ResponseStatus::Success: {
        Ref<Object> canvas = ZentSceneManager::LocalPopupCanvas();
        if (response.responseData.empty() || !canvas || Template().empty()) return;
        Ref<Object> popup = Engine::Get().GetAssets().Instantiate(Template(), canvas);
        if (auto parser = popup->GetInChildren<AssetParser>(true))
            parser->SetAsset(Value(), Args{Value(response.responseData)});
        return;
    }
    case ResponseStatus::Fail:
    case ResponseStatus::ServerError:
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
        return;
    default:
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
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
void SlotGameSettingsHandler::OnClickViewTrellisCard() { TrellisCardHandler::OnClickViewTrellisCard(); }

void SlotGameSettingsHandler::OnClickBack() { Start(ClosePopUp()); }

Task SlotGameSettingsHandler::ClosePopUp() {
    co_await Seconds(kCloseDelaySeconds);
    StopLoopingEffect();
    DestroyNow(Owner());
}

} // namespace hv
