// E-mail accounts after the first step of sign-in: registration with a password, the mailed one-time code and
// its resending, choosing a password once the code is confirmed, a forgotten password, changing the password or
// the address, and turning a guest into an e-mail account (the guest keeps its balance). The rules they share with
// sign-in are in Account.h.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Log.h"
#include "backend/Mailer.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Sessions.h"
#include "backend/Store.h"

#include <initializer_list>

namespace hv {

namespace {

constexpr size_t kMinPasswordLength = 6;
constexpr int64_t kConnectGift = 10000;
constexpr std::string_view kNewPassword = "1042";
constexpr std::string_view kResetPassword = "1041";
constexpr const char* kCodeSent = "We mailed a code to your address.";

/// The alert with the lines its pop-up shows under the title.
Answer WithLines(const Json& alert, std::initializer_list<const char*> texts) {
    Json lines = Json::MakeArray();
    for (const char* text : texts)
        lines.PushText(text);
    alert["alert"]["message"].Set("msg", lines);
    return Answer::Ok(alert);
}

Answer CodeSent(const std::string& email) {
    return WithLines(accounts::EmailAlertJson(alertcode::kOtpSent, kCodeSent, email),
                     {"Confirm your address to keep your chips safe.", "You can also confirm it later."});
}

Answer WrongCode() {
    return WithLines(Answer::AlertJson(alertcode::kOtpFail, "That code is not right.", alertcommand::kNone),
                     {"That code is not right.", "Check the latest mail or ask for a new code."});
}

} // namespace

class RegistrationService final : public Service {
public:
    explicit RegistrationService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/auth/register", [this](const Request& r) { return Registration(r); });
        router.Post("/auth/verify-otp", [this](const Request& r) { return VerifyCode(r); });
        router.Post("/auth/resend-otp", [this](const Request& r) { return ResendCode(r); });
        router.Post("/auth/forgot-password", [this](const Request& r) { return ForgotPassword(r); });
        router.Post("/auth/change-password", [this](const Request& r) { return ChangePassword(r); });
        router.Post("/auth/email-update", [this](const Request& r) { return EmailUpdate(r); });
        router.Post("/auth/convert-guest-to-register-user", [this](const Request& r) { return Convert(r); });
        router.Post("/auth/user-account-activate-later", [this](const Request& r) { return ActivateLater(r); });
        router.Get("/auth/user-account-activate-now", [this](const Request& r) { return ActivateNow(r); });
        router.Post("/auth/attach-email", [this](const Request& r) { return AttachEmail(r); });
        router.Post("/auth/connect-fb", [this](const Request& r) { return ConnectFacebook(r); });
        router.Post("/control/next-code", [this](const Request& r) { return FixNextCode(r); });
    }

private:
    Answer Registration(const Request& request) {
        std::string email = accounts::Lower(request.json["useremail"].Text());
        std::string password = accounts::Credential(request.json, "password");
        if (!accounts::LooksLikeEmail(email))
            return Answer::Alert(alertcode::kSystemFail, "Enter a valid e-mail address.");
        if (password.size() < kMinPasswordLength)
            return Answer::Alert(alertcode::kNotValidPassword, "A password has at least 6 characters.");
        if (mContext.store.FindByEmail(email))
            return accounts::EmailAlert(alertcode::kSystemFail, "This e-mail already has an account.", email);
        Account& account = accounts::NewAccount(mContext, provider::kEmail, request);
        account.email = email;
        account.userName = email.substr(0, email.find('@'));
        account.displayName = account.userName;
        account.passwordHash = accounts::HashPassword(password);
        accounts::MailCode(mContext, account, "Welcome to Halvern Casino", request.json["udid"].Text());
        return CodeSent(email);
    }

    // A code confirms the address: an account with a password is signed in, one without is asked for one. A
    // password after a confirmed code becomes the account's password and signs in.
    Answer VerifyCode(const Request& request) {
        std::string email = accounts::Lower(request.json["useremail"].Text());
        Account* account = mContext.store.FindByEmail(email);
        std::string code = accounts::Credential(request.json, "otp");
        std::string password = accounts::Credential(request.json, "password");
        if (account && code.empty() && !password.empty()) return SetPassword(*account, password, request);
        if (!account || account->otp.empty() || code != account->otp) return WrongCode();
        account->otp.clear();
        account->validEmail = true;
        if (account->passwordHash.empty() || accounts::ResetRequested(*account)) {
            account->codeConfirmed = true;
            mContext.store.Save();
            return accounts::EmailAlert(kNewPassword, "Choose a password for your account.", email);
        }
        return accounts::OpenSession(mContext, *account, request);
    }

