#include "platform/storage/FileSecretStore.h"
#include "base/Files.h"

#include <sys/stat.h>
#include <system_error>

namespace hv {
namespace {

constexpr char kSecret = 's';

} // namespace

FileSecretStore::FileSecretStore(std::filesystem::path file) : mFile(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(mFile, ec)) return;
    ::chmod(mFile.c_str(), 0600); // a file copied in by hand may be readable by others
    auto text = ReadWholeFile(mFile);
    if (auto entries = text ? KeyValueFile::Decode(*text) : std::nullopt) {
        mEntries = std::move(*entries);
        return;
    }
    std::filesystem::path damaged = mFile;
    damaged += ".damaged";
    std::filesystem::rename(mFile, damaged, ec);
}

std::optional<std::string> FileSecretStore::Get(std::string_view name) {
    auto it = mEntries.find(name);
    if (it == mEntries.end()) return std::nullopt;
    return it->second.value;
}

bool FileSecretStore::Set(std::string_view name, std::string_view secret) {
    auto it = mEntries.find(name);
    if (it != mEntries.end() && it->second.value == secret) return true;
    auto before = mEntries;
    mEntries[std::string(name)] = {kSecret, std::string(secret)};
    if (Write()) return true;
    mEntries = std::move(before);
    return false;
}

bool FileSecretStore::Delete(std::string_view name) {
    auto it = mEntries.find(name);
    if (it == mEntries.end()) return true;
    auto before = mEntries;
    mEntries.erase(it);
    if (Write()) return true;
    mEntries = std::move(before);
    return false;
}

bool FileSecretStore::Write() {
    std::string error; // names the file only, never its content
    return WriteFileAtomic(mFile, KeyValueFile::Encode(mEntries), FileAccess::OwnerOnly, error);
}

} // namespace hv
