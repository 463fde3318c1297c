#pragma once
// The localisation table: every text the player reads, by key, in English and Italian. Tables are the XML files of
// assets/text/, one a subsystem:  <Texts> <Text key="EXIT_THE_APP" en="..." it="..."/> </Texts>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hv {

class Texts {
public:
    explicit Texts(std::string folder);
    void Load(); // throws AssetError with file and line on a broken table

    bool Has(std::string_view key) const;
    /// The text in the current language (English when it lacks one); the key itself if unknown.
    std::string Get(std::string_view key) const;
    /// Get, with {0}, {1}... replaced by the arguments.
    std::string Format(std::string_view key, const std::vector<std::string>& args) const;
    const std::string& Language() const { return mLanguage; }
    void SetLanguage(const std::string& code);
    std::vector<std::string> Languages() const { return {"en", "it"}; }
    std::vector<std::string> Keys() const;
    void Set(const std::string& key, const std::string& language, const std::string& text);
    /// Called after the language changes, so that labels can read their keys again.
    void OnLanguageChanged(std::function<void()> fn) { mListeners.push_back(std::move(fn)); }

private:
    std::string mFolder, mLanguage = "en";
    std::map<std::string, std::map<std::string, std::string>, std::less<>> mTable;
    std::vector<std::function<void()>> mListeners;
};

/// The running client's text for `key` in the current language (the key itself while no client runs).
std::string Text(std::string_view key);

} // namespace hv