    Answer SetPassword(Account& account, const std::string& password, const Request& request) {
        if (!account.codeConfirmed) return WrongCode();
        if (password.size() < kMinPasswordLength)
            return Answer::Alert(alertcode::kNotValidPassword, "A password has at least 6 characters.");
        account.passwordHash = accounts::HashPassword(password);
        account.codeConfirmed = false;
        accounts::ResetRequested(account, false);
        Log::Line("AUTH account {} has a new password", account.id);
        return accounts::OpenSession(mContext, account, request);
    }

    Answer ResendCode(const Request& request) {
        std::string email = accounts::Lower(request.json["useremail"].Text());
        Account* account = mContext.store.FindByEmail(email);
        if (!account) return accounts::EmailAlert(alertcode::kCheckEmailNewUser, "No account uses this e-mail.", email);
        accounts::MailCode(mContext, *account, "Your Halvern Casino code", request.json["udid"].Text());
        return accounts::EmailAlert(alertcode::kResendOtpSuccess, "A new code is on its way.", email);
    }

    // A forgotten password: the next e-mail sign-in mails a code instead of asking for the password, and the
    // confirmed code lets the player choose a new one. Until then the old password still works.
    Answer ForgotPassword(const Request& request) {
        std::string email = accounts::Lower(request.json["useremail"].Text());
        Account* account = mContext.store.FindByEmail(email);
        if (!account) return accounts::EmailAlert(alertcode::kCheckEmailNewUser, "No account uses this e-mail.", email);
        accounts::ResetRequested(*account, true);
        mContext.store.Save();
        return accounts::EmailAlert(
            kResetPassword, "Sign in again with your address: we will mail you a code to choose a new password.",
            email);
    }

