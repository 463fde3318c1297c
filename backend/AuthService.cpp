// Accounts and sessions: the start-up check, guest and e-mail sign-in, sign-up with a mailed one-time code,
// signing in again with the auth token, keep-alive, the lobby connection, the push token and sign-out.
#include "backend/Answer.h"
#include "backend/Log.h"
#include "backend/Mailer.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Sessions.h"
#include "backend/Store.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>

namespace hv {

namespace {

constexpr int64_t kStartingChips = 1000000;
constexpr size_t kMinPasswordLength = 6;
constexpr const char* kDefaultSkin = "HVQT";
constexpr const char* kSocialMode = "SOC";
constexpr const char* kCredentialPassword = "password";
constexpr const char* kCredentialCode = "otp";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool LooksLikeEmail(const std::string& email) {
    size_t at = email.find('@');
    return at != std::string::npos && at > 0 && email.find('.', at) != std::string::npos &&
           email.find(' ') == std::string::npos && email.back() != '.';
}

/// The value of the first credential of the given type: the body carries [{"type", "value"}, ...], as an array
/// or as the text of one.
std::string Credential(const Json& body, std::string_view type) {
    Json list = body["credential"];
    if (list.IsString()) list = Json::Parse(list.Text());
    for (const Json& item : list.Elements())
        if (item["type"].Text() == type) return item["value"].Text();
    return {};
}

std::string HashPassword(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.c_str(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return hash;
}

bool PasswordMatches(const Account& account, const std::string& password) {
    if (account.passwordHash.empty()) return false;
    return crypto_pwhash_str_verify(account.passwordHash.c_str(), password.c_str(), password.size()) == 0;
}

Json Mode(const char* mode) {
    Json json = Json::MakeObject();
    json.SetText("mode", mode);
    return json;
}

Json UserAccess() {
    Json modes = Json::MakeArray();
    modes.PushText(kSocialMode);
    Json access = Json::MakeObject();
    access.Set("playMode", Mode(kSocialMode)).Set("accessMode", Mode(kSocialMode)).Set("availableMode", modes);
    return access;
}

/// An alert about an e-mail address: the client's forms read the address back from the message.
Answer EmailAlert(std::string_view code, std::string_view text, const std::string& email) {
    Json alert = Answer::AlertJson(code, text, alertcommand::kNone);
    alert["alert"]["message"].SetText("email", email);
    return Answer::Ok(alert);
}

} // namespace

class AuthService final : public Service {
public:
    explicit AuthService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/auth/app-version", [this](const Request& r) { return AppVersion(r); });
        router.Post("/auth/signin", [this](const Request& r) { return SignIn(r); });
        router.Post("/auth/guest", [this](const Request& r) { return GuestSignIn(r); });
        router.Post("/auth/signup", [this](const Request& r) { return SignUp(r); });
        router.Post("/auth/verify-otp", [this](const Request& r) { return VerifyCode(r); });
        router.Post("/auth/resend-otp", [this](const Request& r) { return ResendCode(r); });
        router.Post("/auth/verify-token", [this](const Request& r) { return VerifyToken(r); });
        router.Post("/auth/keep-alive", [this](const Request& r) { return KeepAlive(r); });
        router.Post("/auth/lobby-connect", [this](const Request& r) { return LobbyConnect(r); });
        router.Post("/auth/accept-tos", [this](const Request& r) { return AcceptTerms(r); });
        router.Post("/auth/push-token", [this](const Request& r) { return PushToken(r); });
        router.Post("/auth/signout", [this](const Request& r) { return SignOut(r); });
    }

private:
    /// The answer of every successful sign-in: the session, the user and where the real-time lobby is.
    Answer SignedIn(const Account& account, const Request& request) {
        std::string skin = request.json["skin"].Text();
        Json session = Json::MakeObject();
        session.SetText("provider", account.provider)
            .SetText("ZentToken", account.sessionToken)
            .SetText("authToken", account.authToken)
            .SetText("acctype", account.provider)
            .SetText("skin", skin.empty() ? kDefaultSkin : skin)
            .Set("userAccess", UserAccess());
        Json body = Json::MakeObject();
        body.Set("sessionInfo", session).Set("userInfo", account.UserInfo()).Set("lobby", mContext.LobbyBlock());
        Answer answer = Answer::Ok(body);
        answer.headers.emplace_back("Set-Cookie", "JSESSIONID=" + Sessions::NewToken() + "; Path=/; HttpOnly");
        return answer;
    }

    Answer OpenAndAnswer(Account& account, const Request& request) {
        if (request.json["tos"].Text() == "true") account.tos = true;
        mContext.sessions.Open(account);
        return SignedIn(account, request);
    }

    // At start-up the client sends the tokens it kept: when they still name a live session it is signed in at
    // once; otherwise it gets nothing and shows its sign-in screens.
    Answer AppVersion(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account || account->authToken != request.json["authToken"].Text()) return Answer::Empty();
        return SignedIn(*account, request);
    }

    // Guests and e-mail accounts share one sign-in route; a guest names no e-mail address.
    Answer SignIn(const Request& request) {
        std::string provider = request.json["provider"].Text();
        bool guest = provider == provider::kGuest || (provider.empty() && request.json["useremail"].Text().empty());
        return guest ? GuestSignIn(request) : EmailSignIn(request);
    }

