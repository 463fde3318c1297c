// The profile routes over real sockets: what the player changes is kept and shown to others, what the rules refuse
// changes nothing, and the totals follow real spins.
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {

namespace {
Json Profile(HttpClient& http, const GuestPlayer& player) {
    return http.Post("/auth/user-profile", WithToken(player, R"({"trellis":"True"})")).json;
}
} // namespace

TEST(BackendProfile, AnAvatarAndTextsThePlayerSetsAreKeptAndOthersSeeThemWithoutTheOwnersBalance) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    GuestPlayer bob = Guest(http, "bob");

    Json own = Profile(http, ann);
    EXPECT_TRUE(own["profile"]["avatar"].Text().ends_with("/media/avatar/player.svg"));
    EXPECT_EQ(own["profile"]["chips"]["balance"].Text(), "1000000");
    EXPECT_EQ(own["signout"]["action"]["command"].Text(), "LOGOUT");

    Json page = http.Post("/auth/choose-profile-avatar", WithToken(ann, R"({"pn":"1","ipp":"28"})")).json;
    ASSERT_GT(page["al"].Count(), 1u);
    EXPECT_EQ(page["al"][0]["selected"].Text(), "true") << "the avatar a new account has";
    EXPECT_EQ(page["al"][1]["selected"].Text(), "false");

    Json changed = http.Post("/auth/change-avatar-user", WithToken(ann, R"({"avid":"fox"})")).json;
    EXPECT_TRUE(changed["profile"]["avatar"].Text().ends_with("/media/avatar/fox.svg"));
    Json edited =
        http.Post("/auth/edit-user-profile", WithToken(ann, R"({"mmsg":"hi","userDetails":{"displayName":"Ann"}})"))
            .json;
    EXPECT_EQ(edited["userDetails"]["displayName"].Text(), "Ann");
    EXPECT_EQ(edited["profile"]["mmsg"].Text(), "hi");

    Json seen = http.Post("/auth/other-user-profile", WithToken(bob, R"({"id":")" + ann.id + R"("})")).json;
    EXPECT_EQ(seen["userDetails"]["displayName"].Text(), "Ann");
    EXPECT_TRUE(seen["profile"]["avatar"].Text().ends_with("fox.svg"));
    EXPECT_FALSE(seen["profile"].Has("chips")) << "another player's balance is not shown";
    EXPECT_FALSE(seen.Has("signout"));
    // The sign-in answer carries the same name and picture, so the header shows them from the start.
    Json signIn = SignInGuest(http, "ann");
    EXPECT_EQ(signIn["userInfo"]["profile"]["displayName"].Text(), "Ann");
    EXPECT_TRUE(signIn["userInfo"]["profile"]["avatar"].Text().ends_with("fox.svg"));
}

TEST(BackendProfile, RefusedChangesLeaveTheProfileAsItWas) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    const std::string name = Profile(http, ann)["userDetails"]["displayName"].Text();

    struct Case {
        const char* path;
        const char* body;
    } refused[] = {
        {"/auth/edit-user-profile", R"({"mmsg":"x","userDetails":{"displayName":"Al"}})"},
        {"/auth/edit-user-profile", R"({"mmsg":"x","userDetails":{"displayName":"Seventeen letters"}})"},
        {"/auth/edit-user-profile", R"({"mmsg":"0123456789012345678901234567890123456789012345678901234567890"})"},
        {"/auth/change-avatar-user", R"({"avid":"dragon"})"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(AlertCode(http.Post(c.path, WithToken(ann, c.body)).json), "1001");
    }
    EXPECT_EQ(http.Post("/auth/change-avatar-user", WithToken(ann, "{}")).status, 400);
    Json after = Profile(http, ann);
    EXPECT_EQ(after["userDetails"]["displayName"].Text(), name);
    EXPECT_EQ(after["profile"]["mmsg"].Text(), "");
    EXPECT_TRUE(after["profile"]["avatar"].Text().ends_with("player.svg"));
    // A name of three letters in another script counts its letters, not its bytes.
    Json accepted =
        http.Post("/auth/edit-user-profile", WithToken(ann, R"({"mmsg":"","userDetails":{"displayName":"Ñañ"}})")).json;
    EXPECT_EQ(accepted["userDetails"]["displayName"].Text(), "Ñañ");
    EXPECT_EQ(AlertCode(http.Post("/auth/other-user-profile", WithToken(ann, R"({"id":"99999"})")).json), "1001");
}

TEST(BackendProfile, TheSlotTotalsCountEverySpin) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    int64_t won = 0;
    int wins = 0;
    for (int i = 0; i < 5; ++i) {
        Json spin = http.Post("/casino/slot-game-tournament",
                              WithToken(ann, R"({"gameId":"3","betAmt":"1000","linesBet":"1","gameType":"CLASSIC"})"))
                        .json;
        ASSERT_TRUE(spin.Has("chipBal"));
        const int64_t win = spin["totWinAmt"].Int();
        won += win;
        wins += win > 0;
    }
    Json slots = Profile(http, ann)["profile"]["gameStatistics"]["casino"]["SLOTS"];
    EXPECT_EQ(slots["tsc"].Text(), "5");
    EXPECT_EQ(slots["tbta"].Text(), "5000");
    EXPECT_EQ(slots["twa"].Int(), won);
    EXPECT_EQ(slots["tswc"].Int(), wins);
}

} // namespace hv
