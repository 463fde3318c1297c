#pragma once
// Preferences held in memory only: what the client uses until start-up hands it the file-backed store, and what
// tests use. Follows the IPreferences contract (a key read as another kind than it was stored gives the fallback).
#include "engine/platform/Storage.h"
#include <map>
#include <variant>

namespace hv {

class MemoryPreferences final : public IPreferences {
public:
    std::string GetText(std::string_view key, std::string_view fallback = "") const override;
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    void SetText(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    bool Save() override { return true; }

private:
    using Entry = std::variant<std::string, int64_t, float>;
    template <class T> const T* Find(std::string_view key) const {
        auto it = mEntries.find(key);
        return it == mEntries.end() ? nullptr : std::get_if<T>(&it->second);
    }
    std::map<std::string, Entry, std::less<>> mEntries;
};

} // namespace hv
