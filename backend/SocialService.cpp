// The social graph between the accounts: friend requests with their answers, blocks, unfriending, who is online
// (a player with a logged-in socket), and chip gifts between friends. A gift is taken from the sender's ledger when
// it is sent and paid into the receiver's when it is collected, each row once by the gift's number, so a gift
// collected twice pays once. A sender may send one gift a day to each friend and a few in all.
//
// A few simulated players live beside the accounts so that a lone player sees a living list: each new player starts
// with one of them as a friend, one request from another and a gift waiting; they accept every request at once,
// send a gift back when given one, and come online and go offline with the server's clock.
//
//   POST /friends/friends                 -> {onlineFriends, offlineFriends, blockedFriends, tfr, currentUser}
//   POST /friends/invites                 -> {friendRequests, awaitResponses, blockMsg, msg}
//   POST /friends/invite-friends {searchKey?, cp?, ipp?} -> {invitingFriends, ipp, tp, cp, np, pp}
//   POST /friends/send-invite {playerId}  -> {code, connectEnabled, msg}
//   POST /friends/accept-friend | reject-friend {block} | user-cancel-connect | block-friend | unblock-friend
//        /auth/disconnect-user {block}    -> {code: "200", msg, friendOptions?}
//   POST /gifts/friends-to-send-gifts     -> {pf, rpdmsg, msg}
//   POST /gifts/collect-gifts             -> {rf, tgr, msg}
//   POST /gifts/collect-gift {giftId: {id: sender}, resendGift} -> {chips: {balance}, status: {message}}
//   POST /gifts/send-gift {receiverId}    -> {status: {message, disableBtn}, msg, response, chips}
//   POST /gifts/gift-list                 -> {url, enableSysGift, enableVirGift, giftItem}
//   POST /control/social {as, name?, route, body} plays another player (or a new one) through a route above
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Log.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/ServerClock.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/SocketServer.h"
#include "backend/Store.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace hv {

namespace {

// The same key names two stores: each account's own social object, reached through State, and the
// store-wide section that holds the gift counter. The account's object keeps lists of ids under
// "friends", "sent", "received" and "blocked", waiting gifts under "gifts", and the daily
// allowance under "sentDay" and "sentTo".
constexpr const char* kKey = "social";
constexpr int kNotFound = 404;
// Result codes go out as text in the JSON body. A refused action still travels in Answer::Ok with
// kRefused inside it, whereas kNotFound is handed to Answer::Error.
constexpr const char* kDone = "200";
constexpr const char* kRefused = "400";
// The value is copied into each gift when it is made, so changing this number affects new gifts
// and not the ones already waiting.
constexpr int64_t kGiftChips = 500;
constexpr int kGiftsADay = 3;
constexpr int64_t kInvitePage = 15;
constexpr int64_t kOnlineSeconds = 90; // a simulated player's turn online, then as long offline

// The ids start with a letter while account ids are digits only, so an id tells by its form which
// kind of player it names.
struct Simulated {
    const char* id;
    const char* name;
    const char* message;
};
// The order matters. Seed takes entry 0 as the first friend and giver and entry 1 as the one who
// asks, and Online uses the position both to keep entry 0 online and to stagger the rest.
constexpr std::array<Simulated, 4> kSimulated = {{{"s1", "Marta Bell", "Lucky streak!"},
                                                  {"s2", "Olly Reyes", "Back after lunch"},
                                                  {"s3", "Priya Nand", "Spinning Royal Gems"},
                                                  {"s4", "Tomas Vik", ""}}};

// The pointer returned points into kSimulated itself, which lets Online work out the position by
// subtraction. Null means the id is not a simulated player's, and callers then try Real.
const Simulated* FindSimulated(const std::string& id) {
    for (const Simulated& player : kSimulated)
        if (id == player.id) return &player;
    return nullptr;
}

bool Contains(const Json& list, const std::string& id) {
    for (const Json& element : list.Elements())
        if (element.Text() == id) return true;
    return false;
}

// Creates the list on first use and skips an id that is already there, so asking or blocking twice
// leaves one entry. Remove and the counts shown to players rely on lists without repeats.
void Add(Json& state, std::string_view key, const std::string& id) {
    if (!state[key].IsArray()) state.Set(key, Json::MakeArray());
    if (!Contains(state[key], id)) state[key].PushText(id);
}

// Builds a new array without the id and puts it under the key. An id that was not listed changes
// nothing, so callers can clear several lists without first checking which of them holds it.
void Remove(Json& state, std::string_view key, const std::string& id) {
    Json kept = Json::MakeArray();
    for (const Json& element : state[key].Elements())
        if (element.Text() != id) kept.PushText(element.Text());
    state.Set(key, kept);
}

Json Done(std::string_view message) {
    return Json::MakeObject().SetText("code", kDone).SetText("status", "SUCCESS").SetText("msg", message);
}

// Wraps the text as {"message": {"code", "msg": [text]}}, with msg a list even for a single line.
// Code "0" accompanies plain notices and successes; SendGift uses "1" for a gift that did not go.
Json Message(std::string_view code, std::string_view text) {
    Json lines = Json::MakeArray();
    lines.PushText(text);
    return Json::MakeObject().Set("message", Json::MakeObject().SetText("code", code).Set("msg", lines));
}

// Describes the one button to offer next for a relation. The id names the action, so after a
// request is sent it is "cancel" and after a block it is "unblock".
Json Option(std::string_view id, std::string_view title, std::string_view button) {
    return Json::MakeObject()
        .SetText("id", id)
        .SetText("title", title)
        .SetText("btnTxt", button)
        .SetText("enabled", "true");
}

} // namespace

