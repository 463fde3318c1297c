#include "backend/Account.h"

namespace hv {

namespace {

std::string BoolText(bool value) { return value ? "true" : "false"; }

Json Balance(int64_t amount) {
    Json balance = Json::MakeObject();
    balance.SetText("balance", std::to_string(amount));
    return balance;
}

} // namespace

Json Account::ToJson() const {
    Json json = Json::MakeObject();
    json.SetText("id", Id())
        .SetText("provider", provider)
        .SetText("udid", udid)
        .SetText("email", email)
        .SetText("userName", userName)
        .SetText("displayName", displayName)
        .SetText("passwordHash", passwordHash)
        .SetText("chips", std::to_string(chips))
        .SetText("coins", std::to_string(coins))
        .SetText("validEmail", BoolText(validEmail))
        .SetText("tos", BoolText(tos))
        .SetText("otp", otp)
        .SetText("sessionToken", sessionToken)
        .SetText("authToken", authToken)
        .SetText("pushToken", pushToken)
        .Set("data", data.IsObject() ? data : Json::MakeObject());
    return json;
}

Account Account::FromJson(const Json& json) {
    Account account;
    account.id = json["id"].Int();
    account.provider = json["provider"].Text();
    account.udid = json["udid"].Text();
    account.email = json["email"].Text();
    account.userName = json["userName"].Text();
    account.displayName = json["displayName"].Text();
    account.passwordHash = json["passwordHash"].Text();
    account.chips = json["chips"].Int();
    account.coins = json["coins"].Int();
    account.validEmail = json["validEmail"].Bool();
    account.tos = json["tos"].Bool();
    account.otp = json["otp"].Text();
    account.sessionToken = json["sessionToken"].Text();
    account.authToken = json["authToken"].Text();
    account.pushToken = json["pushToken"].Text();
    account.data = json["data"].IsObject() ? json["data"] : Json::MakeObject();
    return account;
}

Json Account::UserInfo() const {
    Json settings = Json::MakeObject();
    settings.SetText("sound", "true").SetText("pln", "true").SetText("en", "true").SetText("pn", "true");
    Json profile = Json::MakeObject();
    profile.Set("chips", Balance(chips)).Set("coins", Balance(coins)).Set("settings", settings);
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

} // namespace hv
