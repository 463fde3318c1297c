#pragma once
// Issues and checks the tokens of a session. An account has at most one session: the session token ("ZentToken")
// that every request of a signed-in client carries, and the longer-lived auth token ("authToken") with which the
// client signs in again on its own. Both are random (libsodium) and kept in the store, so a restart keeps sessions.
#include "backend/Store.h"

#include <string>
#include <string_view>

namespace hv {

class Sessions {
public:
    explicit Sessions(Store& store);

    /// Starts a new session with fresh tokens; the account's earlier session ends. Saves the store.
    void Open(Account& account);
    /// Ends the account's session: both tokens stop working. Saves the store.
    void Close(Account& account);

    /// The account whose session token this is; null for an empty or unknown token.
    Account* Check(std::string_view sessionToken);
    /// The account whose auth token this is; null for an empty or unknown token.
    Account* CheckAuth(std::string_view authToken);
    /// The signed-in account whose session cookie the Cookie header carries; null without one.
    Account* CheckCookie(std::string_view cookieHeader);

    /// A random token: 32 bytes as 64 lower-case hex digits.
    static std::string NewToken();
    /// A random one-time code of six digits.
    static std::string NewCode();

private:
    Store& mStore;
};

} // namespace hv
