// The VIP tier table: every tier in order with its perks, and the player's tier, which follows the level.
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {

TEST(BackendVip, TheTableListsEveryTierAndThePlayersTierFollowsTheLevel) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    // A new guest has level 1 and so begins in the lowest tier.
    GuestPlayer player = Guest(http, "vip");
    Json matrix = http.Post("/auth/vip-matrix", WithToken(player, "{}")).json;
    ASSERT_EQ(matrix["vipMatrix"].Count(), 5u);
    EXPECT_EQ(matrix["curLvl"].Text(), "Bronze");
    EXPECT_EQ(matrix["userLevel"]["level"].Text(), "1");
    EXPECT_TRUE(matrix["url"].Text().ends_with("/lobby/art/"));
    const Json silver = matrix["vipMatrix"][1];
    EXPECT_EQ(silver["lylt"].Text(), "Silver");
    // Silver spans levels 10 to 19, so a player who has just reached level 10 must already be in
    // it.
    EXPECT_EQ(silver["ltr"].Text(), "10");
    EXPECT_EQ(silver["etr"].Text(), "19");
    EXPECT_EQ(silver["img"].Text(), "tier_silver.svg");
    EXPECT_EQ(silver["vipPerkMsgContent"].Count(), 3u);
    // The table gives a bare file name, to be joined to the folder that "url" ends with. Fetching
    // it shows that the picture is really served.
    EXPECT_EQ(http.Get("/lobby/art/" + silver["img"].Text()).status, 200);

    Json body = MakeJson(R"({"xp":"28500"})"); // the first point of level 10
    body.SetText("id", player.id);
    ASSERT_EQ(http.Post("/control/account", body).status, 200);
    // Asked again because the tier is worked out from the level points: raising them to 28,500 is
    // enough to move the player from Bronze to Silver.
    matrix = http.Post("/auth/vip-matrix", WithToken(player, "{}")).json;
    EXPECT_EQ(matrix["userLevel"]["level"].Text(), "10");
    EXPECT_EQ(matrix["curLvl"].Text(), "Silver");
    EXPECT_EQ(matrix["nxtLvl"].Text(), "Gold");
    EXPECT_EQ(http.Post("/auth/vip-matrix", MakeJson("{}")).status, 200) << "answered, as a lost session";
}

} // namespace hv
