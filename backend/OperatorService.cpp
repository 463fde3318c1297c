// The land casino's loyalty programme, as far as the game sees it: the player's loyalty card (linked through the
// card sign-in page, which trades a card number and PIN for a one-use token), the loyalty coins the game pays and
// their conversion into chips or card dollars at fixed rates.
//
// State: the operator section keeps the tokens handed out ({"tokens": {token: card number}}); an account keeps its
// card and card dollars under "operator" ({"card": number, "dollars": "N", "conversions": "N"}). Chips and coins
// move only through the ledger; a link pays its gift once per account and card, and every conversion posts under a
// reference of its own, so a repeated answer never pays twice.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Operator.h"
#include "backend/Random.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/ServerClock.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Store.h"
#include "base/Files.h"

#include <array>
#include <string>

#ifndef HALVERN_BACKEND_PAGES
// Stands in when the build names no pages folder; being a relative path, it is looked up from the
// directory the server runs in.
#define HALVERN_BACKEND_PAGES "backend/pages"
#endif

namespace hv {

namespace {

// One key for two places: the store's section with tokens and the armed prompt, and the object
// inside each account's data.
constexpr const char* kSection = "operator";
// Serves both as the route and, after BaseUrl(), as the address given to the client, so the two
// cannot drift apart. The check route is spelled out on its own in Register.
constexpr const char* kSignInPage = "/pages/card-signin";
constexpr const char* kSuccess = "SUCCESS";
constexpr const char* kFailure = "FAILURE";
constexpr const char* kLinkKind = "card-link";
constexpr const char* kConvertKind = "convert";
// The prompt's text in TakeCardPrompt states this amount by hand, so the two must change together.
constexpr int64_t kLinkGift = 50'000;
/// Conversions go in steps of this many coins; a step gives this many chips or card dollars.
constexpr int64_t kCoinStep = 100;
// Rates are per step, not per coin: 300 coins are 3 steps and give 3,000 chips or 3 card dollars.
// The row texts in CardBlock repeat the rates in words.
constexpr int64_t kChipsPerStep = 1'000;
constexpr int64_t kDollarsPerStep = 1;
// Caps one conversion at 100 steps, which also keeps the products in Convert small: 100,000 chips
// or 100 dollars at most.
constexpr int64_t kMaxCoinsPerConversion = 10'000;
constexpr const char* kSweepstakesId = "spring";
// Counted once while a card is linked; the first line of Sweepstakes states the number in its text
// too.
constexpr int64_t kLinkEntries = 5;

/// The programme's test cards: number, PIN, holder and tier.
struct TestCard {
    // Also what an account stores as its link and what a token maps to, so changing a number here
    // unlinks the accounts that hold it.
    const char* number;
    const char* pin;
    const char* firstName;
    const char* lastName;
    const char* tier;
    int rank;
};
// Numbers must differ, since FindCard stops at the first match.
constexpr std::array<TestCard, 2> kCards = {{
    {"70012345", "2468", "Alex", "Marlow", "Jade", 7},
    {"70054321", "1357", "Sam", "Okafor", "Ruby Star", 3},
}};

// Returns a pointer into the constant table, valid for the whole run and not to be freed. An empty
// or unknown number gives null, which callers read as "no card".
const TestCard* FindCard(std::string_view number) {
    for (const TestCard& card : kCards)
        if (number == card.number) return &card;
    return nullptr;
}

// Puts a comma wherever the number of digits still to come is a multiple of three: 1234567 gets
// one before the 2 and one before the 5. A minus sign would count as a digit, so values must be 0
// or more.
std::string Grouped(int64_t value) {
    std::string digits = std::to_string(value), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The balance goes out as plain decimal text without commas, unlike the figures in the rows, which
// pass through Grouped for display.
Json Wallet(int64_t balance) {
    Json wallet = Json::MakeObject();
    wallet.SetText("balance", std::to_string(balance));
    return wallet;
}

// Rows that only show a figure pass an empty name and command with enabled false, so every row has
// an action of the same shape.
Json Action(std::string_view name, bool enabled, std::string_view command) {
    Json action = Json::MakeObject();
    action.SetText("name", name).Set("enabled", Json::FromBool(enabled)).SetText("command", command);
    return action;
}

// Creates the account's object on first use, which is why even readers such as LinkedCard need an
// account they may change. Callers write into what comes back and do not set it on the account
// again.
Json OperatorData(Account& account) {
    if (!account.data[kSection].IsObject()) account.data.Set(kSection, Json::MakeObject());
    return account.data[kSection];
}

} // namespace

namespace loyalty {

Json TakeCardPrompt(ServiceContext& context) {
    Json section = context.store.Section(kSection);
    // Removing the flag is also the test for it, so a second call finds nothing until the control
    // route arms the prompt again.
    if (!section.Remove("cardPrompt")) return Json();
    Json desc = Json::MakeArray();
    desc.PushText("Link your resort loyalty card and get 50,000 chips as a welcome gift.");
    Json actions = Json::MakeArray();
    // The same command as the link row in CardBlock, so both ways into linking look alike to the
    // client.
    actions.Push(Json::MakeObject().SetText("button", "LINK NOW").SetText("command", "LINK"));
    actions.Push(Json::MakeObject().SetText("button", "LATER").SetText("command", "LATER"));
    Json prompt = Json::MakeObject();
    prompt.SetText("title", "Got a loyalty card?").SetText("subTitle", "Halvern Rewards Club");
    prompt.SetText("openIdUrl", context.BaseUrl() + kSignInPage).Set("desc", desc).Set("actions", actions);
    return prompt;
}

} // namespace loyalty

// Handlers for a signed-in player share one order: find the session's account, check the request,
// change the account and post to the ledger, save, then build the answer from the new state.
// CheckCard and Attach are two halves of one flow, joined by the token kept in the store.
class OperatorService final : public Service {
public:
    // Keeps only a reference, so the context must outlive the service.
    explicit OperatorService(ServiceContext& context) : mContext(context) {}

