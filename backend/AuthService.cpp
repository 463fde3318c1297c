// Accounts and sessions: the start-up check, sign-in (guest, e-mail first, and the two social sign-ins through
// their stand-in pages), signing in again with the auth token, keep-alive, the lobby connection, the push token,
// the settings menu and its switches, the device code, and sign-out. Registration, codes and passwords are in
// the registration service; both use the account rules of Account.h.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Landing.h"
#include "backend/Levels.h"
#include "backend/Log.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Sessions.h"
#include "backend/Store.h"

namespace hv {

namespace {

constexpr const char* kCheckEmailTitle = "New here?";
constexpr const char* kCallbackScheme = "com.halvern.casino";
constexpr std::string_view kGoogle = "G+";
constexpr std::string_view kTwitter = "TWT";
constexpr std::string_view kDeviceCode = "1037";
constexpr std::string_view kRealMoneyClosed = "1060";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kEarlierKey = "earlier"; // an e-mail account carried over from the earlier app
constexpr int kBadRequest = 400;

/// A guest's names, made from the account id so that no two guests share one. The shown name is short enough for
/// the header, which cuts names past seven characters.
void NameGuest(Account& guest) {
    guest.userName = "guest" + guest.Id();
    guest.displayName = "G-" + guest.Id();
}

Answer Html(const std::string& page) {
    Answer answer;
    answer.body = page;
    answer.contentType = kHtml;
    return answer;
}

std::string PageAround(const std::string& title, const std::string& body) {
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title +
           "</title><style>body{font-family:sans-serif;background:#2a1260;color:#fff;text-align:center;"
           "padding:48px}a{display:inline-block;margin-top:32px;padding:20px 40px;border-radius:16px;"
           "background:#2bd46b;color:#10301c;font-weight:bold;text-decoration:none}</style></head><body><h1>" +
           title + "</h1>" + body + "</body></html>";
}

/// The menu's captions in the player's language ("it"), English otherwise.
struct Caption {
    const char* id;
    const char* en;
    const char* it;
};
constexpr Caption kCaptions[] = {
    {"sound", "Sound", "Suono"},
    {"pushnotif", "Notifications", "Notifiche"},
    {"register", "Save your account", "Salva il tuo account"},
    {"cngpwd", "Change password", "Cambia password"},
    {"authenticate_now", "Confirm your e-mail now", "Conferma ora la tua e-mail"},
    {"support", "Contact support", "Contatta l'assistenza"},
    {"login", "Sign in", "Accedi"},
    {"logout", "Sign out", "Esci"},
    {"desc", "Player ID", "ID giocatore"},
    {"lemail", "E-mail news", "Novità via e-mail"},
    {"selfex", "Self exclusion", "Autoesclusione"},
    {"clsacct", "Close real-money account", "Chiudi il conto con denaro reale"},
};

const char* CaptionOf(const char* id, const std::string& language) {
    for (const Caption& caption : kCaptions)
        if (std::string_view(caption.id) == id) return language == "it" ? caption.it : caption.en;
    return id;
}

/// One switch row of the settings menu.
Json SwitchItem(const char* id, const char* name, bool on) {
    Json item = Json::MakeObject();
    item.SetText("id", id).SetText("name", name).SetText("value", on ? "true" : "false").SetText("sts", "enabled");
    return item;
}

Json Item(const char* id, const char* name) {
    Json item = Json::MakeObject();
    item.SetText("id", id).SetText("name", name).SetText("sts", "enabled");
    return item;
}

/// The menu group's id says what kind of account this is.
const char* AccountKind(const Account& account) {
    if (account.provider == provider::kGuest) return "GUST";
    if (account.provider == provider::kFacebook) return "FB";
    if (account.provider == provider::kApple) return "APL";
    return account.validEmail ? "EA" : "EAL";
}

Json GuestOffer() {
    Json buttons = Json::MakeArray();
    for (auto [text, command] : {std::pair{"E-MAIL", "LOGIN"}, {"FACEBOOK", "LOGIN_FB"}, {"APPLE", "LOGIN_APL"}}) {
        Json button = Json::MakeObject();
        button.SetText("text", text).SetText("cmd", command);
        buttons.Push(button);
    }
    Json desc = Json::MakeArray();
    desc.PushText("Keep your chips on every device: turn your guest account into a full one.");
    Json content = Json::MakeObject();
    content.Set("desc", desc).Set("btns", buttons).SetText("chips", "");
    return content;
}

} // namespace

class AuthService final : public Service {
public:
    explicit AuthService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/auth/app-version", [this](const Request& r) { return AppVersion(r); });
        router.Post("/auth/signin", [this](const Request& r) { return SignIn(r); });
        router.Post("/auth/guest", [this](const Request& r) { return GuestSignIn(r); });
        router.Post("/auth/verify-token", [this](const Request& r) { return VerifyToken(r); });
        router.Post("/auth/keep-alive", [this](const Request& r) { return KeepAlive(r); });
        router.Post("/auth/lobby-connect", [this](const Request& r) { return LobbyConnect(r); });
        router.Post("/auth/accept-tos", [this](const Request& r) { return AcceptTerms(r); });
        router.Post("/auth/push-token", [this](const Request& r) { return PushToken(r); });
        router.Post("/auth/signout", [this](const Request& r) { return SignOut(r); });
        router.Post("/auth/settings", [this](const Request& r) { return Settings(r); });
        router.Post("/auth/set-user-info", [this](const Request& r) { return SetUserInfo(r); });
        router.Get("/auth/get-device-otp", [this](const Request& r) { return DeviceCode(r); });
        router.Post("/auth/im-new-chips", [this](const Request& r) { return NewPlayerChips(r); });
        router.Post("/auth/close-rmg-account", [this](const Request& r) { return CloseRealMoneyAccount(r); });
        router.Post("/control/migrating", [this](const Request& r) { return MarkMigrating(r); });
        router.Post("/control/earlier-account", [this](const Request& r) { return EarlierAccount(r); });
        router.Get("/auth/facebook/", [this](const Request& r) { return FacebookPage(r); });
        router.Get("/auth/facebook/continue", [this](const Request& r) { return Grant(r, provider::kFacebook); });
        router.Get("/auth/apple/index.html", [this](const Request& r) { return ApplePage(r); });
        router.Get("/auth/apple/continue", [this](const Request& r) { return Grant(r, provider::kApple); });
    }

private:
    // At start-up the client sends the tokens it kept: when they still name a live session it is signed in at
    // once; otherwise it gets only the landing page's block and shows its sign-in screens. Both carry that block.
    Answer AppVersion(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        const bool live = account && account->authToken == request.json["authToken"].Text();
        Answer answer = live ? accounts::SignedIn(mContext, *account, request) : Answer::Empty();
        Json body = Json::Parse(answer.body);
        body.Set("hvlandingDetails", landing::Details(mContext));
        // The helpline again at the top, where the client keeps it for the consent step of the sign-in.
        body.Set("gambling", body["hvlandingDetails"]["gambling"].Clone());
        Json policy = Json::MakeObject();
        policy.SetText("text", "I agree to the prize draw licensor's terms.")
            .SetText("policyText", "Licensor's privacy policy")
            .SetText("policyUrl", mContext.BaseUrl() + "/pages/licensor");
        body.Set("privacyPolicy", policy);
        answer.body = body.Dump();
        return answer;
    }