// Each handler reads and changes the social state of the account it is given and returns an
// answer. Finding the account, seeding it and saving the store are left to Route and Act, so a new
// handler need not do them but must be reached through one of the two. Relations are kept on both
// sides: a friend is listed by both accounts, and an id under one side's "sent" has its mirror
// under the other's "received".
class SocialService final : public Service {
public:
    explicit SocialService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        Route(router, "/friends/friends", &SocialService::Friends);
        Route(router, "/friends/invites", &SocialService::Invites);
        Route(router, "/friends/invite-friends", &SocialService::ToInvite);
        Route(router, "/friends/send-invite", &SocialService::SendInvite);
        Route(router, "/friends/accept-friend", &SocialService::Accept);
        Route(router, "/friends/reject-friend", &SocialService::Reject);
        Route(router, "/friends/user-cancel-connect", &SocialService::Cancel);
        Route(router, "/friends/block-friend", &SocialService::Block);
        Route(router, "/friends/unblock-friend", &SocialService::Unblock);
        Route(router, "/auth/disconnect-user", &SocialService::Unfriend);
        Route(router, "/gifts/friends-to-send-gifts", &SocialService::FriendsToGift);
        Route(router, "/gifts/collect-gifts", &SocialService::GiftsToCollect);
        Route(router, "/gifts/collect-gift", &SocialService::Collect);
        Route(router, "/gifts/send-gift", &SocialService::SendGift);
        Route(router, "/gifts/gift-list", &SocialService::Catalogue);
        // Registered directly and not through Route, so it needs no session and is absent from
        // mHandlers. Act therefore cannot be asked to run itself.
        router.Post("/control/social", [this](const Request& r) { return Act(r); });
    }

