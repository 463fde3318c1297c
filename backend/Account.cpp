/*
 * Turns player accounts into stored JSON and back, and holds the rules that the sign-in and
 * registration routes share: addresses, passwords, mailed codes, social grants and the sign-in
 * answer. NewAccount credits the first chips and may leave a welcome mark; OpenSession later
 * checks for self-exclusion, opens the session, has SignedIn build the answer and then clears that
 * mark. State without a field of its own lives in the account's `data`. Several helpers change an
 * account without saving it, so their callers must call Store::Save. Social grants wait in one
 * in-memory map between Grant and TakeGrant.
 */
#include "backend/Account.h"
#include "backend/DailyBonus.h"
#include "backend/Log.h"
#include "backend/Mailer.h"
#include "backend/Operator.h"
#include "backend/Profiles.h"
#include "backend/Purchases.h"
#include "backend/Request.h"
#include "backend/ServerClock.h"
#include "backend/ServiceContext.h"
#include "backend/Sessions.h"
#include "backend/Store.h"
#include "base/DateTime.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace hv {

namespace {

std::string BoolText(bool value) { return value ? "true" : "false"; }

// The amount travels as decimal text, so a 64-bit balance keeps all its digits whatever number
// type the reader uses.
Json Balance(int64_t amount) {
    Json balance = Json::MakeObject();
    balance.SetText("balance", std::to_string(amount));
    return balance;
}

} // namespace

// A field added here needs its twin in FromJson, or its value is lost on the next load.
Json Account::ToJson() const {
    Json json = Json::MakeObject();
    json.SetText("id", Id())
        .SetText("provider", provider)
        .SetText("udid", udid)
        .SetText("email", email)
        .SetText("userName", userName)
        .SetText("displayName", displayName)
        .SetText("passwordHash", passwordHash)
        .SetText("validEmail", BoolText(validEmail))
        .SetText("tos", BoolText(tos))
        .SetText("otp", otp)
        .SetText("sessionToken", sessionToken)
        .SetText("authToken", authToken)
        .SetText("cookie", cookie)
        .SetText("pushToken", pushToken)
        .SetText("codeConfirmed", BoolText(codeConfirmed))
        .SetText("socialId", socialId)
        .Set("data", data.IsObject() ? data : Json::MakeObject());
    return json;
}

// Reads the flags back from the text ToJson wrote. The balances stay at zero in the returned
// account, because the ledger supplies them.
Account Account::FromJson(const Json& json) {
    Account account;
    account.id = json["id"].Int();
    account.provider = json["provider"].Text();
    account.udid = json["udid"].Text();
    account.email = json["email"].Text();
    account.userName = json["userName"].Text();
    account.displayName = json["displayName"].Text();
    account.passwordHash = json["passwordHash"].Text();
    account.validEmail = json["validEmail"].Bool();
    account.tos = json["tos"].Bool();
    account.otp = json["otp"].Text();
    account.sessionToken = json["sessionToken"].Text();
    account.authToken = json["authToken"].Text();
    account.cookie = json["cookie"].Text();
    account.pushToken = json["pushToken"].Text();
    account.codeConfirmed = json["codeConfirmed"].Bool();
    account.socialId = json["socialId"].Text();
    // Anything but an object becomes an empty object, which keeps the rule that `data` can be
    // indexed by member name.
    account.data = json["data"].IsObject() ? json["data"] : Json::MakeObject();
    return account;
}

Json Account::UserInfo(const std::string& baseUrl) const {
    Json settings = Json::MakeObject();
    // "pn" is the client's name for the switch stored as "pushnotif", and SetUserInfo maps it the
    // same way. "pln" and "en" are constants here, with no stored switch behind them.
    settings.SetText("sound", BoolText(Setting("sound")))
        .SetText("pln", "true")
        .SetText("en", "true")
        .SetText("pn", BoolText(Setting("pushnotif")));
    Json profile = Json::MakeObject();
    profile.Set("chips", Balance(mChips)).Set("coins", Balance(mCoins)).Set("settings", settings);
    profile.SetText("displayName", displayName)
        .SetText("avatar", profiles::AvatarUrl(*this, baseUrl))
        .SetText("msg", data["profile"]["mmsg"].Text());
    Json info = Json::MakeObject();
    info.SetText("id", Id())
        .SetText("userName", userName)
        .SetText("displayName", displayName)
        .SetText("inboxCount", "0")
        .SetText("validEmail", BoolText(validEmail))
        .SetText("tos", BoolText(tos))
        .Set("profile", profile);
    return info;
}

