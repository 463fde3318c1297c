/*
 * Holds each preference as one typed entry in a map. A setter replaces the entry whatever kind it
 * held, and a getter gives the value only when the held kind is exactly the one asked for: after
 * SetInt("a", 3), GetFloat("a", 1) gives 1.
 */
#include "app/core/MemoryPreferences.h"

namespace hv {

std::string MemoryPreferences::GetText(std::string_view key, std::string_view fallback) const {
    auto* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

int64_t MemoryPreferences::GetInt(std::string_view key, int64_t fallback) const {
    auto* v = Find<int64_t>(key);
    return v ? *v : fallback;
}

float MemoryPreferences::GetFloat(std::string_view key, float fallback) const {
    auto* v = Find<float>(key);
    return v ? *v : fallback;
}

void MemoryPreferences::SetText(std::string_view key, std::string_view value) {
    mEntries.insert_or_assign(std::string(key), Entry(std::string(value)));
}

void MemoryPreferences::SetInt(std::string_view key, int64_t value) {
    mEntries.insert_or_assign(std::string(key), Entry(value));
}

void MemoryPreferences::SetFloat(std::string_view key, float value) {
    mEntries.insert_or_assign(std::string(key), Entry(value));
}

bool MemoryPreferences::Has(std::string_view key) const { return mEntries.contains(key); }

void MemoryPreferences::Delete(std::string_view key) {
    // Found by the view itself, without building a string, and then erased by position; an absent
    // key changes nothing.
    if (auto it = mEntries.find(key); it != mEntries.end()) mEntries.erase(it);
}

} // namespace hv
