#include "app/core/PlayerPrefs.h"
#include "app/core/AppPlatform.h"
#include "base/Text.h"
#include "engine/Log.h"
#include "engine/draw/FrameProfile.h"
#include "engine/platform/Storage.h"
#include <limits>

namespace hv {

namespace {
// A value that no real entry holds, to tell "absent or another kind" from a stored value.
constexpr int64_t kNoInt = std::numeric_limits<int64_t>::min();
constexpr std::string_view kNoText = "\x01\x02no value\x02\x01";

int gBatches = 0;      // batches alive
bool gUnsaved = false; // a write inside them waits for their end

// Written off the main thread: a save during a screen's opening must not hold its frame for the disk.
void Save() {
    profile::Scope scope("preferences_saved");
    if (!AppPlatform::Preferences().SaveSoon())
        LogWarning("prefs", "preferences could not be saved; kept in memory and written with the next save");
}

void Saved() {
    if (gBatches > 0) {
        gUnsaved = true;
        return;
    }
    Save();
}
} // namespace

PlayerPrefs::Batch::Batch() { ++gBatches; }

PlayerPrefs::Batch::~Batch() {
    if (--gBatches > 0 || !gUnsaved) return;
    gUnsaved = false;
    Save();
}

bool PlayerPrefs::HasKey(std::string_view key) { return AppPlatform::Preferences().Has(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (!HasKey(key)) return;
    AppPlatform::Preferences().Delete(key);
    Saved();
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return FindString(key).value_or(std::string(fallback));
}

std::optional<std::string> PlayerPrefs::FindString(std::string_view key) {
    auto text = AppPlatform::Preferences().GetText(key, kNoText);
    if (text == kNoText) return std::nullopt;
    return text;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    AppPlatform::Preferences().SetText(key, value);
    Saved();
}

int64_t PlayerPrefs::GetInt(std::string_view key, int64_t fallback) { return FindInt(key).value_or(fallback); }

std::optional<int64_t> PlayerPrefs::FindInt(std::string_view key) {
    auto value = AppPlatform::Preferences().GetInt(key, kNoInt);
    if (value == kNoInt) return std::nullopt;
    return value;
}

void PlayerPrefs::SetInt(std::string_view key, int64_t value) {
    AppPlatform::Preferences().SetInt(key, value);
    Saved();
}

bool PlayerPrefs::GetFlag(std::string_view key, bool fallback) { return FindFlag(key).value_or(fallback); }

std::optional<bool> PlayerPrefs::FindFlag(std::string_view key) {
    auto text = FindString(key);
    if (!text) return std::nullopt;
    return ParseBool(*text);
}

void PlayerPrefs::SetFlag(std::string_view key, bool value) { SetString(key, BoolText(value)); }

} // namespace hv
