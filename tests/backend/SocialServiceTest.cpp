// The social graph over real sockets: requests and their answers between two accounts, blocks, and chip gifts that
// leave one ledger and reach the other exactly once, within the day's limit.
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hv {

namespace {

// Both players of a test share one HTTP client, held by reference, so it must outlive them. What
// tells them apart is the guest's token, which Call puts into each body.
struct Player {
    HttpClient& http;
    GuestPlayer guest;

    Json Call(std::string_view route, const std::string& body = "{}") {
        return http.Post(route, WithToken(guest, body)).json;
    }
    // The caller is known by the token and the other player by playerId, so ann.With(route,
    // bob.guest) reads as ann acting on bob.
    Json With(std::string_view route, const GuestPlayer& other) {
        return Call(route, R"({"playerId": ")" + other.id + R"("})");
    }
    // Posts the id with nothing to change, which makes the control route a plain read of the
    // balance. It needs no player token, so it works the same for both sides of a gift.
    int64_t Chips() {
        return http.Post("/control/account", MakeJson(R"({"id": ")" + guest.id + R"("})")).json["chips"].Int();
    }
    std::vector<std::string> Ids(std::string_view route, std::string_view key) {
        std::vector<std::string> ids;
        for (const Json& row : Call(route)[key].Elements())
            ids.push_back(row["id"].Text());
        return ids;
    }
};

// Compares whole ids, so "s1" is not found in a list that merely holds "s12".
bool Has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

TEST(BackendSocial, ARequestAcceptedMakesBothFriendsAndABlockEndsItBothWays) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Player ann{http, Guest(http, "ann")}, bob{http, Guest(http, "bob")};

    EXPECT_TRUE(Has(ann.Ids("/friends/friends", "onlineFriends"), "s1")) << "a newcomer meets a simulated friend";
    EXPECT_EQ(ann.Call("/friends/friends")["tfr"].Text(), "1") << "and a request from another";

    std::vector<std::string> found;
    for (const Json& row : ann.Call("/friends/invite-friends", R"({"searchKey": "g-1"})")["invitingFriends"].Elements())
        found.push_back(row["id"].Text());
    EXPECT_TRUE(Has(found, bob.guest.id)) << "a name is found by any part, in any case";
    EXPECT_FALSE(Has(found, "s1")) << "a friend is not offered again";

    EXPECT_EQ(ann.With("/friends/send-invite", bob.guest)["code"].Text(), "200");
    EXPECT_TRUE(Has(bob.Ids("/friends/invites", "friendRequests"), ann.guest.id));
    EXPECT_TRUE(Has(ann.Ids("/friends/invites", "awaitResponses"), bob.guest.id));
    EXPECT_EQ(bob.With("/friends/accept-friend", ann.guest)["code"].Text(), "200");
    EXPECT_NE(bob.With("/friends/accept-friend", ann.guest)["code"].Text(), "200") << "an answered request is gone";
    // Joins the online and offline lists, because the test asks whether two players are friends
    // and not whether the other is connected at the moment.
    const auto friendsOf = [](Player& p) {
        auto ids = p.Ids("/friends/friends", "onlineFriends");
        auto offline = p.Ids("/friends/friends", "offlineFriends");
        ids.insert(ids.end(), offline.begin(), offline.end());
        return ids;
    };
    EXPECT_TRUE(Has(friendsOf(ann), bob.guest.id));
    EXPECT_TRUE(Has(friendsOf(bob), ann.guest.id));

    EXPECT_EQ(ann.With("/friends/block-friend", bob.guest)["code"].Text(), "200");
    EXPECT_FALSE(Has(friendsOf(bob), ann.guest.id)) << "a block ends the friendship for both";
    // The block is listed on the side of the player who made it, and it is in force while bob's
    // new invitation is tried below.
    EXPECT_TRUE(Has(ann.Ids("/friends/friends", "blockedFriends"), bob.guest.id));
    EXPECT_NE(bob.With("/friends/send-invite", ann.guest)["code"].Text(), "200") << "a blocked player cannot ask";
    EXPECT_EQ(ann.With("/friends/unblock-friend", bob.guest)["code"].Text(), "200");
    EXPECT_FALSE(Has(friendsOf(ann), bob.guest.id)) << "unblocking does not make friends again";
}

TEST(BackendSocial, AGiftLeavesTheSendersLedgerOnceAndPaysTheReceiverOnceWithinTheDaysLimit) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Player ann{http, Guest(http, "ann")}, bob{http, Guest(http, "bob")};
    ann.With("/friends/send-invite", bob.guest);
    bob.With("/friends/accept-friend", ann.guest);
    // Taken after the friendship is made, so the differences checked from here on come from the
    // gifts alone.
    const int64_t annBefore = ann.Chips(), bobBefore = bob.Chips();

    const std::string toBob = R"({"receiverId": ")" + bob.guest.id + R"("})";
    // The gift routes report success as code 0 and refusal as 1, where the friend routes above
    // answer 200.
    Json sent = ann.Call("/gifts/send-gift", toBob);
    EXPECT_EQ(sent["status"]["message"]["code"].Text(), "0");
    EXPECT_EQ(sent["msg"]["message"]["code"].Text(), "0") << "the same message under each name it is read by";
    EXPECT_EQ(ann.Chips(), annBefore - 500);
    EXPECT_EQ(ann.Call("/gifts/send-gift", toBob)["status"]["message"]["code"].Text(), "1") << "once a friend a day";
    EXPECT_EQ(ann.Chips(), annBefore - 500);

    // Stays absent unless a row from ann turns up, so the assertion after the loop stops the test
    // before an empty gift id is used.
    Json waiting;
    for (const Json& row : bob.Call("/gifts/collect-gifts")["rf"].Elements())
        if (row["id"].Text() == ann.guest.id) waiting = row;
    ASSERT_TRUE(waiting.IsPresent());
    // The gift is named by an object with the gift's id as key and the sender's id as value, as in
    // {"<gift id>": "<ann's id>"}. resendGift is "False" so that no gift goes back and bob's
    // balance moves by exactly 500.
    const std::string collect =
        R"({"resendGift": "False", "giftId": {")" + waiting["giftId"].Text() + R"(": ")" + ann.guest.id + R"("}})";
    EXPECT_EQ(bob.Call("/gifts/collect-gift", collect)["chips"]["balance"].Text(), std::to_string(bobBefore + 500));
    // The answer to the repeat is left unchecked; what counts is the balance read afterwards,
    // which must be 500 and not 1000 above the start.
    bob.Call("/gifts/collect-gift", collect);
    EXPECT_EQ(bob.Chips(), bobBefore + 500) << "a gift collected twice pays once";

    // Two simulated friends more spend the day's three; a fourth gift is refused with the limit's text.
    for (const char* id : {"s2", "s3", "s4"})
        ann.Call("/friends/send-invite", std::string(R"({"playerId": ")") + id + R"("})");
    // s1 needs no invitation, being the friend a newcomer starts with. With bob's gift, these two
    // bring the day to three: 3 x 500 is the 1500 missing from ann's balance below.
    ann.Call("/gifts/send-gift", R"({"receiverId": "s1"})");
    ann.Call("/gifts/send-gift", R"({"receiverId": "s2"})");
    // s3 has had no gift today, so this refusal comes from the day's limit and not from the rule
    // of one gift a friend a day.
    Json refused = ann.Call("/gifts/send-gift", R"({"receiverId": "s3"})");
    EXPECT_EQ(refused["status"]["message"]["code"].Text(), "1");
    EXPECT_NE(refused["status"]["message"]["msg"][0].Text().find("today's gifts"), std::string::npos);
    EXPECT_EQ(ann.Chips(), annBefore - 1500);
    // With the limit spent, the button is off for each friend listed, including those who have had
    // nothing from ann today.
    for (const Json& row : ann.Call("/gifts/friends-to-send-gifts")["pf"].Elements())
        EXPECT_EQ(row["disableBtn"].Text(), "true") << row["id"].Text();
    EXPECT_EQ(http.Get("/control/ledger").json["balanced"].Text(), "true");
}

} // namespace hv
