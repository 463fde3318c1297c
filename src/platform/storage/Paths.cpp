/*
 * Works out the data, cache and temporary folders, creates them, and checks names meant to lie
 * inside a folder. Resolve and Inside only compute paths; Create is the step that changes the
 * disk, and it also empties the temporary folder.
 */
#include "engine/platform/Storage.h"

#include <cstdlib>
#include <system_error>

namespace hv {
namespace {

namespace fs = std::filesystem;
constexpr const char* kAppFolder = "halvern";

// An unset, empty or relative variable is passed over. XDG_DATA_HOME=/x gives /x/halvern; without
// it, HOME=/home/u gives /home/u/.local/share/halvern. Without HOME the result is relative to the
// current folder.
fs::path FromEnvironment(const char* variable, const fs::path& homeRelative) {
    if (const char* value = std::getenv(variable); value && *value && fs::path(value).is_absolute())
        return fs::path(value) / kAppFolder;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / homeRelative / kAppFolder;
}

bool MakeFolder(const fs::path& folder, fs::perms perms, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The second test catches a path that exists but is something other than a folder.
    if (ec || !fs::is_directory(folder)) {
        error = "cannot create folder " + folder.string() + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    fs::permissions(folder, perms, fs::perm_options::replace, ec);
    return true;
}

void EmptyFolder(const fs::path& folder) {
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(folder, ec))
        fs::remove_all(entry.path(), ec);
}

} // namespace

Paths Paths::Resolve(const std::optional<fs::path>& dataDir) {
    Paths paths;
    if (dataDir) {
        // Made absolute at once, so a later change of the current folder does not move the data.
        paths.mData = fs::absolute(*dataDir).lexically_normal();
        if (!paths.mData.has_filename()) paths.mData = paths.mData.parent_path(); // "dir/" names "dir"
        paths.mCache = paths.mData / "cache";
    } else {
        paths.mData = FromEnvironment("XDG_DATA_HOME", ".local/share");
        paths.mCache = FromEnvironment("XDG_CACHE_HOME", ".cache");
    }
    paths.mTemp = paths.mCache / "tmp";
    return paths;
}

bool Paths::Create(std::string& error) const {
    constexpr auto kOwnerOnly = fs::perms::owner_all;
    if (!MakeFolder(mData, kOwnerOnly, error) || !MakeFolder(mCache, kOwnerOnly, error) ||
        !MakeFolder(mTemp, kOwnerOnly, error))
        return false;
    EmptyFolder(mTemp);
    return true;
}

std::optional<fs::path> Paths::Inside(const fs::path& folder, std::string_view relative) {
    // A zero byte would end the name early once it is passed to the system as a C string.
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path name(relative);
    if (name.is_absolute() || name.has_root_name() || name.has_root_directory()) return std::nullopt;
    // Refused anywhere in the name, even in "a/../b", which would stay inside.
    for (auto& part : name)
        if (part == "..") return std::nullopt;
    fs::path joined = (folder / name).lexically_normal();
    // Trailing slashes are dropped from both paths, so "sub/" gives the same as "sub" and "/data/"
    // compares equal to "/data".
    if (!joined.has_filename()) joined = joined.parent_path();
    fs::path base = folder.lexically_normal();
    if (!base.has_filename()) base = base.parent_path();
    if (joined == base) return std::nullopt; // "." names the folder, not a file in it
    return joined;
}

} // namespace hv