private:
    using Handler = Answer (SocialService::*)(Account&, const Request&);

    // Keeps the handler for Act and posts a wrapper around it. The wrapper captures this, so the
    // service has to live as long as the router may call it.
    void Route(Router& router, const char* path, Handler handler) {
        mHandlers.emplace_back(path, handler);
        router.Post(path, [this, handler](const Request& request) {
            Account* account = mContext.SessionAccount(request);
            if (!account) return Answer::SessionLost();
            // Seeding comes before the handler, so even a player's very first request, whichever
            // route it uses, already sees the starting friend, request and gift.
            Seed(*account);
            Answer answer = (this->*handler)(*account, request);
            // Saved after every handler, including those that only list things, because seeding
            // and the daily reset in SentToday can change the state during a read.
            mContext.store.Save();
            return answer;
        });
    }

    /// A test plays another player through this: {"as": id, or "new" with a "name" for a new account, "route":
    /// one of the routes above, "body": what that player would send}. Answers that route's answer, with the
    /// player's id as "player".
    Answer Act(const Request& request) {
        const Json& body = request.json;
        Account* account = nullptr;
        // A new account is created before the route is looked at. Sending "new" without a matching
        // route is thus a way to make a player and learn the id, since the last return still
        // answers with it.
        if (body["as"].Text() == "new") {
            account = &mContext.store.Create();
            account->provider = provider::kEmail;
            account->userName = account->displayName = body["name"].Text();
        } else {
            account = Real(body["as"].Text());
        }
        if (!account) return Answer::Error(kNotFound, "no such player");
        Seed(*account);
        // The handlers read their parameters from request.json, so a copy of the request carries
        // the inner body in its place. A missing or non-object body becomes an empty object.
        Request acted = request;
        acted.json = body["body"].IsObject() ? body["body"] : Json::MakeObject();
        for (const auto& [path, handler] : mHandlers)
            if (path == body["route"].Text()) {
                Answer answer = (this->*handler)(*account, acted);
                mContext.store.Save();
                // The handler's answer is already serialised, so it is parsed again to add the
                // acting player's id beside its own fields.
                Json reply = Json::Parse(answer.body);
                reply.SetText("player", account->Id());
                return Answer::Ok(reply);
            }
        mContext.store.Save();
        return Answer::Ok(Json::MakeObject().SetText("player", account->Id()));
    }

    // ---- State ------------------------------------------------------------------------------------------------

    static Json State(Account& account) {
        if (!account.data[kKey].IsObject()) account.data.Set(kKey, Json::MakeObject());
        return account.data[kKey];
    }

    /// A new player's first look finds a friend, a request and a gift waiting, all from simulated players.
    void Seed(Account& account) {
        Json state = State(account);
        if (state["seeded"].Bool()) return;
        state.SetText("seeded", "true");
        Add(state, "friends", kSimulated[0].id);
        Add(state, "received", kSimulated[1].id);
        // This starting gift is not taken from any ledger; chips appear only when the player
        // collects it.
        AddGift(state, kSimulated[0].id);
    }

    // Numbers come from one counter shared by all accounts, because the number ends up in the
    // ledger reference that stops a double payment. With nextGift at 41, the new gift is 42 and
    // the counter is left at 42.
    void AddGift(Json& state, const std::string& from) {
        Json counter = mContext.store.Section(kKey);
        const int64_t number = counter["nextGift"].Int() + 1;
        counter.SetText("nextGift", std::to_string(number));
        if (!state["gifts"].IsArray()) state.Set("gifts", Json::MakeArray());
        state["gifts"].Push(Json::MakeObject()
                                .SetText("giftId", std::to_string(number))
                                .SetText("from", from)
                                .SetText("value", std::to_string(kGiftChips)));
    }

    // Returns null for an empty id or one with a character other than a digit, so "s1" never
    // reaches the number conversion. Callers use null both for a simulated player and for an id
    // that belongs to nobody.
    Account* Real(const std::string& id) {
        if (id.empty() || !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return nullptr;
        return mContext.store.Find(std::stoll(id));
    }

    // Falls back from the display name to the user name. The result is empty for an unknown id or
    // an account with neither, and ToInvite leaves such entries out.
    std::string Name(const std::string& id) {
        if (const Simulated* player = FindSimulated(id)) return player->name;
        Account* account = Real(id);
        if (!account) return {};
        return !account->displayName.empty() ? account->displayName : account->userName;
    }

    bool Known(const std::string& id) { return FindSimulated(id) || Real(id); }

    bool Online(const std::string& id) {
        if (const Simulated* player = FindSimulated(id)) {
            // Counts whole 90-second turns and adds the player's position, so neighbours in the
            // table alternate. At 180 seconds the turn count is 2: s2 gives 3 % 2 = 1 and is
            // offline, s3 gives 4 % 2 = 0 and is online, and s4 gives 1 and is offline. One turn
            // later they swap.
            const int64_t turn = (mContext.clock.EpochMs() / 1000 / kOnlineSeconds + (player - kSimulated.data())) % 2;
            return player == kSimulated.data() || turn == 0; // the first is always in, to greet a newcomer
        }
        Account* account = Real(id);
        return account && mContext.sockets.Connected(account->id);
    }

    // The common shape of a player in every list; callers add their own fields to the object
    // returned. It is built afresh on each call, so name, status and balance are current and
    // nothing of them is stored with the relation.
    Json Row(const std::string& id) {
        const Simulated* simulated = FindSimulated(id);
        Json row = Json::MakeObject()
                       .SetText("id", id)
                       .SetText("name", Name(id))
                       .SetText("avatar", mContext.BaseUrl() + "/media/avatar/" + id + ".svg")
                       .SetText("status", Online(id) ? "ONLINE" : "OFFLINE")
                       .SetText("msg", simulated ? simulated->message : "");
        // Only accounts have a ledger, so a simulated player's row carries no balance field at
        // all.
        if (Account* account = Real(id)) row.SetText("balance", std::to_string(account->Chips()));
        return row;
    }

    /// Both sides of a relation change together; a simulated player keeps no state of its own.
    template <class F> void Both(Account& account, const std::string& other, F change) {
        Json mine = State(account);
        change(mine, true);
        if (Account* theirs = Real(other)) {
            Seed(*theirs);
            Json state = State(*theirs);
            change(state, false);
        }
    }

    // A block is recorded on the blocker's side alone. It does not clear friendships or requests,
    // so callers remove those first; SendInvite looks at both sides' lists to honour it.
    static void BlockOnly(Account& account, const std::string& other) {
        Json state = State(account);
        Add(state, "blocked", other);
    }

    // The count is read from the receiver's own list at the time of the call, so call this after
    // Both has made the change or the number will be out of date.
    void Notify(Account& account, std::string_view what) {
        mContext.sockets.Push(account.id, "FriendInviteTrack",
                              Json::MakeObject()
                                  .SetText("what", what)
                                  .SetText("count", std::to_string(State(account)["received"].Count())));
    }

    // ---- Friends ----------------------------------------------------------------------------------------------

    Answer Friends(Account& account, const Request&) {
        Json state = State(account);
        Json online = Json::MakeArray(), offline = Json::MakeArray(), blocked = Json::MakeArray();
        // Sorts each friend by the presence at this moment. Row asks for the presence again to
        // fill in its status field.
        for (const Json& id : state["friends"].Elements())
            (Online(id.Text()) ? online : offline).Push(Row(id.Text()));
        for (const Json& id : state["blocked"].Elements())
            blocked.Push(Row(id.Text()));
        Json body = Json::MakeObject()
                        .Set("onlineFriends", online)
                        .Set("offlineFriends", offline)
                        .Set("blockedFriends", blocked)
                        .SetText("tfr", std::to_string(state["received"].Count()))
                        .Set("currentUser", Row(account.Id()));
        return Answer::Ok(body);
    }

    Json InviteRow(const std::string& id, bool received) {
        return Row(id).SetText("title", received ? Name(id) + " wants to be your friend"
                                                 : "Waiting for " + Name(id) + " to answer");
    }

    Answer Invites(Account& account, const Request&) {
        Json state = State(account);
        Json received = Json::MakeArray(), sent = Json::MakeArray();
        for (const Json& id : state["received"].Elements())
            received.Push(InviteRow(id.Text(), true));
        for (const Json& id : state["sent"].Elements())
            sent.Push(InviteRow(id.Text(), false));
        Json body = Json::MakeObject()
                        .Set("friendRequests", received)
                        .Set("awaitResponses", sent)
                        .SetText("blockMsg", "Refuse this request, or refuse it and block the player?");
        if (received.Count() == 0 && sent.Count() == 0) body.Set("msg", Message("0", "No requests waiting."));
        return Answer::Ok(body);
    }

    /// Everyone the player could ask: simulated players and accounts that are not friends, asked or blocked.
    Answer ToInvite(Account& account, const Request& request) {
        Json state = State(account);
        std::string search = request.json["searchKey"].Text();
        // The lambda takes unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char can hold for bytes outside ASCII. The search text and
        // each name are folded alike before comparing.
        std::transform(search.begin(), search.end(), search.begin(), [](unsigned char c) { return std::tolower(c); });
        std::vector<std::string> ids;
        for (const Simulated& player : kSimulated)
            ids.push_back(player.id);
        // Used as a walk over the accounts: the predicate collects ids as a side effect and
        // answers false every time, so that none counts as the one found. The result is ignored.
        mContext.store.FindIf([&](const Account& other) {
            if (other.id != account.id) ids.push_back(other.Id());
            return false;
        });
        Json rows = Json::MakeArray();
        for (const std::string& id : ids) {
            // Players under "received" are not filtered out. Someone who has already asked this
            // player can still appear here, and inviting them goes through SendInvite straight to
            // a friendship.
            if (Contains(state["friends"], id) || Contains(state["blocked"], id) || Contains(state["sent"], id))
                continue;
            std::string name = Name(id);
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (name.empty() || (!search.empty() && lower.find(search) == std::string::npos)) continue;
            rows.Push(Row(id));
        }
        // A page size below 1 is raised to 1, since it is the divisor on the next line.
        const int64_t perPage = request.json.Has("ipp") ? std::max<int64_t>(1, request.json["ipp"].Int()) : kInvitePage;
        // Rounds up, with at least one page even for no rows, which keeps the clamp below valid.
        // With 31 rows and 15 a page, (31 + 14) / 15 gives 3; a request for page 9 is then brought
        // back to 3, which shows only row 30, counting from 0.
        const int64_t pages = std::max<int64_t>(1, (static_cast<int64_t>(rows.Count()) + perPage - 1) / perPage);
        const int64_t page = std::clamp<int64_t>(request.json.Has("cp") ? request.json["cp"].Int() : 1, 1, pages);
        Json shown = Json::MakeArray();
        for (int64_t i = (page - 1) * perPage; i < std::min<int64_t>(page * perPage, rows.Count()); ++i)
            shown.Push(rows[static_cast<size_t>(i)]);
        Json body = Json::MakeObject()
                        .Set("invitingFriends", shown)
                        .SetText("ipp", std::to_string(perPage))
                        .SetText("tp", std::to_string(pages))
                        .SetText("cp", std::to_string(page))
                        .SetText("np", std::to_string(page < pages ? page + 1 : 0))
                        .SetText("pp", std::to_string(page > 1 ? page - 1 : 0));
        // The page is clamped to the existing ones, so an empty page means that nobody matched,
        // not that the caller went past the end.
        if (shown.Count() == 0) body.Set("msg", Message("0", "No players found."));
        return Answer::Ok(body);
    }

    // The checks run from refusal to success: an unknown player or oneself, already friends,
    // blocked by this side, blocked by the other. Only then may a request already waiting turn
    // into a friendship or a new one be recorded.
    Answer SendInvite(Account& account, const Request& request) {
        const std::string other = request.json["playerId"].Text();
        if (other == account.Id() || !Known(other)) return Answer::Ok(Refused("There is no such player."));
        Json state = State(account);
        if (Contains(state["friends"], other)) return Answer::Ok(Refused("You are friends already."));
        if (Contains(state["blocked"], other)) return Answer::Ok(Refused("Unblock the player first."));
        if (Account* theirs = Real(other); theirs && Contains(State(*theirs)["blocked"], account.Id()))
            return Answer::Ok(Refused("The player does not take requests."));
        // Connecting here also keeps a pair from having requests open in both directions, so an id
        // is never in this player's "sent" and "received" at once.
        if (Contains(state["received"], other)) return Connect(account, other); // both asked: friends now
        if (FindSimulated(other)) {
            Log::Line("simulated player {} accepts a request", other);
            return Connect(account, other);
        }
        // If 7 asks 9, then 9 goes into 7's "sent" and 7 into 9's "received". Asking again adds no
        // second entry, though the other player is notified again.
        Both(account, other,
             [&](Json& side, bool mine) { Add(side, mine ? "sent" : "received", mine ? other : account.Id()); });
        if (Account* theirs = Real(other)) Notify(*theirs, "request");
        Json body = Done("Request sent.").SetText("connectEnabled", "false").SetText("btnTxt", "CANCEL");
        body.Set("friendOptions", Json::MakeArray().Push(Option("cancel", "Request sent", "CANCEL")));
        return Answer::Ok(body);
    }

    static Json Refused(std::string_view text) {
        return Json::MakeObject()
            .SetText("code", kRefused)
            .SetText("status", "FAIL")
            .SetText("msg", text)
            .SetText("connectEnabled", "true");
    }

    // Shared by Accept and by the invitations that are answered at once. It does not check that a
    // request exists or that nobody is blocked; its callers do.
    Answer Connect(Account& account, const std::string& other) {
        Both(account, other, [&](Json& side, bool mine) {
            const std::string id = mine ? other : account.Id();
            // Both request lists are cleared on each side, because either player may have been the
            // one who asked. A request left behind would still be counted and shown after the two
            // had become friends.
            Remove(side, "sent", id);
            Remove(side, "received", id);
            Add(side, "friends", id);
        });
        if (Account* theirs = Real(other)) Notify(*theirs, "accepted");
        Json body = Done("You are friends now.").SetText("connectEnabled", "false");
        body.Set("friendOptions", Json::MakeArray().Push(Option("delete", "Friends", "UNFRIEND")));
        return Answer::Ok(body);
    }

    Answer Accept(Account& account, const Request& request) {
        const std::string other = request.json["playerId"].Text();
        // The request must still be waiting, as the other player may have withdrawn it or blocked
        // this one in the meantime. Without this check any id sent in would become a friend.
        if (!Contains(State(account)["received"], other)) return Answer::Ok(Refused("That request is gone."));
        return Connect(account, other);
    }

    Answer Reject(Account& account, const Request& request) {
        const std::string other = request.json["playerId"].Text();
        if (!Contains(State(account)["received"], other)) return Answer::Ok(Refused("That request is gone."));
        const bool block = request.json["block"].Text() == "true";
        // The mirror of what SendInvite recorded: this side's "received" and the asker's "sent".
        // The asker gets no push; the request is simply absent the next time their list is loaded.
        Both(account, other,
             [&](Json& side, bool mine) { Remove(side, mine ? "received" : "sent", mine ? other : account.Id()); });
        if (block) BlockOnly(account, other);
        return Answer::Ok(Done(block ? "Request refused and player blocked." : "Request refused."));
    }

    Answer Cancel(Account& account, const Request& request) {
        const std::string other = request.json["playerId"].Text();
        if (!Contains(State(account)["sent"], other)) return Answer::Ok(Refused("That request is gone."));
        // Here the roles are the reverse of Reject: this side holds the id under "sent" and the
        // other under "received".
        Both(account, other,
             [&](Json& side, bool mine) { Remove(side, mine ? "sent" : "received", mine ? other : account.Id()); });
        Json body = Done("Request withdrawn.").SetText("connectEnabled", "true");
        body.Set("friendOptions", Json::MakeArray().Push(Option("add", "Not friends yet", "ADD FRIEND")));
        return Answer::Ok(body);
    }

    /// Blocking ends a friendship and any request between the two, both ways.
    Answer Block(Account& account, const Request& request) {
        const std::string other = request.json["playerId"].Text();
        if (other == account.Id() || !Known(other)) return Answer::Ok(Refused("There is no such player."));
        Both(account, other, [&](Json& side, bool mine) {
            const std::string id = mine ? other : account.Id();
            // Requests have to go along with the friendship, because Accept looks only at
            // "received" and not at "blocked"; one left behind could still make friends of a
            // blocked pair. Gifts already waiting are not touched.
            for (const char* key : {"friends", "sent", "received"})
                Remove(side, key, id);
        });
        BlockOnly(account, other);
        Json body = Done("Player blocked.");
        body.Set("friendOptions", Json::MakeArray().Push(Option("unblock", "Blocked", "UNBLOCK")));
        return Answer::Ok(body);
    }

    Answer Unblock(Account& account, const Request& request) {
        const std::string other = request.json["playerId"].Text();
        Json state = State(account);
        if (!Contains(state["blocked"], other)) return Answer::Ok(Refused("The player is not blocked."));
        // Lifts this player's own block only. The former friendship is not restored, and a block
        // the other player has set stays in force.
        Remove(state, "blocked", other);
        Json body = Done("Player unblocked.");
        body.Set("friendOptions", Json::MakeArray().Push(Option("block", "Not blocked", "BLOCK")));
        return Answer::Ok(body);
    }

    Answer Unfriend(Account& account, const Request& request) {
        const std::string other = request.json["playerId"].Text();
        if (!Contains(State(account)["friends"], other)) return Answer::Ok(Refused("You are not friends."));
        // Waiting gifts stay collectable, since Collect does not ask whether the giver is still a
        // friend. The entries in "sentTo" stay too, so making friends again the same day does not
        // allow a second gift.
        Both(account, other, [&](Json& side, bool mine) { Remove(side, "friends", mine ? other : account.Id()); });
        if (request.json["block"].Text() == "true") BlockOnly(account, other);
        return Answer::Ok(Done("You are no longer friends."));
    }

    // ---- Gifts ------------------------------------------------------------------------------------------------

    /// Today's sending: the friends already given a gift, reset when the day changes.
    Json SentToday(Account& account) {
        Json state = State(account);
        const std::string today = std::to_string(mContext.clock.Day());
        if (state["sentDay"].Text() != today) {
            state.SetText("sentDay", today);
            state.Set("sentTo", Json::MakeArray());
        }
        return state["sentTo"];
    }

    std::string LimitText(Account& account) {
        // Never below zero, even if kGiftsADay is lowered after a player has sent more. With one
        // gift sent, 3 - 1 leaves 2 and the text says "2 more gifts"; with two sent it says "1
        // more gift".
        const int left = std::max(0, kGiftsADay - static_cast<int>(SentToday(account).Count()));
        return "You can send " + std::to_string(left) + " more gift" + (left == 1 ? "" : "s") + " today.";
    }

    Answer FriendsToGift(Account& account, const Request&) {
        Json sent = SentToday(account);
        const bool spent = static_cast<int>(sent.Count()) >= kGiftsADay;
        Json rows = Json::MakeArray();
        for (const Json& id : State(account)["friends"].Elements()) {
            const bool given = Contains(sent, id.Text());
            // The button is disabled for a friend already served today, and for every friend once
            // the daily number is used up. A balance too low for a gift is not reflected here;
            // Give tests it when the gift is sent.
            rows.Push(Row(id.Text()).SetText("disableBtn", given || spent ? "true" : "false"));
        }
        Json body = Json::MakeObject().Set("pf", rows).SetText("rpdmsg", LimitText(account));
        if (rows.Count() == 0) body.Set("msg", Message("0", "Add friends to send them chips."));
        return Answer::Ok(body);
    }

    Answer GiftsToCollect(Account& account, const Request&) {
        Json rows = Json::MakeArray();
        for (const Json& gift : State(account)["gifts"].Elements()) {
            const std::string from = gift["from"].Text();
            rows.Push(Row(from)
                          .SetText("giftId", gift["giftId"].Text())
                          .SetText("giftValue", gift["value"].Text())
                          .SetText("title", Name(from) + " sent you chips")
                          .SetText("rewardText", gift["value"].Text() + " chips"));
        }
        Json body = Json::MakeObject().Set("rf", rows).SetText("tgr", std::to_string(rows.Count()));
        if (rows.Count() == 0) body.Set("msg", Message("0", "No gifts waiting."));
        return Answer::Ok(body);
    }

    /// Pays every named gift that waits for the player; a gift already collected pays nothing again.
    Answer Collect(Account& account, const Request& request) {
        // Gifts are matched by their number as a key of the request's giftId object; the sender's
        // id given as its value is not read. Numbers that are not waiting for this player are
        // ignored.
        Json state = State(account);
        Json waiting = Json::MakeArray();
        int paid = 0;
        // Compared with a capital T, unlike the "block" flags above, which are compared with
        // "true".
        const bool sendBack = request.json["resendGift"].Text() == "True";
        for (const Json& gift : state["gifts"].Elements()) {
            const std::string id = gift["giftId"].Text();
            if (!request.json["giftId"].Has(id)) {
                waiting.Push(gift);
                continue;
            }
            // The amount comes from the stored gift and not from the request. The reference "gift
            // 42" with once set ties the payment to that gift; if the post is refused, the gift is
            // not counted as paid.
            if (mContext.store.Post(account, {.amount = gift["value"].Int(),
                                              .kind = ledger::kFriendGift,
                                              .reference = "gift " + id,
                                              .once = true}))
                ++paid;
            if (sendBack) Give(account, gift["from"].Text());
        }
        state.Set("gifts", waiting);
        Log::Line("player {} collected {} gift(s)", account.Id(), paid);
        Json body = Json::MakeObject()
                        .Set("chips", Json::MakeObject().SetText("balance", std::to_string(account.Chips())))
                        .Set("status", Message("0", paid > 0 ? "Gift collected." : "Nothing to collect."));
        return Answer::Ok(body);
    }

    /// Takes a gift from the sender's ledger and leaves it waiting for the receiver; false when it may not go.
    bool Give(Account& account, const std::string& to) {
        Json sent = SentToday(account);
        if (static_cast<int>(sent.Count()) >= kGiftsADay || Contains(sent, to)) return false;
        if (!Contains(State(account)["friends"], to) || account.Chips() < kGiftChips) return false;
        Json counter = mContext.store.Section(kKey);
        // Works out the next number without advancing the counter. The debit is posted as "gift 42
        // sent", a different reference from the "gift 42" used on collecting. A refused debit
        // leaves the counter and the day's list as they were.
        const std::string number = std::to_string(counter["nextGift"].Int() + 1);
        if (!mContext.store.Post(account, {.amount = -kGiftChips,
                                           .kind = ledger::kFriendGift,
                                           .reference = "gift " + number + " sent",
                                           .once = true}))
            return false;
        // Recorded only after the chips have been taken, so a failed payment does not use up the
        // friend's turn for the day.
        sent.PushText(to);
        if (Account* theirs = Real(to)) {
            Seed(*theirs);
            Json state = State(*theirs);
            // AddGift advances the same counter by one and so arrives at the number already used
            // in the sender's debit, which links the two ledger rows.
            AddGift(state, account.Id());
            mContext.sockets.Push(theirs->id, "GiftReceived", Json::MakeObject().SetText("from", account.Id()));
        } else {
            // AddGift is not called for the outgoing gift here, so the counter is advanced by
            // hand. If the debit was number 42, the gift coming back becomes 43; without this step
            // the next debit could reuse 42.
            counter.SetText("nextGift", number); // a simulated player takes the gift and sends one back
            Json mine = State(account);
            AddGift(mine, to);
        }
        return true;
    }

    // Give reports only success or failure, so the allowance is read beforehand to tell a used-up
    // day from other refusals. The latter, such as a stranger, too few chips or a friend already
    // served, share one text.
    Answer SendGift(Account& account, const Request& request) {
        const std::string to = request.json["receiverId"].Text();
        const bool spent = static_cast<int>(SentToday(account).Count()) >= kGiftsADay;
        const bool given = Give(account, to);
        std::string text =
            given   ? "Gift sent to " + Name(to) + "."
            : spent ? "You have sent all " + std::to_string(kGiftsADay) + " of today's gifts. Come back tomorrow."
                    : "This gift cannot be sent.";
        Json status = Message(given ? "0" : "1", text).SetText("disableBtn", given || spent ? "true" : "false");
        Json body = Json::MakeObject()
                        .Set("status", status)
                        .Set("msg", Message(given ? "0" : "1", text))
                        .SetText("rpdmsg", LimitText(account))
                        .Set("chips", Json::MakeObject().SetText("balance", std::to_string(account.Chips())));
        body.Set("response", body["msg"]);
        return Answer::Ok(body);
    }

    // A fixed list with the one gift there is. Credit and debit both come from kGiftChips, so the
    // price shown matches what Give takes and what AddGift puts in the gift.
    Answer Catalogue(Account&, const Request&) {
        Json items = Json::MakeArray();
        items.Push(Json::MakeObject()
                       .SetText("giftItemId", "chips")
                       .SetText("giftType", "SYSTEM")
                       .SetText("name", std::to_string(kGiftChips) + " chips")
                       .SetText("creditFundType", "CHIPS")
                       .SetText("creditValue", std::to_string(kGiftChips))
                       .SetText("deditFundType", "CHIPS")
                       .SetText("debitValue", std::to_string(kGiftChips))
                       .SetText("img", "chips.svg")
                       .SetText("buttonName", "SEND"));
        return Answer::Ok(Json::MakeObject()
                              .SetText("url", mContext.BaseUrl() + "/media/gift/")
                              .SetText("enableSysGift", "true")
                              .SetText("enableVirGift", "false")
                              .Set("giftItem", items));
    }

    // Held by reference, so the context has to outlive the service.
    ServiceContext& mContext;
    // Filled by Route while registering and searched in order by Act, which compares the whole
    // path.
    std::vector<std::pair<std::string, Handler>> mHandlers;
};

// Constructing this static object is what announces the service under its name; nothing else here
// creates a SocialService.
static const ServiceRegistration<SocialService> kRegistration("social");

} // namespace hv