    Answer SignIn(const Request& request) {
        std::string name = request.json["provider"].Text();
        if (name == provider::kFacebook || name == provider::kApple) return SocialSignIn(request, name);
        // Google and Twitter are switched off in the client; a sign-in that names them anyway is refused.
        if (name == kGoogle || name == kTwitter)
            return Answer::Alert(alertcode::kAuthFail, "This sign-in is not offered.");
        bool guest = name == provider::kGuest || (name.empty() && request.json["useremail"].Text().empty());
        return guest ? GuestSignIn(request) : EmailSignIn(request);
    }

    Answer GuestSignIn(const Request& request) {
        std::string udid = request.json["udid"].Text();
        if (udid.empty()) return Answer::Alert(alertcode::kSystemFail, "This device has no identifier.");
        Account* account = mContext.store.FindGuest(udid);
        if (!account) {
            account = &accounts::NewAccount(mContext, provider::kGuest, request);
            account->udid = udid;
            NameGuest(*account);
            account->tos = false;
            if (mNextGuestMigrates) {
                accounts::MarkMigrating(*account, *mNextGuestMigrates);
                mNextGuestMigrates.reset();
            }
        }
        // A guest an earlier edition left keeps being asked for an address until one is attached.
        if (accounts::Migrating(*account))
            return accounts::MigrationOffer("Your chips from the earlier app are waiting for you.",
                                            account->data["migration"]["email"].Text());
        return accounts::OpenSession(mContext, *account, request);
    }