    Answer GuestSignIn(const Request& request) {
        std::string udid = request.json["udid"].Text();
        if (udid.empty()) return Answer::Alert(alertcode::kSystemFail, "This device has no identifier.");
        Account* account = mContext.store.FindGuest(udid);
        if (!account) {
            account = &mContext.store.Create();
            account->provider = provider::kGuest;
            account->udid = udid;
            account->userName = "guest" + account->Id();
            account->displayName = "Guest " + account->Id();
            account->chips = kStartingChips;
            account->tos = false;
            Log::Line("AUTH new guest account {}", account->id);
        }
        return OpenAndAnswer(*account, request);
    }

    // E-mail first: without a password the answer says whether to ask for one or to register the address.
    Answer EmailSignIn(const Request& request) {
        std::string email = Lower(request.json["useremail"].Text());
        if (!LooksLikeEmail(email)) return Answer::Alert(alertcode::kSystemFail, "Enter a valid e-mail address.");
        Account* account = mContext.store.FindByEmail(email);
        if (!account) return EmailAlert(alertcode::kCheckEmailNewUser, "No account uses this e-mail yet.", email);
        std::string password = Credential(request.json, kCredentialPassword);
        if (password.empty()) return EmailAlert(alertcode::kEnterPassword, "Enter your password.", email);
        if (!PasswordMatches(*account, password))
            return Answer::Alert(alertcode::kAuthFail, "The e-mail or the password is wrong.");
        return OpenAndAnswer(*account, request);
    }

    Answer SignUp(const Request& request) {
        std::string email = Lower(request.json["useremail"].Text());
        std::string password = Credential(request.json, kCredentialPassword);
        if (!LooksLikeEmail(email)) return Answer::Alert(alertcode::kSystemFail, "Enter a valid e-mail address.");
        if (password.size() < kMinPasswordLength)
            return Answer::Alert(alertcode::kNotValidPassword, "A password has at least 6 characters.");
        if (mContext.store.FindByEmail(email))
            return EmailAlert(alertcode::kAuthFail, "This e-mail already has an account.", email);

        Account& account = mContext.store.Create();
        account.provider = provider::kEmail;
        account.email = email;
        account.udid = request.json["udid"].Text();
        std::string name = request.json["username"].Text();
        account.userName = name.empty() ? email.substr(0, email.find('@')) : name;
        account.displayName = account.userName;
        account.passwordHash = HashPassword(password);
        account.chips = kStartingChips;
        account.tos = request.json["tos"].Text() == "true";
        Log::Line("AUTH new e-mail account {}", account.id);
        MailCode(account, "Welcome to Halvern Casino");
        return OpenAndAnswer(account, request);
    }

    void MailCode(Account& account, const std::string& subject) {
        account.otp = Sessions::NewCode();
        mContext.store.Save();
        mContext.mailer.Send({account.email, subject,
                              "Your one-time code is " + account.otp + ". Enter it in the game to confirm your e-mail.",
                              account.otp});
    }

    Answer VerifyCode(const Request& request) {
        std::string email = Lower(request.json["useremail"].Text());
        Account* account = mContext.store.FindByEmail(email);
        std::string code = Credential(request.json, kCredentialCode);
        if (!account || account->otp.empty() || code != account->otp)
            return Answer::Alert(alertcode::kOtpFail, "That code is not right. Ask for a new one.");
        account->otp.clear();
        account->validEmail = true;
        return OpenAndAnswer(*account, request);
    }

    Answer ResendCode(const Request& request) {
        std::string email = Lower(request.json["useremail"].Text());
        Account* account = mContext.store.FindByEmail(email);
        if (!account) return EmailAlert(alertcode::kCheckEmailNewUser, "No account uses this e-mail yet.", email);
        MailCode(*account, "Your Halvern Casino code");
        return Answer::Notice(alertcode::kResendOtpSuccess, "A new code is on its way.");
    }

    // The automatic sign-in: the auth token proves the player; a new session replaces the old one.
    Answer VerifyToken(const Request& request) {
        Account* account = mContext.sessions.CheckAuth(request.json["authToken"].Text());
        if (!account) return Answer::Alert(alertcode::kAuthFail, "Please sign in again.", alertcommand::kLogin);
        mContext.sessions.Open(*account);
        return SignedIn(*account, request);
    }

    Answer KeepAlive(const Request& request) {
        return mContext.SessionAccount(request) ? Answer::Empty() : Answer::SessionLost();
    }

    Answer LobbyConnect(const Request& request) {
        if (!mContext.SessionAccount(request)) return Answer::SessionLost();
        Json body = Json::MakeObject();
        body.Set("lobby", mContext.LobbyBlock());
        return Answer::Ok(body);
    }

    Answer AcceptTerms(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        account->tos = true;
        mContext.store.Save();
        return Answer::Empty();
    }

    Answer PushToken(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        account->pushToken = request.json["pnToken"].Text();
        mContext.store.Save();
        return Answer::Empty();
    }

    // Signing out twice, or with a session that has already ended, is not an error.
    Answer SignOut(const Request& request) {
        if (Account* account = mContext.SessionAccount(request)) mContext.sessions.Close(*account);
        return Answer::Empty();
    }

    ServiceContext& mContext;
};

static const ServiceRegistration<AuthService> kRegistration("auth");

} // namespace hv