// An absent switch reads as empty text and counts as on, so a new account needs no stored
// defaults. Once "false" is stored, the text is no longer empty and Bool() decides.
bool Account::Setting(std::string_view id) const {
    const Json& value = data["settings"][std::string(id)];
    return value.Text().empty() || value.Bool();
}

// Creates the missing levels before writing into them. The change is made in memory only:
// SetUserInfo calls Save after it.
void Account::Setting(std::string_view id, bool on) {
    if (!data.IsObject()) data = Json::MakeObject();
    if (!data["settings"].IsObject()) data.Set("settings", Json::MakeObject());
    data["settings"].SetText(std::string(id), BoolText(on));
}

namespace accounts {

namespace {
constexpr int64_t kStartingChips = 1000000;
constexpr const char* kStarterKey = "starter";             // the welcome chips are yet to be announced
constexpr const char* kMigrationKey = "migration";         // {"email"}: a guest an earlier edition left, until attached
constexpr const char* kCodeDeviceKey = "codeDevice";       // the device that asked for the code last mailed
constexpr const char* kSessionDeviceKey = "sessionDevice"; // the device of the last sign-in
constexpr const char* kDefaultSkin = "HVQT";
constexpr const char* kSocialMode = "SOC";

Json Mode(const char* mode) {
    Json json = Json::MakeObject();
    json.SetText("mode", mode);
    return json;
}

// The one social mode fills all three members, so the client has no other mode to switch to.
Json UserAccess() {
    Json modes = Json::MakeArray();
    modes.PushText(kSocialMode);
    Json access = Json::MakeObject();
    access.Set("playMode", Mode(kSocialMode)).Set("accessMode", Mode(kSocialMode)).Set("availableMode", modes);
    return access;
}
} // namespace

std::string Lower(std::string text) {
    // Addresses arrive as typed: the blanks around them are no part of them.
    size_t first = text.find_first_not_of(" \t");
    // The npos case is split off because substr throws when its start lies past the end. For "  ab
    // " the first index is 2 and the last is 3, which gives a length of 3 - 2 + 1 = 2.
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char may hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool LooksLikeEmail(const std::string& email) {
    size_t at = email.find('@');
    // back() needs a non-empty string, and the '@' found by the first test guarantees one.
    return at != std::string::npos && at > 0 && email.find('.', at) != std::string::npos &&
           email.find(' ') == std::string::npos && email.back() != '.';
}

std::string Credential(const Json& body, std::string_view type, std::string_view field) {
    // A copy, because the text form is replaced by its parsed list on the next line.
    Json list = body["credential"];
    if (list.IsString()) list = Json::Parse(list.Text());
    for (const Json& item : list.Elements())
        if (item["type"].Text() == type) return item[std::string(field)].Text();
    // Without a match the result is empty, which EmailSignIn treats like a form sent without a
    // password.
    return {};
}

// libsodium puts a random salt and the cost settings into the text, so hashing one password twice
// gives two different texts. Compare through PasswordMatches, never by hashing again and testing
// for equality.
std::string HashPassword(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.c_str(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return hash;
}

bool PasswordMatches(const Account& account, const std::string& password) {
    // An account without a password, such as a guest, must match nothing, not even an empty input.
    if (account.passwordHash.empty()) return false;
    return crypto_pwhash_str_verify(account.passwordHash.c_str(), password.c_str(), password.size()) == 0;
}

Json EmailAlertJson(std::string_view code, std::string_view text, const std::string& email) {
    Json alert = Answer::AlertJson(code, text, alertcommand::kNone);
    alert["alert"]["message"].SetText("email", email);
    return alert;
}

Answer EmailAlert(std::string_view code, std::string_view text, const std::string& email) {
    return Answer::Ok(EmailAlertJson(code, text, email));
}

Json AlertWithActions(std::string_view code, std::string_view text,
                      const std::vector<std::pair<std::string, std::string>>& actions) {
    Json alert = Answer::AlertJson(code, text, alertcommand::kNone);
    Json list = Json::MakeArray();
    for (const auto& [caption, command] : actions) {
        Json action = Json::MakeObject();
        action.SetText("button", caption).SetText("command", command);
        list.Push(action);
    }
    // Set replaces the single OK button that AlertJson put there, so only the caller's buttons
    // remain.
    alert["alert"]["message"].Set("actions", list);
    return alert;
}

// The object itself is the mark: it counts even when `knownEmail` is empty. Nothing is saved here.
void MarkMigrating(Account& guest, const std::string& knownEmail) {
    Json migration = Json::MakeObject();
    migration.SetText("email", knownEmail);
    guest.data.Set(kMigrationKey, migration);
}

// The provider is tested too, so a mark left on an account that is no longer a guest has no
// effect.
bool Migrating(const Account& guest) {
    return guest.provider == provider::kGuest && guest.data[kMigrationKey].IsObject();
}

void EndMigration(Account& guest) { guest.data.Remove(kMigrationKey); }

// The lead goes out twice, as the alert's value and as the first line of "msg".
Answer MigrationOffer(std::string_view lead, const std::string& email) {
    Json alert = AlertWithActions(alertcode::kUserMigrateInput, lead, {{"SAVE MY CHIPS", "CONTINUE"}});
    Json lines = Json::MakeArray();
    lines.PushText(std::string(lead));
    lines.PushText("Add your e-mail and they follow you to every device.");
    alert["alert"]["message"].SetText("title", "Keep your chips").Set("msg", lines);
    if (!email.empty()) alert["alert"]["message"].SetText("email", email);
    return Answer::Ok(alert);
}

// The new code overwrites the previous one, so an older mail stops being useful.
void MailCode(ServiceContext& context, Account& account, const std::string& subject, const std::string& device) {
    account.data.SetText(kCodeDeviceKey, device);
    account.otp = context.mailer.NextCode();
    // An empty NextCode means the mailer has no code of its own to offer, and a generated one
    // takes its place.
    if (account.otp.empty()) account.otp = Sessions::NewCode();
    // Saved before sending, so that the code is on the account by the time the mail goes out.
    context.store.Save();
    context.mailer.Send({account.email, subject,
                         "Your one-time code is " + account.otp + ". Enter it in the game to go on.", account.otp});
}

bool MayConfirmLater(const Account& account, const std::string& device) {
    // The empty-device test matters: an account with no recorded device also reads as "", and the
    // two would otherwise compare equal.
    return !account.validEmail && !account.otp.empty() && !device.empty() &&
           account.data[kCodeDeviceKey].Text() == device;
}

std::string SessionDevice(const Account& account) { return account.data[kSessionDeviceKey].Text(); }

// The exclusion is tested before anything changes, so a refused sign-in leaves the account as it
// was. A missing "excludedUntil" reads as 0, which is never later than the present.
Answer OpenSession(ServiceContext& context, Account& account, const Request& request) {
    // A player who excluded themself gets no session, by any sign-in, until the exclusion ends.
    if (const int64_t until = account.data["operator"]["excludedUntil"].Int(); until > context.clock.EpochMs())
        return Answer::Alert(alertcode::kSystemFail, "You have excluded yourself from play until " +
                                                         DateTime::Utc(until).Format("yyyy-MM-dd HH:mm") + " UTC.");
    // Acceptance is only ever switched on here; a request without "tos" keeps what was recorded
    // before.
    if (request.json["tos"].Text() == "true") account.tos = true;
    // A request without a device identifier keeps the device of the previous sign-in.
    if (std::string device = request.json["udid"].Text(); !device.empty())
        account.data.SetText(kSessionDeviceKey, device);
    // Must come before SignedIn, which copies the account's tokens and cookie into the answer.
    context.sessions.Open(account);
    Answer answer = SignedIn(context, account, request);
    // Removed only after the answer is built, because SignedIn reads the mark to add the starter
    // offer. A second sign-in no longer finds it.
    if (account.data.Remove(kStarterKey)) context.store.Save();
    return answer;
}

bool ResetRequested(const Account& account) { return account.data["registration"]["reset"].Bool(); }

// Changes the account in memory only; saving is up to the caller.
void ResetRequested(Account& account, bool on) {
    if (!account.data["registration"].IsObject()) account.data.Set("registration", Json::MakeObject());
    account.data["registration"].SetText("reset", on ? "true" : "false");
}

namespace {
// Held in process memory, so a restart drops the pending grants and those players have to go
// through the sign-in page again.
std::map<std::string, SocialGrant>& Grants() {
    static std::map<std::string, SocialGrant> grants;
    return grants;
}
} // namespace

std::string Grant(SocialGrant grant) {
    std::string token = Sessions::NewToken();
    Grants()[token] = std::move(grant);
    return token;
}

// A token presented for the wrong provider is refused but stays in the map, so the right provider
// can still take it.
std::optional<SocialGrant> TakeGrant(const std::string& token, std::string_view provider) {
    auto found = Grants().find(token);
    if (found == Grants().end() || found->second.provider != provider) return std::nullopt;
    // Copied out first, since erase destroys the element that `found` points to.
    SocialGrant grant = found->second;
    Grants().erase(found);
    return grant;
}

namespace {
// The welcome chips are credited when an account is made; the sign-in answer of its first session tells the player.
Json StarterOffers() {
    // Display only: the chips were already posted by NewAccount, from the same constant, so the
    // two amounts agree.
    Json offer = Json::MakeObject();
    offer.SetText("title", "Starter chips")
        .SetText("subTitle", "Free chips to start you off")
        .SetText("chips", std::to_string(kStartingChips));
    Json offers = Json::MakeArray();
    offers.Push(offer);
    return offers;
}
} // namespace

Answer SignedIn(ServiceContext& context, Account& account, const Request& request) {
    // Receipts the client could not confirm travel with its sign-ins: each is paid here, once, before the balance
    // of the answer is read.
    Purchases::Reconcile(context.store, account, request.json["txnReconcile"]);
    std::string skin = request.json["skin"].Text();
    Json session = Json::MakeObject();
    session.SetText("provider", account.provider)
        .SetText("ZentToken", account.sessionToken)
        .SetText("authToken", account.authToken)
        .SetText("acctype", account.provider)
        .SetText("skin", skin.empty() ? kDefaultSkin : skin)
        .Set("userAccess", UserAccess());
    Json body = Json::MakeObject();
    body.Set("sessionInfo", session)
        .Set("userInfo", account.UserInfo(context.BaseUrl()))
        .Set("lobby", context.LobbyBlock());
    // Only reads the mark; OpenSession clears it. AppVersion calls this function directly and so
    // leaves it in place.
    if (account.data[kStarterKey].Bool()) body.Set("starterChips", StarterOffers());
    if (Json prompt = loyalty::TakeCardPrompt(context); prompt.IsPresent()) body.Set("kxMigPopUp", prompt);
    Answer answer = Answer::Ok(body);
    // HttpOnly hides the cookie from page scripts, and Path=/ makes it go with requests to every
    // route.
    answer.headers.emplace_back("Set-Cookie", "JSESSIONID=" + account.cookie + "; Path=/; HttpOnly");
    return answer;
}

// Returns a reference to the store's own account, so callers fill in the address and names
// afterwards and save.
Account& NewAccount(ServiceContext& context, const char* provider, const Request& request) {
    Account& account = context.store.Create();
    account.provider = provider;
    account.udid = request.json["udid"].Text();
    account.tos = request.json["tos"].Text() == "true";
    // The chips go through the ledger because balances may change only there. The reference names
    // the account, for example "account 42", and `once` marks the entry as one not to be repeated.
    context.store.Post(
        account,
        {.amount = kStartingChips, .kind = ledger::kStart, .reference = "account " + account.Id(), .once = true});
    dailybonus::MarkJoined(context, account);
    // A guest plays with the chips at once; an account made with an address or a social sign-in is welcomed.
    if (std::string_view(provider) != provider::kGuest) account.data.SetText(kStarterKey, "true");
    Log::Line("AUTH new {} account {}", provider, account.id);
    return account;
}

} // namespace accounts

} // namespace hv
