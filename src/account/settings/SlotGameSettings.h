#pragma once
// The settings pop-up: its entry asks the server for the menu and opens the template; the pop-up builds one row
// for each item it knows, from row templates, and shows the account line and the version. Rows take caption,
// control and action from the item's id: sound and push switches are stored on the server (a refused change moves
// the switch back), sign-out and sign-in go through the session service, a guest's register row opens the
// login-type chooser, the policy pages open in the web view.
#include "account/records/GuestUserContent.h"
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

/// One row of a settings row's icon table, written "id|icon[|pressedIcon]": the pictures a row of that id shows.
struct SettingsIconMap {
    SettingsItemIds smenuId = SettingsItemIds::none;
    SpriteName normalIcon, pressedIcon;
};
template <> struct FieldTraits<SettingsIconMap> {
    static void Parse(std::string_view t, SettingsIconMap& out, FieldContext& ctx);
};

/// The entry: opens the settings pop-up of the edition's pop-up table once the server's menu has arrived.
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

class SlotGameSettings final : public Component {
public:
    static void Describe(Class<SlotGameSettings>& c) { c.Method("OnClickOpen", &SlotGameSettings::OnClickOpen); }
    /// For a button of a template (the lobby header's profile button).
    void OnClickOpen() { Init(); }
    /// Both texts are ignored: the menu always comes from the server.
    static void Init(const std::string& data = {}, const std::string& version = {});
    static void SettingsMenuLinksListener(const HTTPResponse& response);

private:
    static std::string& Template(); // the template of the last opening
};

class SlotGameSettingsItemHandler;

class SlotGameSettingsHandler final : public AssetParser {
public:
    static constexpr const char* kVersion = "2.0.0.29";
    static constexpr int kMaxUuidLength = 32;
    static void Describe(Class<SlotGameSettingsHandler>& c);

    Ref<Object> _MenuTable;
    std::string _PlainRow, _SwitchRow, _SoundRow, _ActivateNowRow, _LoginRow, _RegisterRow, _HelplineRow;
    Ref<Label> _UUID, _AppVersion, _UserInfoDesc, _UserInfoID;
    int _UUIDMaxLength = kMaxUuidLength;
    bool isShowUserMailId = false;
    Ref<Object> fb_icon, apple_icon, faqGo;
    bool showlogoutForGuest = false;
    bool isFromRemote = true;
    std::vector<std::string> _playerTermsLink; // "id:caption key" pairs of local link rows
    // Rows the template lays out and binds itself (e-mail notices, self exclusion, closing the account): hidden
    // until the menu lists their id, then filled with that item.
    std::vector<Ref<SlotGameSettingsItemHandler>> _BoundRows;

    std::string termsUrl, privacyUrl, faqUrl;

    void OnFirstFrame() override;
    void SetAsset(Value target, const Args& data) override;
    void Reset() override;
    void DeInit() override;
    void PopupTurnedOff() override { OnClickClose(); }

    void FillSettingMenu(const std::string& text);
    void FillUserEmail(const std::string& name);
    /// The language changed while the pop-up is up: its own captions are read again at once, and the menu is
    /// asked for again, since the server words the rows in the player's language.
    void ApplyLanguage();
    void OnClickTOS();
    void OnClickPrivacyPolicy();
    void OnClickFAQ();
    void OnClickClose();
    void OnClickBack();
    void OnClickViewTrellisCard();

private:
    void BuildRows(const MenuResponse& menu);
    void MenuAgainListener(const HTTPResponse& response);
    void ShowVersion();
    std::string mUuidKey, mVersionKey; // the captions before the values that follow them
    void AddRow(const std::string& templateName, const Args& data);
    void FillBoundRow(const std::shared_ptr<MenuItemResponse>& item);
    const std::string* RowTemplate(const std::string& id, bool guestSeen) const;
    Task ClosePopUp();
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
    void AlertDialogActionListener_AppQuit(const std::shared_ptr<AlertDialogInfo>& alert);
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
