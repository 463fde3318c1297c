/*
 * Keeps secrets in memory and rewrites their whole file, readable by the owner only, through a
 * background writer after each change. The result of Set and Delete therefore tells whether
 * earlier writes are known to have failed, not how their own went. Flush waits for the writer and,
 * if a failure still stands, writes the file once more itself. Check keeps mProblem, the failure
 * still standing, up to date.
 */
#include "platform/storage/FileSecretStore.h"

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
    std::string problem;
    auto text = KeyValueFile::ReadFile(mFile, problem);
    if (auto entries = text ? KeyValueFile::Decode(*text) : std::nullopt) {
        mEntries = std::move(*entries);
        return;
    }
    std::filesystem::path damaged = mFile;
    damaged += ".damaged";
    // The store then starts empty, and the next write does not overwrite the damaged file.
    std::filesystem::rename(mFile, damaged, ec);
}

std::optional<std::string> FileSecretStore::Get(std::string_view name) {
    auto it = mEntries.find(name);
    if (it == mEntries.end()) return std::nullopt;
    return it->second.value;
}

bool FileSecretStore::Set(std::string_view name, std::string_view secret) {
    auto it = mEntries.find(name);
    if (it != mEntries.end() && it->second.value == secret) {
        // Nothing needs writing, but an earlier write may have failed meanwhile, and the caller
        // must hear of it.
        Check();
        return mProblem.empty();
    }
    mEntries[std::string(name)] = {kSecret, std::string(secret)};
    return Write();
}

bool FileSecretStore::Delete(std::string_view name) {
    auto it = mEntries.find(name);
    if (it == mEntries.end()) {
        Check();
        return mProblem.empty();
    }
    mEntries.erase(it);
    return Write();
}

bool FileSecretStore::Flush(std::string& reason) {
    mWriter.Flush();
    Check();
    if (mProblem.empty()) return true;
    std::string error;
    // The writer has finished by now, so this direct write cannot cross with one of its own.
    if (WriteFileAtomic(mFile, KeyValueFile::Encode(mEntries), FileAccess::OwnerOnly, error)) {
        mProblem.clear();
        return true;
    }
    mProblem = error;
    reason = std::move(error);
    return false;
}

bool FileSecretStore::Write() {
    Check();
    // Taken before the handover, so it covers only writes given earlier.
    const bool ok = mProblem.empty();
    mWriter.Write(mFile, KeyValueFile::Encode(mEntries), FileAccess::OwnerOnly, true);
    mHandedOverSinceProblem = true;
    return ok;
}

void FileSecretStore::Check() {
    // Asked in this order, an idle writer has reported every write it was given by the time its problems are taken.
    const bool waiting = mWriter.Waiting(mFile);
    auto problems = mWriter.TakeProblems();
    if (!problems.empty()) {
        mProblem = std::move(problems.back().reason);
        // From here an idle writer alone does not clear the problem; a further write must be
        // handed over and finish without a new failure.
        mHandedOverSinceProblem = false;
    } else if (!waiting && mHandedOverSinceProblem) {
        mProblem.clear(); // a write after the failure went through
    }
}

} // namespace hv
