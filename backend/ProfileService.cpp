// Player profiles: the own profile and another player's, the avatar catalogue and the choice of an avatar, and
// the name and message line. Every answer but the catalogue's is the whole profile as it stands afterwards.
//
//   POST /auth/user-profile {"ZentToken", "trellis"?}          -> the profile
//   POST /auth/other-user-profile {"ZentToken", "id"}          -> that player's profile (no sign-out, no balance);
//                                                                 a simulated player of the rankings has one too
//   POST /auth/edit-user-profile {"ZentToken", "mmsg", "userDetails"?: {"displayName"}} -> the profile
//   POST /auth/choose-profile-avatar {"ZentToken", "pn", "ipp"} -> {"al": [{"id", "url", "selected"}], "aUri", ...}
//   POST /auth/change-avatar-user {"ZentToken", "avid"}       -> the profile
//
// A name is 3 to 16 characters and a message line at most 60; anything else is refused with an alert and changes
// nothing. An avatar id the catalogue does not know is refused the same way.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Leaderboard.h"
#include "backend/Levels.h"
#include "backend/LoyaltyCards.h"
#include "backend/Profiles.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Store.h"
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace hv {

namespace profiles {
namespace {
// The class below reads the same section under the literal "profile", so a new key has to be
// changed there too.
constexpr const char* kKey = "profile";
// Catalogue and Simulated spell this path out themselves; all three have to agree or their picture
// addresses drift apart.
constexpr const char* kAvatarPath = "/media/avatar/";

/// The account's profile state; a handle onto the account's own data, so writes through it are kept.
Json Section(Account& account) {
    // A section that is missing or not an object is replaced by an empty one, so callers can write
    // without checking. It needs a mutable account; const readers go to the data directly.
    if (!account.data[kKey].IsObject()) account.data.Set(kKey, Json::MakeObject());
    return account.data[kKey];
}

// Totals are kept as decimal text and parsed for each addition. The block is passed by value, yet
// the sum reaches the account because Json is a handle. A total not written yet has to read as 0
// for the first addition to work.
void Add(Json block, const char* key, int64_t amount) { block.SetText(key, std::to_string(block[key].Int() + amount)); }
} // namespace

// On a fresh account, a bet of 100 that wins 250 gives spins 1, bet 100, won 250, winningSpins 1
// and biggestWin 250. A second bet of 100 that wins nothing moves spins to 2 and bet to 200 and
// leaves the rest. Nothing is saved here; that is left to the caller.
void CountSpin(Account& account, int64_t totalBet, int64_t totalWin) {
    Json profile = Section(account);
    Add(profile, "spins", 1);
    Add(profile, "bet", totalBet);
    Add(profile, "won", totalWin);
    if (totalWin > 0) Add(profile, "winningSpins", 1);
    // Strictly greater, so an equal win rewrites nothing and a losing spin never creates the key.
    if (totalWin > profile["biggestWin"].Int()) profile.SetText("biggestWin", std::to_string(totalWin));
}

std::string AvatarUrl(const Account& account, const std::string& baseUrl) {
    // No stored avatar means the account never chose one. The default is filled in on reading
    // rather than written, so changing kDefaultAvatar changes the picture of all such accounts.
    const std::string avatar = account.data[kKey]["avatar"].Text();
    return baseUrl + kAvatarPath + (avatar.empty() ? kDefaultAvatar : avatar) + ".svg";
}

} // namespace profiles

namespace {

constexpr const char* kRefused = "1001";
// Both ends are allowed: 3 and 16 pass, 2 and 17 are refused. The alert texts in Edit repeat these
// numbers and must change with them.
constexpr size_t kShortestName = 3, kLongestName = 16, kLongestMessage = 60;
constexpr int kBadRequest = 400;
/// The catalogue: each id is the name of its picture, drawn by the media service.
constexpr std::array<const char*, 12> kCatalogue = {"player", "fox",   "owl",  "bear",  "cat",  "lion",
                                                    "panda",  "tiger", "frog", "koala", "wolf", "hare"};

// Comparing a catalogue entry with a std::string compares the characters, not the pointers. The
// match is exact, so "Fox" is not found.
bool InCatalogue(const std::string& id) {
    return std::find(kCatalogue.begin(), kCatalogue.end(), id) != kCatalogue.end();
}

/// Characters, not bytes: a name in any script counts as it reads.
size_t Length(const std::string& text) {
    // In UTF-8 every byte after a character's first has the form 10xxxxxx; those are left out of
    // the count. "Zoé" is four bytes but counts 3, just long enough for a name. An accent sent as
    // a separate combining mark counts as one more.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Amounts travel as text, like the other figures in these answers.
Json Balance(int64_t amount) { return Json::MakeObject().SetText("balance", std::to_string(amount)); }

Json Option(const char* id, const std::string& value) {
    return Json::MakeObject().SetText("id", id).SetText("value", value).SetText("enabled", "true");
}

} // namespace

// Each handler resolves the session first and answers SessionLost without one, before reading or
// changing anything else. The changing handlers validate, write, save, and then build the answer
// from the updated account.
class ProfileService final : public Service {
public:
    explicit ProfileService(ServiceContext& context) : mContext(context) {}

    // The handlers capture this, so the service must live as long as the router can call them.
    void Register(Router& router) override {
        router.Post("/auth/user-profile", [this](const Request& r) { return Own(r); });
        router.Post("/auth/other-user-profile", [this](const Request& r) { return Other(r); });
        router.Post("/auth/edit-user-profile", [this](const Request& r) { return Edit(r); });
        router.Post("/auth/choose-profile-avatar", [this](const Request& r) { return Catalogue(r); });
        router.Post("/auth/change-avatar-user", [this](const Request& r) { return ChangeAvatar(r); });
    }

private:
    Answer Own(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        Json body = Profile(*account, true);
        // The flag is compared as text, in any letter case. The cards go into the profile block
        // inside body, so this has to happen before the answer is made from it.
        if (EqualsIgnoringCase(request.json["trellis"].Text(), "true"))
            loyaltycards::AddToProfile(*account, body["profile"]);
        return Answer::Ok(body);
    }

    Answer Other(const Request& request) {
        Account* viewer = mContext.SessionAccount(request);
        if (!viewer) return Answer::SessionLost();
        const std::string id = request.json["id"].Text();
        // Simulated ids are tried before the store, because the numeric conversion below would
        // lose whatever text they carry.
        if (auto name = leaderboard::SimulatedName(id)) return Answer::Ok(Simulated(id, *name));
        // An empty id means the viewer. Text that does not start with a number converts to 0, and
        // the store is then asked for account 0.
        Account* shown = id.empty() ? viewer : mContext.store.Find(std::atoll(id.c_str()));
        if (!shown) return Answer::Alert(kRefused, "This player's profile is not available.");
        // The pointers are compared, so a viewer who sends their own id gets the owner's view when
        // both lookups lead to the same account object.
        return Answer::Ok(Profile(*shown, shown == viewer));
    }

    Answer Edit(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const std::string message = request.json["mmsg"].Text();
        const std::string name = request.json["userDetails"]["displayName"].Text();
        // Both length checks come before the first write, so a bad name cannot leave a new message
        // behind.
        if (Length(message) > kLongestMessage)
            return Answer::Alert(kRefused, "Your message can be at most 60 characters long.");
        // Has separates a name that was not sent, which leaves the current one alone, from one
        // sent empty, which has length 0 and is refused.
        if (request.json["userDetails"].Has("displayName") &&
            (Length(name) < kShortestName || Length(name) > kLongestName))
            return Answer::Alert(kRefused, "Your name must be 3 to 16 characters long.");
        // The message is written on each accepted edit, so an empty one clears the line.
        profiles::Section(*account).SetText("mmsg", message);
        if (!name.empty()) account->displayName = name;
        mContext.store.Save();
        return Answer::Ok(Profile(*account, true));
    }

    Answer Catalogue(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const std::string current = account->data["profile"]["avatar"].Text();
        Json rows = Json::MakeArray();
        for (const char* id : kCatalogue) {
            // The id is compared with a std::string on either side; two plain char pointers would
            // compare addresses. With no stored avatar the default's row is selected, and with one
            // outside the catalogue no row is.
            const bool selected = current.empty() ? id == std::string(profiles::kDefaultAvatar) : current == id;
            rows.Push(Json::MakeObject()
                          .SetText("id", id)
                          .SetText("url", std::string(id) + ".svg")
                          .SetText("selected", selected ? "true" : "false"));
        }
        Json page = Json::MakeObject();
        // The whole catalogue goes out in one answer, so these values are fixed and the request's
        // pn and ipp are not read. Each row's url is only a file name, to be joined to aUri:
        // "fox.svg" follows ".../media/avatar/".
        page.Set("al", rows)
            .SetText("np", "false")
            .SetText("npn", "0")
            .SetText("ppn", "0")
            .SetText("cpn", "1")
            .SetText("aUri", mContext.BaseUrl() + "/media/avatar/");
        return Answer::Ok(page);
    }

    Answer ChangeAvatar(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const std::string id = request.json["avid"].Text();
        // A missing id is a malformed request and gets an error; a named but unknown one is a
        // refusal the player is shown.
        if (id.empty()) return Answer::Error(kBadRequest, "no avatar named");
        if (!InCatalogue(id)) return Answer::Alert(kRefused, "This avatar is no longer offered.");
        // Only the bare id is stored; AvatarUrl adds the path and ".svg". The catalogue check
        // above keeps arbitrary text out of that address.
        profiles::Section(*account).SetText("avatar", id);
        mContext.store.Save();
        return Answer::Ok(Profile(*account, true));
    }

    /// The public profile of a simulated player of the rankings: the same figures on every look.
    Json Simulated(const std::string& id, const std::string& name) const {
        // The figures derive from the id alone, so nothing is stored for a simulated player. Each
        // draw passes Mix its own number; reusing one would tie two figures together.
        const uint64_t seed = std::hash<std::string>{}(id);
        const int level = leaderboard::RivalLevel(id);
        // Gives 200 to 5199 spins.
        const int64_t spins = 200 + static_cast<int64_t>(leaderboard::Mix(seed, 1) % 5000);
        // Between a third and about half of the spins win: 600 spins give 200 to 300 wins. The + 1
        // makes the upper end reachable.
        const int64_t wins = spins / 3 + static_cast<int64_t>(leaderboard::Mix(seed, 2) % (spins / 6 + 1));
        // The drawn factor, 500 to 4499, is the average win.
        const int64_t won = wins * (500 + static_cast<int64_t>(leaderboard::Mix(seed, 3) % 4000));
        // Built only to ask the leaderboard for the picture and tier name, so both match what it
        // derives for this level.
        const leaderboard::Row row{id, name, 0, false, level};
        Json details = Json::MakeObject().SetText("id", id).SetText("userName", "").SetText("displayName", name);
        Json slots = Json::MakeObject();
        // The biggest win is 20 times the average: 250 wins totalling 250000 average 1000 and give
        // 20000. With at least 200 spins there are at least 66 wins, so it stays below the total
        // won.
        slots.SetText("tbta", std::to_string(spins * 1000))
            .SetText("twa", std::to_string(won))
            .SetText("tbwa", std::to_string(won / std::max<int64_t>(1, wins) * 20))
            .SetText("tsc", std::to_string(spins))
            .SetText("tswc", std::to_string(wins));
        Json gifts = Json::MakeObject().SetText("gsc", "0").SetText("grc", "0");
        Json levelBlock = Json::MakeObject();
        levelBlock.SetText("lvl", std::to_string(level))
            .SetText("lvlp", std::to_string(leaderboard::Mix(seed, 4) % 100))
            .SetText("img", leaderboard::VipPicture(mContext.BaseUrl(), row))
            .SetText("lylt", leaderboard::VipTierName(row));
        Json profile = Json::MakeObject();
        profile.SetText("avatar", mContext.BaseUrl() + "/media/avatar/" + id + ".svg")
            .SetText("mmsg", "")
            .SetText("isOnline", "true")
            .Set("userLevel", levelBlock)
            .Set("gameStatistics",
                 Json::MakeObject().Set("casino", Json::MakeObject().Set("SLOTS", slots).Set("GIFT", gifts)));
        Json answer = Json::MakeObject();
        answer.Set("userDetails", details)
            .Set("profile", profile)
            .Set("likes", Option("likes", std::to_string(leaderboard::Mix(seed, 5) % 50)));
        return answer;
    }

    /// The profile answer; `own` adds what only its owner sees: balances and the sign-out button.
    Json Profile(const Account& account, bool own) const {
        // A new account may have no section yet, and this const account cannot be given one.
        // Figures that read as empty therefore go out as "0".
        const Json& kept = account.data["profile"];
        Json details = Json::MakeObject();
        details.SetText("id", account.Id())
            .SetText("userName", account.userName)
            .SetText("displayName", account.displayName)
            .SetText("name", account.userName);
        Json slots = Json::MakeObject();
        slots.SetText("tbta", kept["bet"].Text().empty() ? "0" : kept["bet"].Text())
            .SetText("twa", kept["won"].Text().empty() ? "0" : kept["won"].Text())
            .SetText("tbwa", kept["biggestWin"].Text().empty() ? "0" : kept["biggestWin"].Text())
            .SetText("tsc", kept["spins"].Text().empty() ? "0" : kept["spins"].Text())
            .SetText("tswc", kept["winningSpins"].Text().empty() ? "0" : kept["winningSpins"].Text());
        Json gifts = Json::MakeObject().SetText("gsc", "0").SetText("grc", "0");
        Json casino = Json::MakeObject().Set("SLOTS", slots).Set("GIFT", gifts);
        Json level = levels::Block(account, mContext.BaseUrl());
        // Added on top of the block from levels, so these two texts win over any it sets under the
        // same keys.
        level.SetText("rank", "Member").SetText("desc", "Spin the reels to climb the levels.");
        Json profile = Json::MakeObject();
        profile.SetText("avatar", profiles::AvatarUrl(account, mContext.BaseUrl()))
            .SetText("mmsg", kept["mmsg"].Text())
            .SetText("msg", "")
            .SetText("isOnline", "true")
            .Set("userLevel", level)
            .Set("gameStatistics", Json::MakeObject().Set("casino", casino));
        // Another player's answer leaves these keys out altogether rather than sending zeros.
        if (own) profile.Set("chips", Balance(account.Chips())).Set("coins", Balance(account.Coins()));
        Json answer = Json::MakeObject();
        answer.Set("userDetails", details)
            .Set("profile", profile)
            .Set("likes", Option("likes", kept["likes"].Text().empty() ? "0" : kept["likes"].Text()));
        if (own) {
            Json action = Json::MakeObject().SetText("name", "SIGN OUT").SetText("command", "LOGOUT");
            // A JSON boolean here, unlike the "true" texts used for the other flags.
            action.Set("enabled", Json::FromBool(true));
            answer.Set("signout", Json::MakeObject().SetText("id", "signout").Set("action", action));
        }
        return answer;
    }

    ServiceContext& mContext;
};

static const ServiceRegistration<ProfileService> kRegistration("profile");

} // namespace hv