    // The handlers capture this, so the service must live as long as the router can call them.
    // Both conversions share Convert and differ only in the flag.
    void Register(Router& router) override {
        router.Post("/auth/user-profile", [this](const Request& r) { return Profile(r); });
        router.Post("/auth/attach-trellis-card", [this](const Request& r) { return Attach(r); });
        router.Post("/auth/convert-loyalty-to-chips", [this](const Request& r) { return Convert(r, false); });
        router.Post("/auth/convert-loyalty-to-trellis-dollars", [this](const Request& r) { return Convert(r, true); });
        router.Get(kSignInPage, [](const Request&) { return Page(); });
        router.Post("/pages/card-signin/check", [this](const Request& r) { return CheckCard(r); });
        router.Post("/auth/self-exclusion", [this](const Request& r) { return SelfExclusion(r); });
        router.Post("/sweepstakes/sweep-stakes", [this](const Request& r) { return Sweepstakes(r); });
        router.Post("/control/card-prompt", [this](const Request&) {
            // TakeCardPrompt looks only at whether the key is there, not at its value, so arming
            // twice still gives one prompt.
            mContext.store.Section(kSection).SetText("cardPrompt", "true");
            return Answer::Empty();
        });
    }

private:
    static Answer Page() {
        // Asks for the file on each request. A file that cannot be read and an empty one both end
        // as an empty string, and so as the same 404.
        std::string html = ReadWholeFile(std::string(HALVERN_BACKEND_PAGES) + "/card-signin.html").value_or("");
        if (html.empty()) return Answer::Error(404, "page missing");
        Answer answer;
        answer.body = std::move(html);
        answer.contentType = "text/html; charset=utf-8";
        return answer;
    }

