// Registration with a mailed code: the address and a password make an account that waits for its code; the code
// (through the one-time-code route) confirms the address and signs the player in.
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

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool LooksLikeEmail(const std::string& email) {
    size_t at = email.find('@');
    return at != std::string::npos && at > 0 && email.find('.', at) != std::string::npos &&
           email.find(' ') == std::string::npos && email.back() != '.';
}

std::string Password(const Json& body) {
    Json list = body["credential"];
    if (list.IsString()) list = Json::Parse(list.Text());
    for (const Json& item : list.Elements())
        if (item["type"].Text() == "password") return item["value"].Text();
    return {};
}

std::string HashPassword(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.c_str(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return hash;
}

Answer EmailAlert(std::string_view code, std::string_view text, const std::string& email) {
    Json alert = Answer::AlertJson(code, text, alertcommand::kNone);
    alert["alert"]["message"].SetText("email", email);
    return Answer::Ok(alert);
}

} // namespace

class RegistrationService final : public Service {
public:
    explicit RegistrationService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/auth/register", [this](const Request& r) { return Registration(r); });
    }

private:
    Answer Registration(const Request& request) {
        std::string email = Lower(request.json["useremail"].Text());
        std::string password = Password(request.json);
        if (!LooksLikeEmail(email)) return Answer::Alert(alertcode::kSystemFail, "Enter a valid e-mail address.");
        if (password.size() < kMinPasswordLength)
            return Answer::Alert(alertcode::kNotValidPassword, "A password has at least 6 characters.");
        if (mContext.store.FindByEmail(email))
            return EmailAlert(alertcode::kSystemFail, "This e-mail already has an account.", email);

        Account& account = mContext.store.Create();
        account.provider = provider::kEmail;
        account.email = email;
        account.udid = request.json["udid"].Text();
        account.userName = email.substr(0, email.find('@'));
        account.displayName = account.userName;
        account.passwordHash = HashPassword(password);
        account.chips = kStartingChips;
        account.tos = request.json["tos"].Text() == "true";
        account.otp = Sessions::NewCode();
        mContext.store.Save();
        Log::Line("AUTH new e-mail account {} waits for its code", account.id);
        mContext.mailer.Send({email, "Welcome to Halvern Casino",
                              "Your one-time code is " + account.otp + ". Enter it in the game to confirm your e-mail.",
                              account.otp});
        return EmailAlert(alertcode::kOtpSent, "We sent a code to your e-mail.", email);
    }

    ServiceContext& mContext;
};

static const ServiceRegistration<RegistrationService> kRegistration("registration");

} // namespace hv