    // E-mail first. The first step ("checkEmail" true) only says what comes next: the password of a known
    // address, or the confirmation of a new one. Going on with a new address ("checkEmail" false) keeps it
    // waiting for its mailed code. With a password it signs in.
    Answer EmailSignIn(const Request& request) {
        std::string email = accounts::Lower(request.json["useremail"].Text());
        if (!accounts::LooksLikeEmail(email))
            return Answer::Alert(alertcode::kSystemFail, "Enter a valid e-mail address.");
        Account* account = mContext.store.FindByEmail(email);
        std::string password = accounts::Credential(request.json, "password");
        bool firstStep = request.json["checkEmail"].Text() == "true";
        if (!account && firstStep) return CheckNewEmail(email);
        if (!account) return StartAccount(request, email);
        if (account->passwordHash.empty() || (password.empty() && accounts::ResetRequested(*account))) {
            accounts::MailCode(mContext, *account, "Your Halvern Casino code", request.json["udid"].Text());
            Json alert = accounts::EmailAlertJson(alertcode::kOtpSent, "We mailed a code to your address.", email);
            // An account carried over from the earlier app shows the player what it brings before the code.
            if (account->data[kEarlierKey].Bool()) alert["alert"]["message"].Set("data", EarlierSummary(*account));
            return Answer::Ok(alert);
        }
        // The address-only sign-in form ("migrateHvUser" false) signs a known account in with a mailed code.
        if (password.empty() && request.json["migrateHvUser"].Text() == "false") {
            accounts::MailCode(mContext, *account, "Your Halvern Casino code", request.json["udid"].Text());
            return accounts::EmailAlert(alertcode::kLinkDevice, "We mailed a code to sign in on this device.", email);
        }
        if (password.empty()) return accounts::EmailAlert(alertcode::kEnterPassword, "Enter your password.", email);
        if (!accounts::PasswordMatches(*account, password))
            return Answer::Alert(alertcode::kNotValidPassword, "That password is not right.");
        return accounts::OpenSession(mContext, *account, request);
    }

    Answer CheckNewEmail(const std::string& email) {
        Json alert = accounts::AlertWithActions(alertcode::kCheckEmailNewUser,
                                                "No account uses this address yet. Make a new one with it?",
                                                {{"CONTINUE", "CONTINUE"}, {"BACK", "CLOSE"}});
        alert["alert"]["message"].SetText("email", email).SetText("title", kCheckEmailTitle);
        return Answer::Ok(alert);
    }

    // A new address, or a guest's conversion: the account waits for its mailed code, then for a password.
    Answer StartAccount(const Request& request, const std::string& email) {
        Account& account = accounts::NewAccount(mContext, provider::kEmail, request);
        account.email = email;
        account.userName = email.substr(0, email.find('@'));
        account.displayName = account.userName;
        accounts::MailCode(mContext, account, "Welcome to Halvern Casino", request.json["udid"].Text());
        return accounts::EmailAlert(alertcode::kOtpSent, "We mailed a code to your address.", email);
    }

    // The stand-in pages grant a token; the client's sign-in sends it back as its credential.
    Answer SocialSignIn(const Request& request, const std::string& name) {
        std::string token = accounts::Credential(request.json, name == provider::kApple ? "code" : "token");
        auto grant = accounts::TakeGrant(token, name);
        if (!grant) return Answer::Alert(alertcode::kAuthFail, "That sign-in has expired. Please try again.");
        const accounts::SocialGrant& who = *grant;
        Account* account = mContext.store.FindIf(
            [&](const Account& a) { return a.provider == who.provider && a.socialId == who.userId; });
        if (!account) {
            account = &accounts::NewAccount(mContext, who.provider.c_str(), request);
            account->socialId = who.userId;
            account->userName = who.name;
            account->displayName = who.name;
            account->tos = true;
        }
        return accounts::OpenSession(mContext, *account, request);
    }

    Answer FacebookPage(const Request& request) {
        std::string link = "/auth/facebook/continue?fbid=" + request.Query("fbid");
        return Html(PageAround("Facebook sign-in (stand-in)",
                               "<p>This local page stands in for the Facebook sign-in.</p><a id=\"continue\" href=\"" +
                                   link + "\">Continue as Facebook Player</a>"));
    }

