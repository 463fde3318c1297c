/*
 * Keeps all preferences in memory as text entries with a kind letter, and writes them together to
 * one file. Getters read only the map; setters and Delete change it and mark it dirty. Save waits
 * for the background writer and then writes on the calling thread, while SaveSoon hands an encoded
 * copy to that writer and returns. A failure in the background is noticed at the next save or
 * flush, which marks the values dirty again so that they are written once more.
 */
#include "platform/storage/FilePreferences.h"

#include <charconv>
#include <system_error>

namespace hv {
namespace {

// NumbersParse refuses any other letter, so changing one would make files written earlier count as
// damaged.
constexpr char kText = 's', kInt = 'i', kFloat = 'f';
constexpr const char* kDamagedSuffix = ".damaged";

template <class T> std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" gives 12, while "12x", an empty text or a value out
    // of range gives nothing.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Numbers are checked on load, so that a getter never meets a value it cannot read.
bool NumbersParse(const KeyValueFile::Entries& entries) {
    for (auto& [key, entry] : entries) {
        if (entry.kind == kInt && !ParseNumber<int64_t>(entry.value)) return false;
        if (entry.kind == kFloat && !ParseNumber<float>(entry.value)) return false;
        if (entry.kind != kText && entry.kind != kInt && entry.kind != kFloat) return false;
    }
    return true;
}

} // namespace

FilePreferences::FilePreferences(std::filesystem::path file) : mFile(std::move(file)) { Load(); }

void FilePreferences::Load() {
    std::error_code ec;
    std::filesystem::path temp = mFile;
    temp += ".tmp";
    std::filesystem::remove(temp, ec); // left by a save that never finished; the file itself is still whole
    if (!std::filesystem::exists(mFile, ec)) return;
    std::string problem;
    auto text = KeyValueFile::ReadFile(mFile, problem);
    // A file that cannot be read and one that does not decode both end up without entries and are
    // set aside below.
    auto entries = text ? KeyValueFile::Decode(*text) : std::nullopt;
    if (entries && NumbersParse(*entries)) {
        mEntries = std::move(*entries);
        return;
    }
    std::filesystem::path damaged = mFile;
    damaged += kDamagedSuffix;
    // Moving the file away keeps its contents from being overwritten by the next save, which
    // starts from an empty map.
    std::filesystem::rename(mFile, damaged, ec);
    mOpenProblem = "preferences file " + mFile.string() + " is damaged" +
                   (problem.empty() ? "" : " (" + problem + ")") + "; set aside as " + damaged.string() +
                   (ec ? " (failed: " + ec.message() + ")" : "");
}

const KeyValueFile::Entry* FilePreferences::Find(std::string_view key, char kind) const {
    auto it = mEntries.find(key);
    // The kind must match too: a key stored as the text "5" is not found by GetInt, which then
    // returns its fallback.
    return it != mEntries.end() && it->second.kind == kind ? &it->second : nullptr;
}

void FilePreferences::Put(std::string_view key, char kind, std::string value) {
    KeyValueFile::Entry entry{kind, std::move(value)};
    auto it = mEntries.find(key);
    // Setting the value already held does not mark the map dirty, so repeating it causes no write.
    if (it != mEntries.end() && it->second == entry) return;
    if (it != mEntries.end())
        it->second = std::move(entry);
    else
        mEntries.emplace(std::string(key), std::move(entry));
    mDirty = true;
}

std::string FilePreferences::GetText(std::string_view key, std::string_view fallback) const {
    auto* entry = Find(key, kText);
    return entry ? entry->value : std::string(fallback);
}

int64_t FilePreferences::GetInt(std::string_view key, int64_t fallback) const {
    auto* entry = Find(key, kInt);
    return entry ? ParseNumber<int64_t>(entry->value).value_or(fallback) : fallback;
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    auto* entry = Find(key, kFloat);
    return entry ? ParseNumber<float>(entry->value).value_or(fallback) : fallback;
}

void FilePreferences::SetText(std::string_view key, std::string_view value) { Put(key, kText, std::string(value)); }

void FilePreferences::SetInt(std::string_view key, int64_t value) { Put(key, kInt, std::to_string(value)); }

void FilePreferences::SetFloat(std::string_view key, float value) {
    // The shortest text of a float is well under 32 characters, so the conversion cannot run out
    // of room; 0.1f is stored as "0.1".
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value); // shortest text that reads back exactly
    Put(key, kFloat, std::string(buffer, end));
}

// Looks at the key alone, so it can be true while a getter for another kind returns its fallback.
bool FilePreferences::Has(std::string_view key) const { return mEntries.find(key) != mEntries.end(); }

void FilePreferences::Delete(std::string_view key) {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return;
    mEntries.erase(it);
    mDirty = true;
}

FilePreferences::~FilePreferences() = default; // the writer writes what was handed to it first

bool FilePreferences::Save() {
    // Must come first: an older file still waiting in the writer could otherwise replace the newer
    // one written below. It may also set mDirty after a failed save, so mDirty is tested
    // afterwards.
    Flush();
    if (!mDirty) return true;
    // On failure mDirty stays set and the next save tries again.
    if (!WriteFileAtomic(mFile, KeyValueFile::Encode(mEntries), FileAccess::Shared, mSaveProblem)) return false;
    mSaveProblem.clear();
    mDirty = false;
    return true;
}

bool FilePreferences::SaveSoon() {
    // Asked before mDirty is tested, since a failed earlier save sets it and is thereby repeated
    // here. The result tells of earlier saves, not of the one handed over now.
    const bool ok = !WriterFailed();
    if (!mDirty) return ok;
    mWriter.Write(mFile, KeyValueFile::Encode(mEntries), FileAccess::Shared, true);
    // Cleared at the handover, before the file is on disk; WriterFailed() sets it again if the
    // write fails.
    mDirty = false;
    return ok;
}

bool FilePreferences::Flush() {
    mWriter.Flush();
    return !WriterFailed();
}

bool FilePreferences::WriterFailed() {
    auto problems = mWriter.TakeProblems();
    if (problems.empty()) return false;
    // When several saves failed, only the reason of the last is kept.
    mSaveProblem = std::move(problems.back().reason);
    mDirty = true; // whatever that save held goes with the next one, which holds every value
    return true;
}

} // namespace hv
