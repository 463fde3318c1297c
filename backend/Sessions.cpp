/*
 * Keeps each session as three random strings inside the account record. Opening overwrites them
 * and closing blanks them, each followed by a save, and the lookups search the store for an equal
 * string.
 */
#include "backend/Sessions.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace hv {

namespace {

constexpr size_t kTokenBytes = 32;
constexpr uint32_t kCodeRange = 1000000; // six digits

void EnsureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

Sessions::Sessions(Store& store) : mStore(store) { EnsureSodium(); }

void Sessions::Open(Account& account) {
    account.sessionToken = NewToken();
    account.authToken = NewToken();
    account.cookie = NewToken();
    mStore.Save();
}

void Sessions::Close(Account& account) {
    account.sessionToken.clear();
    account.authToken.clear();
    account.cookie.clear();
    mStore.Save();
}

Account* Sessions::Check(std::string_view sessionToken) {
    // A closed account holds empty strings, so an empty token would otherwise match it.
    if (sessionToken.empty()) return nullptr;
    return mStore.FindIf([&](const Account& a) { return a.sessionToken == sessionToken; });
}

Account* Sessions::CheckAuth(std::string_view authToken) {
    if (authToken.empty()) return nullptr;
    return mStore.FindIf([&](const Account& a) { return a.authToken == authToken; });
}

Account* Sessions::CheckCookie(std::string_view cookieHeader) {
    constexpr std::string_view kName = "JSESSIONID=";
    for (size_t start = 0; start < cookieHeader.size();) {
        // Without a further ';' find returns npos, which min cuts to the header's length; the last
        // part ends there and the next start ends the loop.
        size_t end = std::min(cookieHeader.find(';', start), cookieHeader.size());
        std::string_view part = cookieHeader.substr(start, end - start);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        if (part.starts_with(kName)) {
            std::string_view value = part.substr(kName.size());
            // The first cookie of this name decides, even when empty; later ones are not tried.
            if (value.empty()) return nullptr;
            return mStore.FindIf([&](const Account& a) { return a.cookie == value && !a.sessionToken.empty(); });
        }
        start = end + 1;
    }
    return nullptr;
}

std::string Sessions::NewToken() {
    EnsureSodium();
    std::array<unsigned char, kTokenBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits a byte plus the terminating zero sodium_bin2hex writes: 65 characters, of which
    // the string takes 64.
    std::array<char, kTokenBytes * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return std::string(hex.data(), kTokenBytes * 2);
}

std::string Sessions::NewCode() {
    EnsureSodium();
    char code[8];
    // The draw is uniform over 0 to 999999, and the padding keeps six digits: 42 becomes "000042".
    std::snprintf(code, sizeof code, "%06u", randombytes_uniform(kCodeRange));
    return code;
}

} // namespace hv
