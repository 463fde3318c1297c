#include "backend/Store.h"
#include "base/Files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace hv {

namespace {

constexpr int64_t kFirstAccountId = 1001;
constexpr const char* kFormatVersion = "1";

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

Store::Store(std::filesystem::path dataDir)
    : mDir(std::move(dataDir)), mNextId(kFirstAccountId), mSections(Json::MakeObject()) {}

void Store::Load() {
    if (mDir.empty()) return;
    std::filesystem::path file = mDir / kFileName;
    if (!std::filesystem::exists(file)) return;
    auto text = ReadWholeFile(file);
    Json state = text ? Json::Parse(*text) : Json();
    if (!state.IsObject() || state["version"].Text() != kFormatVersion)
        throw StoreError("cannot read the stored state in " + file.string());
    mNextId = std::max(kFirstAccountId, state["nextId"].Int());
    for (const Json& item : state["accounts"].Elements()) {
        Account account = Account::FromJson(item);
        mNextId = std::max(mNextId, account.id + 1);
        mAccounts[account.id] = std::move(account);
    }
    if (state["sections"].IsObject()) mSections = state["sections"];
}

void Store::Save() {
    if (mDir.empty()) return;
    Json accounts = Json::MakeArray();
    for (const auto& [id, account] : mAccounts)
        accounts.Push(account.ToJson());
    Json state = Json::MakeObject();
    state.SetText("version", kFormatVersion)
        .SetText("nextId", std::to_string(mNextId))
        .Set("accounts", accounts)
        .Set("sections", mSections);

    std::filesystem::create_directories(mDir);
    std::filesystem::path file = mDir / kFileName;
    std::filesystem::path temp = mDir / (std::string(kFileName) + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << state.Dump();
        out.close();
        if (!out) throw StoreError("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, file);
}

Account& Store::Create() {
    Account& account = mAccounts[mNextId];
    account.id = mNextId++;
    account.data = Json::MakeObject();
    return account;
}

Account* Store::Find(int64_t id) {
    auto it = mAccounts.find(id);
    return it == mAccounts.end() ? nullptr : &it->second;
}

Account* Store::FindIf(const std::function<bool(const Account&)>& match) {
    for (auto& [id, account] : mAccounts)
        if (match(account)) return &account;
    return nullptr;
}

Account* Store::FindByEmail(std::string_view email) {
    std::string wanted = Lower(email);
    if (wanted.empty()) return nullptr;
    return FindIf([&](const Account& a) { return a.email == wanted; });
}

Account* Store::FindGuest(std::string_view udid) {
    if (udid.empty()) return nullptr;
    return FindIf([&](const Account& a) { return a.provider == provider::kGuest && a.udid == udid; });
}

Json Store::Section(std::string_view name) {
    if (!mSections[name].IsObject()) mSections.Set(name, Json::MakeObject());
    return mSections[name];
}

} // namespace hv
