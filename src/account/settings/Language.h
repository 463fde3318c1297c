#pragma once
// The language picker: toggles, each carrying a language code and the index of its selection mark. A choice is
// stored on the server; the client's texts switch only once the server has accepted it.
#include "app/core/AssetParser.h"
#include "net/HTTPResponse.h"
#include <vector>

namespace hv {

class Label;
class Toggle;

class Language final : public Component {
public:
    static constexpr const char* ENGLISH_LANGUAGE = "ENGLISH";
    static constexpr const char* ITALIAN_LANGUAGE = "ITALIANO";
    static constexpr const char* ENGLISH_LANGUAGE_CODE = "en_US";
    static constexpr const char* ITALIAN_LANGUAGE_CODE = "it_IT";
    /// Where the chosen language is kept, so that the next start speaks it too.
    static constexpr const char* kStoredLanguage = "CHOSEN_LANGUAGE";
    /// Applies the stored choice, at start-up.
    static void ApplyStored();
    static void Describe(Class<Language>& c);

    std::vector<Ref<Object>> selectionGo;
    std::vector<Ref<Toggle>> languageList;
    std::vector<std::string> languageCodes; // the code of each toggle, in order
    Ref<Label> mselectedLanguageTxt;
    int language_Item = -1; // the toggle last chosen

    void OnFirstFrame() override;
    void SetLanguage(int index);
    void LanguageListener(const HTTPResponse& response);
    void ChangeLanguage(int index);
    void SetLanguagename();

private:
    void ShowMarks(const std::string& code);
};

} // namespace hv
