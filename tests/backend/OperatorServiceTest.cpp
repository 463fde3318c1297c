// The loyalty programme's routes: a card links only by a token its sign-in page gave, the link's gift is paid once,
// and conversions move coins and chips in whole steps through the ledger.
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {

namespace {

struct CardPlayer {
    HttpClient& http;
    GuestPlayer player;
    std::string Token(std::string_view card, std::string_view pin) {
        return http
            .Post("/pages/card-signin/check",
                  MakeJson(R"({"card":")" + std::string(card) + R"(","pin":")" + std::string(pin) + "\"}"))
            .json["token"]
            .Text();
    }
    Json Attach(std::string_view token) {
        return http
            .Post("/auth/attach-trellis-card", WithToken(player, R"({"idNumber":")" + std::string(token) + "\"}"))
            .json;
    }
    Json Convert(std::string_view route, std::string_view coins) {
        return http.Post(route, WithToken(player, R"({"reqCoinsForConv":")" + std::string(coins) + "\"}")).json;
    }
    Json Account() { return http.Get("/control/account?id=" + player.id).json; }
    void SetCoins(int64_t coins) {
        http.Post("/control/account",
                  MakeJson(R"({"id":")" + player.id + R"(","coins":")" + std::to_string(coins) + "\"}"));
    }
};

constexpr const char* kToChips = "/auth/convert-loyalty-to-chips";
constexpr const char* kToDollars = "/auth/convert-loyalty-to-trellis-dollars";

} // namespace

