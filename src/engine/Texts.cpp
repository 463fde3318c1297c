/*
 * Reads translations from XML tables into one map, from key to language to text, and answers
 * lookups with a fallback instead of an error. Format builds on Get, and the free function Text
 * asks the table of the running engine. A language change leaves the table alone and calls the
 * listeners.
 */
#include "engine/Texts.h"
#include "engine/Engine.h"
#include "engine/Registry.h"
#include <filesystem>
#include <pugixml.hpp>

namespace hv {

Texts::Texts(std::string folder) : mFolder(std::move(folder)) {}

void Texts::Load() {
    namespace fs = std::filesystem;
    // A missing folder is no error and adds nothing.
    if (!fs::is_directory(mFolder)) return;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(mFolder))
        if (e.path().extension() == ".xml") files.push_back(e.path());
    // Directory order is unspecified. Sorted, the later path wins when two files give the same key
    // and language, so b.xml overrides a.xml.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        pugi::xml_document doc;
        auto r = doc.load_file(f.c_str());
        if (!r) throw AssetError(f.string() + ": " + r.description());
        for (auto t : doc.child("Texts").children("Text")) {
            std::string key = t.attribute("key").as_string();
            if (key.empty()) throw AssetError(f.string() + ": a text without a key");
            for (auto a : t.attributes())
                if (std::string_view(a.name()) != "key") mTable[key][a.name()] = a.as_string();
        }
    }
}

bool Texts::Has(std::string_view key) const { return mTable.find(key) != mTable.end(); }

std::string Texts::Get(std::string_view key) const {
    auto it = mTable.find(key);
    if (it == mTable.end()) return std::string(key);
    // An empty translation counts as missing and falls through to English.
    if (auto l = it->second.find(mLanguage); l != it->second.end() && !l->second.empty()) return l->second;
    if (auto en = it->second.find("en"); en != it->second.end()) return en->second;
    return std::string(key);
}

std::string Texts::Format(std::string_view key, const std::vector<std::string>& args) const {
    std::string s = Get(key);
    for (size_t i = 0; i < args.size(); ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own mark
        // cannot loop forever. "{0} of {1}" with 3 and 10 gives "3 of 10".
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + args[i].size()))
            s.replace(at, mark.size(), args[i]);
    }
    return s;
}

void Texts::SetLanguage(const std::string& code) {
    if (code == mLanguage) return;
    mLanguage = code;
    for (auto& l : mListeners)
        l();
}

std::vector<std::string> Texts::Keys() const {
    std::vector<std::string> out;
    out.reserve(mTable.size());
    for (auto& [k, _] : mTable)
        out.push_back(k);
    return out;
}

void Texts::Set(const std::string& key, const std::string& language, const std::string& text) {
    mTable[key][language] = text;
}

std::string Text(std::string_view key) {
    return Engine::Exists() ? Engine::Get().GetTexts().Get(key) : std::string(key);
}

} // namespace hv