    // The signed-in player's password, with the current one as proof; the answer is a fresh sign-in.
    Answer ChangePassword(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) account = mContext.store.FindByEmail(accounts::Lower(request.json["useremail"].Text()));
        if (!account) return Answer::SessionLost();
        std::string current = accounts::Credential(request.json, "oldpassword");
        std::string next = accounts::Credential(request.json, "password");
        if (!accounts::PasswordMatches(*account, current))
            return Answer::Alert(alertcode::kNotValidPassword, "The current password is not right.");
        if (next.size() < kMinPasswordLength)
            return Answer::Alert(alertcode::kNotValidPassword, "A password has at least 6 characters.");
        account->passwordHash = accounts::HashPassword(next);
        return accounts::OpenSession(mContext, *account, request);
    }

    // A waiting account moves to another address; the code goes there.
    Answer EmailUpdate(const Request& request) {
        std::string email = accounts::Lower(request.json["useremail"].Text());
        std::string old = accounts::Lower(request.json["olduseremail"].Text());
        if (!accounts::LooksLikeEmail(email))
            return Answer::Alert(alertcode::kOtpFail, "Enter a valid e-mail address.");
        if (mContext.store.FindByEmail(email))
            return accounts::EmailAlert(alertcode::kSystemFail, "This e-mail already has an account.", email);
        Account* account = mContext.store.FindByEmail(old);
        if (!account || account->validEmail)
            return Answer::Alert(alertcode::kSystemFail, "This address can no longer be changed.");
        account->email = email;
        accounts::MailCode(mContext, *account, "Your Halvern Casino code", request.json["udid"].Text());
        return CodeSent(email);
    }

    // A guest names an address: the guest account itself takes it and waits for the code, so the balance stays.
    Answer Convert(const Request& request) {
        Account* guest = mContext.sessions.CheckAuth(request.json["authToken"].Text());
        if (!guest || guest->provider != provider::kGuest)
            return Answer::Alert(alertcode::kAuthFail, "Only a guest account can be converted.", alertcommand::kLogin);
        std::string social = request.json["provider"].Text();
        if (social == provider::kFacebook || social == provider::kApple) return ConvertSocial(*guest, social, request);
        std::string email = accounts::Lower(request.json["useremail"].Text());
        if (!accounts::LooksLikeEmail(email))
            return Answer::Alert(alertcode::kSystemFail, "Enter a valid e-mail address.");
        if (request.json["checkEmail"].Text() == "true" && !mContext.store.FindByEmail(email)) {
            Json alert =
                accounts::AlertWithActions(alertcode::kCheckEmailNewUser, "Save your guest account under this address?",
                                           {{"CONTINUE", "CONTINUE"}, {"BACK", "CLOSE"}});
            alert["alert"]["message"].SetText("email", email);
            return Answer::Ok(alert);
        }
        if (mContext.store.FindByEmail(email))
            return accounts::EmailAlert(alertcode::kAuthFail, "This e-mail already has an account.", email);
        guest->provider = provider::kEmail;
        guest->email = email;
        guest->userName = email.substr(0, email.find('@'));
        guest->displayName = guest->userName;
        guest->udid.clear();
        if (std::string password = accounts::Credential(request.json, "password");
            password.size() >= kMinPasswordLength)
            guest->passwordHash = accounts::HashPassword(password);
        Log::Line("AUTH guest {} becomes an e-mail account", guest->id);
        accounts::MailCode(mContext, *guest, "Welcome to Halvern Casino", request.json["udid"].Text());
        return CodeSent(email);
    }

    Answer ConvertSocial(Account& guest, const std::string& name, const Request& request) {
        std::string token = accounts::Credential(request.json, name == provider::kApple ? "code" : "token");
        auto grant = accounts::TakeGrant(token, name);
        if (!grant) return Answer::Alert(alertcode::kAuthFail, "That sign-in has expired. Please try again.");
        guest.provider = name;
        guest.socialId = grant->userId;
        guest.userName = grant->name;
        guest.displayName = grant->name;
        guest.udid.clear();
        Log::Line("AUTH guest {} becomes a {} account", guest.id, name);
        return accounts::OpenSession(mContext, guest, request);
    }

    // An address still waiting for its code may play now and confirm it later, on the device the code was asked
    // for. A confirmed address signs in with its password; another device has to ask for a code of its own.
    Answer ActivateLater(const Request& request) {
        Account* account = mContext.store.FindByEmail(accounts::Lower(request.json["useremail"].Text()));
        if (!account) return Answer::Alert(alertcode::kSystemFail, "No account uses this e-mail.");
        if (!accounts::MayConfirmLater(*account, request.json["udid"].Text()))
            return Answer::Alert(alertcode::kSystemFail, "Sign in to play with this account.");
        return accounts::OpenSession(mContext, *account, request);
    }

    // The signed-in player confirms the address now: a code goes out, or nothing is left to confirm.
    Answer ActivateNow(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        if (account->validEmail || account->email.empty()) return Answer::Empty();
        accounts::MailCode(mContext, *account, "Confirm your Halvern Casino address",
                           accounts::SessionDevice(*account));
        return CodeSent(account->email);
    }

    // The migration prompt attaches an address to the device's guest; the code then confirms it. An address that
    // cannot be taken asks again, with the prompt's own question.
    Answer AttachEmail(const Request& request) {
        Account* guest = mContext.store.FindGuest(request.json["udid"].Text());
        std::string email = accounts::Lower(request.json["useremail"].Text());
        if (!guest) return Answer::Alert(alertcode::kSystemFail, "This device has no guest account.");
        if (!accounts::LooksLikeEmail(email)) return accounts::MigrationOffer("Enter a valid e-mail address.", "");
        if (mContext.store.FindByEmail(email))
            return accounts::MigrationOffer("This e-mail already has an account. Enter another address.", "");
        guest->provider = provider::kEmail;
        guest->email = email;
        guest->userName = email.substr(0, email.find('@'));
        guest->displayName = guest->userName;
        guest->udid.clear();
        accounts::EndMigration(*guest);
        Log::Line("AUTH guest {} attached an e-mail", guest->id);
        accounts::MailCode(mContext, *guest, "Welcome to Halvern Casino", request.json["udid"].Text());
        return CodeSent(email);
    }

    // Links a Facebook grant to the signed-in account, with a welcome gift for connecting.
    Answer ConnectFacebook(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        auto grant = accounts::TakeGrant(accounts::Credential(request.json, "token"), provider::kFacebook);
        if (!grant) return Answer::Alert(alertcode::kAuthFail, "That sign-in has expired. Please try again.");
        account->socialId = grant->userId;
        // Connecting is welcomed once an account, however often it connects again.
        mContext.store.Post(
            *account,
            {.amount = kConnectGift, .kind = ledger::kGift, .reference = "facebook " + account->Id(), .once = true});
        mContext.store.Save();
        Json balance = Json::MakeObject();
        balance.SetText("balance", std::to_string(account->Chips()));
        Json body = Json::MakeObject();
        body.SetText("Message", "Facebook is connected.").Set("chips", balance);
        return Answer::Ok(body);
    }

    Answer FixNextCode(const Request& request) {
        mContext.mailer.FixNextCode(request.json["code"].Text());
        return Answer::Empty();
    }

    ServiceContext& mContext;
};

static const ServiceRegistration<RegistrationService> kRegistration("registration");

} // namespace hv
