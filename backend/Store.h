#pragma once
// The back end's persisted state: accounts, and a free-form section a service. One JSON file in the data folder.
//
// Contract:
//  - Without a data folder nothing is read or written; the state lives as long as the process.
//  - Save() writes the whole state to a temporary file and renames it over the old one, so a crash leaves either
//    the old or the new state, never a torn file. Callers save after each change they want to keep.
//  - Load() of a file that exists but cannot be read as the state throws StoreError: the file is left alone.
//  - Account references stay valid for the life of the store.
#include "backend/Account.h"
#include "base/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hv {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Store {
public:
    static constexpr const char* kFileName = "state.json";

    explicit Store(std::filesystem::path dataDir);

    void Load();
    void Save();

    /// A new account with the next free id.
    Account& Create();
    Account* Find(int64_t id);
    Account* FindIf(const std::function<bool(const Account&)>& match);
    Account* FindByEmail(std::string_view email); // compared in lower case
    Account* FindGuest(std::string_view udid);

    /// The persisted state of one service, created as an empty object on first use. Changes are kept by Save().
    Json Section(std::string_view name);

private:
    std::filesystem::path mDir;
    int64_t mNextId;
    std::map<int64_t, Account> mAccounts;
    Json mSections;
};

} // namespace hv