    Answer ApplePage(const Request&) {
        return Html(PageAround("Sign in with Apple (stand-in)",
                               "<p>This local page stands in for the Apple sign-in.</p><a id=\"continue\" "
                               "href=\"/auth/apple/continue\">Continue as Apple Player</a>"
                               "<script>setTimeout(function(){window.location.href='/auth/apple/continue'},500)"
                               "</script>"));
    }

    // The page's consent: a redirection to the app's call-back address with a fresh token.
    Answer Grant(const Request&, const char* name) {
        bool apple = std::string_view(name) == provider::kApple;
        accounts::SocialGrant grant{name, apple ? "apple-player-1" : "facebook-player-1",
                                    apple ? "Apple Player" : "Facebook Player"};
        std::string token = accounts::Grant(grant);
        std::string link = std::string(kCallbackScheme) + "://auth?idla=auth&lt=" + name;
        link += apple ? "&code=" + token + "&id_token=" + Sessions::NewToken()
                      : "&access_token=" + token + "&user_id=" + grant.userId;
        link += "&display_name=" + std::string(apple ? "Apple%20Player" : "Facebook%20Player");
        Log::Line("AUTH {} sign-in granted", name);
        // The browser follows a redirection to the app's address; the web view is sent there by the page.
        Answer answer = Html(PageAround("Signed in", "<a id=\"back\" href=\"" + link +
                                                         "\">Back to the game</a><script>window.location.href=" +
                                                         "document.getElementById('back').href</script>"));
        if (apple) return answer;
        answer.status = 302;
        answer.headers.emplace_back("Location", link);
        return answer;
    }