TEST(BackendOperator, ACardLinksOnceByItsOwnTokenAndItsGiftIsPaidOnce) {
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    CardPlayer ann{http, Guest(http, "ann")};
    EXPECT_EQ(ann.Token("70012345", "0000"), "") << "a wrong PIN gives no token";
    EXPECT_EQ(ann.Attach("made-up")["status"].Text(), "FAILURE");

    const int64_t before = ann.Account()["chips"].Int();
    const std::string token = ann.Token("70012345", "2468");
    ASSERT_FALSE(token.empty());
    Json linked = ann.Attach(token);
    EXPECT_EQ(linked["status"].Text(), "SUCCESS");
    EXPECT_EQ(linked["card"]["id"].Text(), "70012345");
    EXPECT_EQ(linked["card"]["rankName"].Text(), "Jade");
    EXPECT_EQ(linked["chips"]["purchased"].Text(), "50,000 CHIPS");
    EXPECT_EQ(ann.Account()["chips"].Int(), before + 50'000);
    EXPECT_EQ(ann.Attach(token)["status"].Text(), "FAILURE") << "a token links once";

    // The same card again, by a new token: linked still, and no second gift.
    Json again = ann.Attach(ann.Token("70012345", "2468"));
    EXPECT_EQ(again["status"].Text(), "SUCCESS");
    EXPECT_EQ(again["chips"]["purchased"].Text(), "");
    EXPECT_EQ(ann.Account()["chips"].Int(), before + 50'000);

    CardPlayer bob{http, Guest(http, "bob")};
    EXPECT_EQ(bob.Attach(bob.Token("70012345", "2468"))["status"].Text(), "FAILURE") << "the card is Ann's";
    EXPECT_EQ(http.Get("/control/ledger").json["balanced"].Text(), "true");
}

TEST(BackendOperator, ConversionsTakeWholeStepsOfTheCoinsHeldAndMoveTheLedger) {
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    CardPlayer ann{http, Guest(http, "ann")};
    ann.SetCoins(1'000);
    const int64_t chips = ann.Account()["chips"].Int();

    EXPECT_EQ(ann.Convert(kToDollars, "100")["status"].Text(), "FAILURE") << "card dollars need a card";
    struct Refused {
        const char* coins;
        const char* why;
    };
    for (const Refused& r : {Refused{"50", "below a step"}, Refused{"150", "not a whole step"},
                             Refused{"1100", "more than held"}, Refused{"", "no amount"}})
        EXPECT_EQ(ann.Convert(kToChips, r.coins)["status"].Text(), "FAILURE") << r.why;
    EXPECT_EQ(ann.Account()["coins"].Int(), 1'000) << "a refusal moves nothing";

    Json toChips = ann.Convert(kToChips, "300");
    EXPECT_EQ(toChips["status"].Text(), "SUCCESS");
    EXPECT_EQ(toChips["chips"]["balance"].Int(), chips + 3'000);
    EXPECT_EQ(toChips["coins"]["balance"].Text(), "700");
    // The same request again is a conversion of its own, not a repeat that the ledger drops.
    EXPECT_EQ(ann.Convert(kToChips, "300")["coins"]["balance"].Text(), "400");

    ann.Attach(ann.Token("70054321", "1357"));
    Json toDollars = ann.Convert(kToDollars, "200");
    EXPECT_EQ(toDollars["status"].Text(), "SUCCESS");
    EXPECT_EQ(toDollars["coins"]["balance"].Text(), "200");
    EXPECT_EQ(toDollars["card"]["data"][0]["value1"].Text(), "$2");
    EXPECT_EQ(http.Get("/control/ledger").json["balanced"].Text(), "true");
}

TEST(BackendOperator, TheProfileNamesTheSignInPageAndTheRowsOfTheCardItHas) {
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    CardPlayer ann{http, Guest(http, "ann")};
    const auto keys = [&] {
        std::vector<std::string> out;
        Json profile = http.Post("/auth/user-profile", WithToken(ann.player, R"({"trellis":"True"})")).json["profile"];
        EXPECT_TRUE(profile["openIdUrl"].Text().ends_with("/pages/card-signin"));
        for (const Json& row : profile["card"]["data"].Elements())
            out.push_back(row["key"].Text() + ":" + row["action"]["command"].Text());
        return out;
    };
    EXPECT_EQ(keys(), (std::vector<std::string>{"MZD:LINK", "LC:", "CLCTC:CONVERT"}));
    ann.Attach(ann.Token("70012345", "2468"));
    EXPECT_EQ(keys(), (std::vector<std::string>{"MZD:", "LC:", "CLCTC:CONVERT", "CLCTZD:CONVERT"}));
    EXPECT_NE(http.Get("/pages/card-signin").body.find("kxuser"), std::string::npos);
}

} // namespace hv

namespace hv {

TEST(BackendOperator, ASelfExclusionRefusesEverySignInUntilItEnds) {
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    const auto exclude = [&](std::string_view type, std::string_view value) {
        return http
            .Post("/auth/self-exclusion",
                  WithToken(ann, R"({"type":")" + std::string(type) + R"(","value":")" + std::string(value) + "\"}"))
            .json;
    };
    for (auto [type, value] : {std::pair{"WEEK", "1"}, {"DAY", "0"}, {"DAY", "1.5"}, {"DAY", "x"}})
        EXPECT_EQ(AlertCode(exclude(type, value)), "1001") << type << " " << value;
    ann = Guest(http, "ann"); // a sign-in again, with a new session: the refusals excluded nobody

    const auto signIn = [&] {
        return AlertCode(http.Post("/auth/signin", MakeJson(R"({"provider":"GUST","udid":"ann","tos":"true"})")).json);
    };
    Json pref = exclude("HOUR", "2")["sePref"];
    EXPECT_EQ(pref["endDate"].Int() - pref["startDate"].Int(), 2 * 3'600'000);
    EXPECT_EQ(signIn(), "1001");
    ASSERT_EQ(http.Post("/control/clock", MoveTo(2 * 3'600'000 - 1)).status, 200);
    EXPECT_EQ(signIn(), "1001") << "a millisecond before the end";
    ASSERT_EQ(http.Post("/control/clock", MoveTo(2 * 3'600'000)).status, 200);
    EXPECT_EQ(signIn(), "");
}

} // namespace hv