    /// {"card", "pin"} -> {"token"}: a token the client hands back to link the card; refused for a wrong PIN.
    Answer CheckCard(const Request& request) {
        // An unknown number gives null, which must be tested before the PIN is compared. Both
        // refusals share one message, so the answer does not tell which of the two was wrong.
        const TestCard* card = FindCard(request.json["card"].Text());
        if (!card || request.json["pin"].Text() != card->pin)
            return Answer::Alert(alertcode::kSystemFail, "The card number or PIN is not right.");
        Json section = mContext.store.Section(kSection);
        // The tokens object has to exist before a token can be set in it.
        if (!section["tokens"].IsObject()) section.Set("tokens", Json::MakeObject());
        // The drawn number is not padded: a draw of 4821 for card 70012345 gives "kx482170012345".
        // Card numbers here have eight digits, so tokens of different cards differ in their ends;
        // a repeated draw for one card only writes the same entry again.
        const std::string token = "kx" + std::to_string(mContext.random.Below(1'000'000'000)) + card->number;
        section["tokens"].SetText(token, card->number);
        // Saved before the token leaves, so that Attach can find it when the client brings it
        // back.
        mContext.store.Save();
        Json body = Json::MakeObject();
        body.SetText("token", token);
        return Answer::Ok(body);
    }

    // Looks the stored number up each time instead of keeping a pointer; a number that is not in
    // the table counts as no card.
    static const TestCard* LinkedCard(Account& account) { return FindCard(OperatorData(account)["card"].Text()); }

    // value1 is shown as it comes, so callers group the digits themselves; it is empty in rows
    // that offer an action instead of a figure.
    Json Row(std::string_view key, std::string_view title, std::string_view subTitle, std::string_view value1,
             Json action) const {
        Json row = Json::MakeObject();
        row.SetText("key", key).SetText("title", title).SetText("subTitle", subTitle).SetText("value1", value1);
        row.Set("action", std::move(action));
        return row;
    }

    /// The picker block of a conversion row: steps of kCoinStep coins up to what the player holds.
    static Json Conversion(Account& account, bool dollars) {
        // Integer division rounds down to whole steps after the cap: 2,570 coins give 2,500,
        // 25,000 give 10,000 and 60 give 0. These limits only guide the picker; Convert checks the
        // count again.
        const int64_t most = std::min(account.Coins(), kMaxCoinsPerConversion) / kCoinStep * kCoinStep;
        Json popup = Json::MakeObject();
        popup.SetText("title", dollars ? "COINS TO CARD DOLLARS" : "COINS TO CHIPS");
        popup.SetText("subTitle1", "Choose how many loyalty coins to convert.");
        popup.SetText("subTitle2", dollars ? "Card dollars go to your loyalty card." : "Chips go to your balance.");
        popup.SetText("subTitle5", "Coins left");
        // The upper end never drops below the lower one, so the picker keeps a valid range. With
        // 60 coins both are 100, and the disabled button below stops the conversion.
        popup.SetText("min", std::to_string(kCoinStep)).SetText("max", std::to_string(std::max(most, kCoinStep)));
        popup.SetText("incrementer", std::to_string(kCoinStep));
        popup.SetText("conversionRate", std::to_string(dollars ? kDollarsPerStep : kChipsPerStep));
        popup.Set("action", Action("CONVERT", most >= kCoinStep, "CONVERT"));
        return popup;
    }

    // Used by Profile and by Reply, so the card looks the same after a link or conversion as on a
    // fresh profile. Without a linked card the holder's fields are left out, not sent empty.
    Json CardBlock(Account& account) const {
        Json card = Json::MakeObject();
        Json mine = OperatorData(account);
        const TestCard* linked = LinkedCard(account);
        if (linked) {
            card.SetText("id", linked->number).SetText("firstName", linked->firstName);
            card.SetText("lastName", linked->lastName).SetText("rankName", linked->tier);
            card.Set("rank", Json::FromInt(linked->rank));
        }
        card.SetText("viewBenefitsLink", mContext.BaseUrl() + "/members");
        card.Set("coins", Wallet(account.Coins()));
        Json rows = Json::MakeArray();
        // The first row keeps its key in both states: it offers the link while there is no card
        // and shows the card dollars afterwards.
        if (!linked) {
            rows.Push(Row("MZD", "LINK YOUR CARD", "Sign in with your loyalty card to earn and convert rewards.", "",
                          Action("LINK CARD", true, "LINK")));
        } else {
            rows.Push(Row("MZD", "CARD DOLLARS", "Card dollars on your loyalty card.",
                          "$" + Grouped(mine["dollars"].Int()), Action("", false, "")));
        }
        rows.Push(
            Row("LC", "LOYALTY COINS", "Coins you earned playing.", Grouped(account.Coins()), Action("", false, "")));
        // The row's own button stays enabled even with too few coins, because it opens the picker;
        // the picker's button is the one that is disabled. Chips need no card.
        Json chips =
            Row("CLCTC", "COINS TO CHIPS", "100 coins give 1,000 chips.", "", Action("CONVERT", true, "CONVERT"));
        chips.Set("popup", Conversion(account, false));
        rows.Push(chips);
        // Offered only with a card, matching the refusal in Convert.
        if (linked) {
            Json dollars = Row("CLCTZD", "COINS TO CARD DOLLARS", "100 coins give $1 on your card.", "",
                               Action("CONVERT", true, "CONVERT"));
            dollars.Set("popup", Conversion(account, true));
            rows.Push(dollars);
        }
        card.Set("data", rows);
        return card;
    }

    Answer Profile(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        // A request without a live session ends here, before anything is read or changed; the
        // other account handlers begin the same way.
        if (!account) return Answer::SessionLost();
        Json profile = Json::MakeObject();
        profile.SetText("openIdUrl", mContext.BaseUrl() + kSignInPage);
        profile.Set("chips", Wallet(account->Chips())).Set("coins", Wallet(account->Coins()));
        profile.Set("card", CardBlock(*account));
        Json details = Json::MakeObject();
        details.SetText("displayName", account->displayName);
        Json body = Json::MakeObject();
        body.Set("userDetails", details).Set("profile", profile);
        return Answer::Ok(body);
    }

    // Reads balances and card at the moment of the call, so it must come after the postings and
    // account changes it reports. Failures carry the same blocks, so the client can refresh either
    // way.
    Json Reply(Account& account, std::string_view status, std::string_view message) const {
        Json body = Json::MakeObject();
        body.SetText("status", status).SetText("msg", message);
        body.Set("chips", Wallet(account.Chips())).Set("coins", Wallet(account.Coins()));
        body.Set("card", CardBlock(account));
        return body;
    }

    /// {"idNumber": token} links the token's card; the token is spent either way.
    Answer Attach(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        Json section = mContext.store.Section(kSection);
        const std::string token = request.json["idNumber"].Text();
        // An empty token is not looked up at all. An unknown one should leave the number without a
        // matching card, so both take the failure path below.
        const std::string number = token.empty() ? std::string() : section["tokens"][token].Text();
        // Removed before the card is checked, so a token for a card that is already taken cannot
        // be tried again.
        if (!number.empty()) section["tokens"].Remove(token);
        const TestCard* card = FindCard(number);
        // Only other accounts count, so a player may link their own card again. The test for card
        // comes first because the lambda reads through it.
        const bool taken = card && mContext.store.FindIf([&](const Account& other) {
            return other.Id() != account->Id() && other.data[kSection]["card"].Text() == card->number;
        });
        if (!card || taken) {
            // The failure path saves too, since the spent token has already been removed.
            mContext.store.Save();
            return Answer::Ok(Reply(*account, kFailure, "This card could not be linked. Please sign in again."));
        }
        // Replaces an earlier card. The card dollars belong to the account's object, not to the
        // card, so they stay.
        OperatorData(*account).SetText("card", card->number);
        // The reference joins account and card: linking the same card again repeats it, while
        // linking the second test card makes a new one and can earn a second gift.
        const bool paid = mContext.store.Post(
            *account,
            {.amount = kLinkGift, .kind = kLinkKind, .reference = account->Id() + " " + card->number, .once = true});
        mContext.store.Save();
        Json body = Reply(*account, kSuccess, std::string("Your ") + card->tier + " card is linked to your account.");
        // Adds to the chips wallet Reply has already built. A link whose gift was not paid sends
        // an empty text, so the client has no gift to announce.
        body["chips"].SetText("purchased", paid ? Grouped(kLinkGift) + " CHIPS" : "");
        return Answer::Ok(body);
    }

    /// {"reqCoinsForConv": N} turns N coins (whole steps, at most what the player holds) into chips or dollars.
    Answer Convert(const Request& request, bool dollars) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        Json mine = OperatorData(*account);
        const int64_t coins = request.json["reqCoinsForConv"].Int();
        // Tested before the count, so a player without a card is told to link one even if the
        // count is wrong as well.
        if (dollars && !LinkedCard(*account))
            return Answer::Ok(Reply(*account, kFailure, "Link your loyalty card to convert coins to card dollars."));
        // The lower bound also refuses zero and negative counts, which would otherwise turn the
        // debit into a credit. 250 fails as no whole step; 300 passes if the player holds that
        // many. All four cases share one message.
        if (coins < kCoinStep || coins % kCoinStep != 0 || coins > account->Coins() || coins > kMaxCoinsPerConversion)
            return Answer::Ok(Reply(*account, kFailure, "You do not have enough loyalty coins for this conversion."));
        const int64_t steps = coins / kCoinStep;
        // One counter for both kinds of conversion, raised only after the checks pass. It makes
        // the reference, such as the account's id followed by 3, and is also what Sweepstakes
        // counts as entries.
        const int64_t count = mine["conversions"].Int() + 1;
        const std::string reference = account->Id() + " " + std::to_string(count);
        mine.SetText("conversions", std::to_string(count));
        // Takes the coins first; the chips that follow carry the same reference, so both sides of
        // one conversion can be matched.
        mContext.store.Post(*account,
                            {.unit = Unit::Coins, .amount = -coins, .kind = kConvertKind, .reference = reference});
        std::string message;
        if (dollars) {
            // Card dollars are a plain total in the account's data, so this branch makes no second
            // posting.
            mine.SetText("dollars", std::to_string(mine["dollars"].Int() + steps * kDollarsPerStep));
            message = "$" + Grouped(steps * kDollarsPerStep) + " went to your loyalty card.";
        } else {
            mContext.store.Post(*account,
                                {.amount = steps * kChipsPerStep, .kind = kConvertKind, .reference = reference});
            message = Grouped(steps * kChipsPerStep) + " chips went to your balance.";
        }
        // One save after both sides are in place, covering the counter, the dollars and the
        // postings together.
        mContext.store.Save();
        return Answer::Ok(Reply(*account, kSuccess, message));
    }

    /// {"type": MINUTE, HOUR, DAY, MONTH (30 days) or YEAR (365 days), "value": a whole count from 1} excludes the
    /// player from then on: no sign-in opens a session until the end (see accounts::ExcludedUntil).
    Answer SelfExclusion(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        // Hides the ledger's Unit inside this function only.
        struct Unit {
            const char* name;
            int64_t ms;
        };
        // Milliseconds need 64 bits here: 30 days are 2,592,000,000, more than a 32-bit int holds.
        constexpr int64_t kMinute = 60'000, kDay = 24 * 60 * kMinute;
        constexpr Unit kUnits[] = {
            {"MINUTE", kMinute}, {"HOUR", 60 * kMinute}, {"DAY", kDay}, {"MONTH", 30 * kDay}, {"YEAR", 365 * kDay}};
        const std::string type = request.json["type"].Text(), value = request.json["value"].Text();
        const int64_t count = request.json["value"].Int();
        const Unit* unit = nullptr;
        for (const Unit& u : kUnits)
            if (type == u.name) unit = &u;
        // Comparing the number's own text with the input refuses forms such as "07", "+5" or "1.5"
        // that might still read as a number. The limit of 1000 keeps even 1000 years, about 3.2e13
        // ms, far from overflow.
        if (!unit || count < 1 || count > 1000 || std::to_string(count) != value)
            return Answer::Alert(alertcode::kSystemFail, "Enter how long you want to be excluded, as a whole number.");
        // Counted from the service's clock, so a held clock gives repeatable ends: 2 HOUR from
        // 1,000,000 ends at 8,200,000.
        const int64_t start = mContext.clock.EpochMs(), end = start + count * unit->ms;
        OperatorData(*account).SetText("excludedUntil", std::to_string(end));
        mContext.store.Save();
        Json pref = Json::MakeObject();
        pref.SetText("type", type).SetText("value", value);
        pref.SetText("startDate", std::to_string(start)).SetText("endDate", std::to_string(end));
        Json body = Json::MakeObject();
        body.Set("sePref", pref);
        return Answer::Ok(body);
    }

    /// {"sweepStakeId": "spring"}: the resort's spring draw. Entries come from what the player did with the loyalty
    /// programme (a linked card, each coin conversion); the winners are those of the last draw.
    Answer Sweepstakes(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        if (request.json["sweepStakeId"].Text() != kSweepstakesId)
            return Answer::Alert(alertcode::kSystemFail, "This draw is over.");
        Json mine = OperatorData(*account);
        // Entries are worked out from the account on each request and stored nowhere: a linked
        // card and three conversions give 5 + 3 = 8.
        const int64_t linkEntries = LinkedCard(*account) ? kLinkEntries : 0;
        const int64_t convertEntries = mine["conversions"].Int();
        // Shapes the two ways to earn entries and also the player's total, so all three read
        // alike.
        const auto way = [](std::string_view msg, int64_t entries) {
            Json row = Json::MakeObject();
            row.SetText("msg", msg).SetText("entry", std::to_string(entries));
            return row;
        };
        Json ways = Json::MakeArray();
        ways.Push(way("Link your loyalty card: 5 entries", linkEntries));
        ways.Push(way("Convert loyalty coins: 1 entry each time", convertEntries));
        Json winners = Json::MakeArray();
        // Only the first entry spells out std::pair; the list's type is deduced from it and the
        // braced entries after it follow.
        for (const auto& [rank, prize] : {std::pair{"1st  Mara V.", "2,000,000 chips"},
                                          {"2nd  Theo K.", "750,000 chips"},
                                          {"3rd  June P.", "250,000 chips"}}) {
            Json row = Json::MakeObject();
            row.SetText("rank", rank).SetText("prizeValue", prize);
            winners.Push(row);
        }
        Json body = Json::MakeObject();
        body.SetText("title", "SPRING SWEEPSTAKES").SetText("hdr", "Entries close on 31 March. Play chips only.");
        body.SetText("tosUrl", mContext.BaseUrl() + "/pages/terms").SetText("tosTitle", "Sweepstakes rules");
        body.Set("userSweepStakes", way("Your entries", linkEntries + convertEntries));
        body.Set("sweepstakes", ways).Set("winners", winners);
        return Answer::Ok(body);
    }

    ServiceContext& mContext;
};

// Constructed during static initialisation, which is how the service gets registered without other
// code here naming it.
static const ServiceRegistration<OperatorService> kRegistration("operator");

} // namespace hv
