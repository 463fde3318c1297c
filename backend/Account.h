#pragma once
// One player account as the store keeps it, and the user block the client reads about it.
#include "backend/Answer.h"
#include "base/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

namespace provider {
inline constexpr const char* kGuest = "GUST";
inline constexpr const char* kEmail = "HVQT";
inline constexpr const char* kFacebook = "FB";
inline constexpr const char* kApple = "APL";
} // namespace provider

struct Account {
    int64_t id = 0;
    std::string provider; // provider::kGuest or provider::kEmail
    std::string udid;     // the device that created a guest account
    std::string email;    // lower case; empty for a guest
    std::string userName;
    std::string displayName;
    std::string passwordHash; // libsodium's self-describing hash text; empty for a guest
    bool validEmail = false;
    bool tos = true;
    std::string otp; // the one-time code last mailed, until it is used
    std::string sessionToken;
    std::string authToken;
    std::string cookie; // the session cookie of the last sign-in: the requests without a body name the player by it
    std::string pushToken;
    bool codeConfirmed = false; // the mailed code was accepted: the next step may set the password
    std::string socialId;       // the Facebook or Apple user behind a social account
    Json data;                  // free-form state of the services, one member a service; always an object

    std::string Id() const { return std::to_string(id); }
    /// The balances: changed only through the store's ledger (Store::Post).
    int64_t Chips() const { return mChips; }
    int64_t Coins() const { return mCoins; }

    /// Everything but the balances, which the ledger keeps.
    Json ToJson() const;
    static Account FromJson(const Json& json);

    /// The "userInfo" block of sign-in answers and of the real-time login; pictures are served under `baseUrl`.
    Json UserInfo(const std::string& baseUrl) const;

    /// A stored switch of the settings menu ("sound", "pushnotif"); on until the player turns it off.
    bool Setting(std::string_view id) const;
    void Setting(std::string_view id, bool on);
    std::string Language() const { return data["settings"]["language"].Text(); }

private:
    friend class Store;
    int64_t mChips = 0;
    int64_t mCoins = 0;
};

class ServiceContext;
struct Request;

/// What the sign-in and registration routes share: one copy of each rule about addresses, passwords, codes and
/// the answer of a sign-in.
namespace accounts {
/// An address as the accounts keep it: without surrounding blanks, in lower case.
std::string Lower(std::string text);
bool LooksLikeEmail(const std::string& email);
/// The value of the first credential of that type: the body carries [{"type", "value"}, ...], as an array or as
/// the text of one. `field` picks another member of the same item ("newpwd").
std::string Credential(const Json& body, std::string_view type, std::string_view field = "value");
std::string HashPassword(const std::string& password);
bool PasswordMatches(const Account& account, const std::string& password);
/// An error alert about an address; the forms read the address back from the message's "email".
Json EmailAlertJson(std::string_view code, std::string_view text, const std::string& email);
Answer EmailAlert(std::string_view code, std::string_view text, const std::string& email);
/// An error alert whose buttons are (caption, command) pairs, first one first.
Json AlertWithActions(std::string_view code, std::string_view text,
                      const std::vector<std::pair<std::string, std::string>>& actions);
/// A guest that an earlier edition of the game left on this device: its sign-in asks for an address to keep the
/// chips under until one is attached. `knownEmail` is the address the earlier edition had ("" for none).
void MarkMigrating(Account& guest, const std::string& knownEmail);
bool Migrating(const Account& guest);
void EndMigration(Account& guest);
/// The migration prompt's question ("1045"): `lead` opens the message; `email`, when given, comes filled in and
/// fixed.
Answer MigrationOffer(std::string_view lead, const std::string& email);
/// Mails a fresh one-time code to the account's address and keeps it until used, with the device that asked for it.
void MailCode(ServiceContext& context, Account& account, const std::string& subject, const std::string& device);
/// Whether the device may play now and confirm the address later: the address still waits for the code that this
/// device asked for.
bool MayConfirmLater(const Account& account, const std::string& device);
/// The device of the account's last sign-in.
std::string SessionDevice(const Account& account);
/// The sign-in answer for the account's live session.
Answer SignedIn(ServiceContext& context, Account& account, const Request& request);
/// Opens a new session for the account (recording accepted terms) and answers the sign-in answer.
Answer OpenSession(ServiceContext& context, Account& account, const Request& request);
/// A forgotten password: the next e-mail sign-in mails a code, and the confirmed code lets the player choose a
/// new password. The old one keeps working until then.
bool ResetRequested(const Account& account);
void ResetRequested(Account& account, bool on);
/// A social sign-in the stand-in pages granted: the token the client sends back names the player. A grant is
/// taken once.
struct SocialGrant {
    std::string provider, userId, name;
};
std::string Grant(SocialGrant grant);
std::optional<SocialGrant> TakeGrant(const std::string& token, std::string_view provider);
/// A new account with the starting balance.
Account& NewAccount(ServiceContext& context, const char* provider, const Request& request);
} // namespace accounts

} // namespace hv
