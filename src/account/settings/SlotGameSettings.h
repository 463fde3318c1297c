#pragma once
// The settings pop-up: its entry asks the server for the menu and opens the template; the pop-up builds one row
// for each item it knows, from row templates (see SlotGameSettingsItemHandler), and shows the account line and the
// version.
#include "account/settings/MenuResponse.h"
#include "app/core/AssetParser.h"
#include "net/HTTPResponse.h"
#include <vector>

namespace hv {

class Label;

/// The entry: opens the settings pop-up of the edition's pop-up table once the server's menu has arrived.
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

} // namespace hv
