/*
 * Turns a tapped toggle into a server request and changes the client's language when the answer is
 * a success. A toggle's position in languageList is also its position in languageCodes and
 * selectionGo, so the three lists must keep the same order. SetLanguage remembers the index,
 * LanguageListener takes it up again, and ChangeLanguage stores the code and updates the display.
 */
#include "account/settings/Language.h"
#include "account/settings/SettingsRequest.h"
#include "account/settings/SlotGameSettings.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "base/Json.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/rts/RtsManager.h"

namespace hv {

HV_COMPONENT(Language);

void Language::Describe(Class<Language>& c) {
    c.Field("selectionGo", &Language::selectionGo);
    c.Field("languageList", &Language::languageList);
    c.Field("languageCodes", &Language::languageCodes);
    c.Field("mselectedLanguageTxt", &Language::mselectedLanguageTxt);
    c.Method("SetLanguage", &Language::SetLanguage);
}

void Language::OnFirstFrame() {
    SetLanguagename();
    ShowMarks(UserProperty::CHOOSEN_LANGUAGE());
    for (size_t i = 0; i < languageList.size(); ++i) {
        if (!languageList[i]) continue;
        int index = static_cast<int>(i);
        // The index is captured by value, since the loop variable is gone when the toggle fires.
        // The reference is checked because the picker may be gone by then, and a toggle going off
        // is ignored, so moving from one language to another sends one request.
        languageList[i]->onValueChanged.Add(Callback<bool>::Function([self = Ref<Language>(this), index](bool on) {
            if (auto* picker = self.Get(); picker && on) picker->SetLanguage(index);
        }));
    }
}

void Language::ShowMarks(const std::string& code) {
    // A mark without a code at its position is hidden.
    for (size_t i = 0; i < selectionGo.size(); ++i)
        if (selectionGo[i]) selectionGo[i]->SetActive(i < languageCodes.size() && languageCodes[i] == code);
}

// The picker hands its short codes ("it"), which the texts and the back end use; the long ones ("it_IT") read the same.
void Language::SetLanguagename() {
    if (!mselectedLanguageTxt) return;
    std::string current = UserProperty::CHOOSEN_LANGUAGE();
    // A code other than these two languages leaves the label's text as it is.
    if (current == "en" || current == ENGLISH_LANGUAGE_CODE) mselectedLanguageTxt->SetText(ENGLISH_LANGUAGE);
    if (current == "it" || current == ITALIAN_LANGUAGE_CODE) mselectedLanguageTxt->SetText(ITALIAN_LANGUAGE);
}

void Language::ApplyStored() {
    std::string stored = PlayerPrefs::GetString(kStoredLanguage);
    // With nothing stored, the language already set stays.
    if (!stored.empty()) UserProperty::CHOOSEN_LANGUAGE(stored);
}

void Language::SetLanguage(int index) {
    if (index < 0 || static_cast<size_t>(index) >= languageCodes.size()) return;
    // Kept for LanguageListener, which takes the index from here and not from the answer.
    language_Item = index;
    SettingsRequest::CreateSetUserSettingsRequest(
        {SettingsRequest::RequestParameterType::Language, languageCodes[static_cast<size_t>(index)]},
        HTTPResponseDelegate::Bind(this, &Language::LanguageListener))
        ->SendReq();
}

void Language::LanguageListener(const HTTPResponse& response) {
    StatusDialog::Hide();
    if (response.responseStatus == ResponseStatus::ServerError) {
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
        return;
    }
    // Any other failure ends here without a message, and the old language stays in use.
    if (response.responseStatus != ResponseStatus::Success) return;
    Json answer = Json::Parse(response.responseData);
    Json ld = answer["ld"];
    // The lobby data is replaced only by an object whose menu has content; an answer with an empty
    // menu, such as {"ld":{"menu":{}}}, keeps the old data.
    if (ld.IsObject() && ld["menu"].HasMembers()) RtsManager::LobbyData = ld.Dump();
    ChangeLanguage(language_Item);
}

void Language::ChangeLanguage(int index) {
    if (index < 0 || static_cast<size_t>(index) >= languageCodes.size()) return;
    const std::string& code = languageCodes[static_cast<size_t>(index)];
    // Set before SetLanguagename, which reads the property back to choose the label's text.
    UserProperty::CHOOSEN_LANGUAGE(code);
    PlayerPrefs::SetString(kStoredLanguage, code);
    ShowMarks(code);
    SetLanguagename();
    if (auto popup = Owner()->GetInParent<SlotGameSettingsHandler>()) popup->ApplyLanguage();
}

} // namespace hv