    // The automatic sign-in: the auth token proves the player; a new session replaces the old one.
    Answer VerifyToken(const Request& request) {
        Account* account = mContext.sessions.CheckAuth(request.json["authToken"].Text());
        if (!account) return Answer::Alert(alertcode::kAuthFail, "Please sign in again.", alertcommand::kLogin);
        return accounts::OpenSession(mContext, *account, request);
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

    // The rows of the settings pop-up for this kind of account, with the stored switches.
    Answer Settings(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const char* kind = AccountKind(*account);
        bool guest = account->provider == provider::kGuest;
        Json items = Json::MakeArray();
        const std::string language = account->Language();
        auto caption = [&](const char* id) { return CaptionOf(id, language); };
        items.Push(SwitchItem("sound", caption("sound"), account->Setting("sound")));
        items.Push(SwitchItem("pushnotif", caption("pushnotif"), account->Setting("pushnotif")));
        if (guest) items.Push(Item("register", caption("register")));
        if (account->provider == provider::kEmail) items.Push(Item("cngpwd", caption("cngpwd")));
        // An address that waits for its code can be confirmed from here.
        if (account->provider == provider::kEmail && !account->validEmail)
            items.Push(Item("authenticate_now", caption("authenticate_now")));
        // The operator's responsible-gaming rows belong to accounts that are not guests.
        if (!guest) {
            items.Push(SwitchItem("lemail", caption("lemail"), account->Setting("lemail")));
            items.Push(Item("selfex", caption("selfex")));
            items.Push(Item("clsacct", caption("clsacct")));
        }
        Json support = Item("support", caption("support"));
        support.SetText("email", "support@halvern.example");
        items.Push(support);
        items.Push(Item(guest ? "login" : "logout", caption(guest ? "login" : "logout")));
        Json group = Json::MakeObject();
        group.SetText("id", kind).SetText("name", guest ? account->displayName : account->email).Set("items", items);
        if (account->email.empty()) group.SetText("name", account->displayName);
        Json menu = Json::MakeArray();
        menu.Push(group);
        Json user = Json::MakeObject();
        user.SetText("desc", caption("desc")).SetText("id", account->Id()).SetText("skin", account->provider);
        Json body = Json::MakeObject();
        body.Set("menu", menu)
            .SetText("tos", mContext.BaseUrl() + "/pages/terms")
            .SetText("prp", mContext.BaseUrl() + "/pages/privacy")
            .SetText("faq", "")
            .Set("userInfo", user);
        if (guest) body.Set("gucContent", GuestOffer());
        return Answer::Ok(body);
    }

    // One switch or the language; the answer echoes the stored row.
    Answer SetUserInfo(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        for (auto [key, id] : {std::pair{"sound", "sound"}, {"pn", "pushnotif"}, {"lemail", "lemail"}}) {
            if (!request.json.Has(key)) continue;
            account->Setting(id, request.json[key].Bool());
            mContext.store.Save();
            Log::Line("AUTH settings of {}: {} {}", account->id, id, account->Setting(id) ? "on" : "off");
            return Answer::Ok(SwitchItem(id, id, account->Setting(id)));
        }
        if (request.json.Has("language")) {
            if (!account->data["settings"].IsObject()) account->Setting("sound", account->Setting("sound"));
            account->data["settings"].SetText("language", request.json["language"].Text());
            mContext.store.Save();
            return Answer::Empty();
        }
        return Answer::Alert(alertcode::kSystemFail, "Nothing to change.");
    }

    // A device whose guest an earlier edition left: made when missing, then asked for an address at sign-in.
    // Without a "udid" it is the next device whose guest signs in for the first time.
    Answer MarkMigrating(const Request& request) {
        std::string udid = request.json["udid"].Text();
        std::string email = accounts::Lower(request.json["email"].Text());
        if (udid.empty()) {
            mNextGuestMigrates = email;
            return Answer::Empty();
        }
        Account* guest = mContext.store.FindGuest(udid);
        if (!guest) {
            guest = &accounts::NewAccount(mContext, provider::kGuest, request);
            NameGuest(*guest);
        }
        accounts::MarkMigrating(*guest, email);
        mContext.store.Save();
        Json body = Json::MakeObject();
        body.SetText("id", guest->Id());
        return Answer::Ok(body);
    }

    // An e-mail account the earlier app kept, carried over without a password: its first sign-in mails a code
    // and shows what the account brings.
    Answer EarlierAccount(const Request& request) {
        std::string email = accounts::Lower(request.json["email"].Text());
        if (!accounts::LooksLikeEmail(email))
            return Answer::Error(kBadRequest, "an earlier account needs a valid email");
        Account* account = mContext.store.FindByEmail(email);
        if (!account) {
            account = &accounts::NewAccount(mContext, provider::kEmail, request);
            account->email = email;
            account->userName = email.substr(0, email.find('@'));
            account->displayName = account->userName;
        }
        account->data.Set(kEarlierKey, Json::FromBool(true));
        if (request.json.Has("xp")) levels::SetXp(*account, request.json["xp"].Int());
        mContext.store.Save();
        Json body = Json::MakeObject();
        body.SetText("id", account->Id());
        return Answer::Ok(body);
    }

    // {"title", "userLevel", "userChips", "lylt", "userXp", "img"}: the account as the earlier app left it.
    Json EarlierSummary(const Account& account) const {
        const levels::Standing standing = levels::Of(account);
        const Json level = levels::Block(account, mContext.BaseUrl());
        Json summary = Json::MakeObject();
        summary.SetText("title", "Your account from the earlier app is here.")
            .SetText("userLevel", std::to_string(standing.level))
            .Set("userChips", Json::FromInt(account.Chips()))
            .SetText("lylt", level["lylt"].Text())
            .SetText("userXp", std::to_string(standing.xp))
            .SetText("img", level["img"].Text());
        return summary;
    }

    // A social casino keeps no real money: closing that account only records the wish and says so.
    Answer CloseRealMoneyAccount(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        account->data.SetText("realMoneyClosed", "true");
        mContext.store.Save();
        Log::Line("AUTH real-money account of {} closed", account->id);
        return Answer::Notice(kRealMoneyClosed, "Your real-money account is closed. You can keep playing with chips.");
    }

    // The balance a new player starts with: the device's guest account.
    Answer NewPlayerChips(const Request& request) {
        Account* account = mContext.store.FindGuest(request.json["udid"].Text());
        if (!account) return Answer::Alert(alertcode::kSystemFail, "This device has no guest account.");
        Json balance = Json::MakeObject();
        balance.SetText("balance", std::to_string(account->Chips()));
        Json body = Json::MakeObject();
        body.Set("chips", balance);
        return Answer::Ok(body);
    }

    Answer DeviceCode(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        Json alert =
            Answer::AlertJson(kDeviceCode, "Enter this code on your other device.", alertcommand::kNone, "message");
        alert["alert"]["message"].SetText("otp", Sessions::NewCode());
        return Answer::Ok(alert);
    }

    ServiceContext& mContext;
    std::optional<std::string> mNextGuestMigrates; // the address an earlier edition knew ("" for none)
};

static const ServiceRegistration<AuthService> kRegistration("auth");

} // namespace hv
