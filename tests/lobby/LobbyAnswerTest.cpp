// The lobby answer's parsers, on texts written for the cases that matter.
#include "slots/lobby/SlotLobbyResponse.h"
#include <gtest/gtest.h>

namespace hv::test {

// None of the five texts carries a field the parser can use, so each gives a null answer rather
// than an empty object. A caller therefore has to test the pointer before reading from it.
TEST(LobbyAnswer, NothingForBlankOrEmptyText) {
    for (const char* text : {"", "   ", "{}", "[]", "not json"})
        EXPECT_EQ(GetSlotLobbyResponse::Parse(text), nullptr) << text;
}

// A list of games sent as anything but an array is a malformed answer; a missing or null one is only empty.
TEST(LobbyAnswer, ListsOfAnotherKindMakeTheAnswerMisshapen) {
    // Lists are checked at both levels: the answer's own slotGames and category, and the slotGames
    // inside a category. The fifth text puts a good category before a bad one, so the check may
    // not stop at the first. "{}" and "not json" count as well shaped here although Parse returns
    // null for them; the two functions answer different questions.
    struct Case {
        const char* text;
        bool misshapen;
    } cases[] = {
        {R"({"slotGames": {"gameId": "1"}})", true},
        {R"({"slotGames": "1"})", true},
        {R"({"category": {"cid": "top"}})", true},
        {R"({"category": [{"cid": "top", "slotGames": {}}]})", true},
        {R"({"category": [{"cid": "a", "slotGames": []}, {"cid": "b", "slotGames": 7}]})", true},
        {R"({"slotGames": [], "category": [{"cid": "top", "slotGames": [{"gameId": "1"}]}]})", false},
        {R"({"slotGames": null, "category": [{"cid": "top"}], "chipBal": "5"})", false},
        {"{}", false},
        {"not json", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSlotLobbyResponse::HasMisshapenLists(c.text), c.misshapen) << c.text;
}

// Of the four categories, b has an empty list and c has none, so both go and the size is 2, with a
// in front and d at the back.
TEST(LobbyAnswer, CategoriesKeepAnswerOrderAndDropThoseWithoutTiles) {
    auto answer = GetSlotLobbyResponse::Parse(R"({"url": "lobby/", "chipBal": "1500", "category": [
        {"cid": "a", "name": "First", "slotGames": [{"gameId": "1", "img": "one"}], "cp": "1", "np": "2", "tp": "3"},
        {"cid": "b", "name": "Empty", "slotGames": []},
        {"cid": "c", "name": "Missing"},
        {"cid": "d", "name": "Last", "slotGames": [{"gameId": "2"}, {"gameId": "3"}]}]})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ChipBalance, 1500);
    EXPECT_TRUE(answer->HasChipBalance);
    auto withoutBalance = GetSlotLobbyResponse::Parse(R"({"url": "lobby/", "category": []})");
    ASSERT_TRUE(withoutBalance);
    EXPECT_FALSE(withoutBalance->HasChipBalance) << "a reload without a balance must not show 0";
    ASSERT_TRUE(answer->lobbyItemCategories);
    ASSERT_EQ(answer->lobbyItemCategories->size(), 2u);
    auto first = answer->FirstCategory();
    EXPECT_EQ(first->cid, "a");
    EXPECT_EQ(first->Title, "First");
    EXPECT_EQ(first->lType, "T2");
    // Page 1 of 3 with a next page 2 has more to load. Category d sends no paging fields, yet its
    // PageInfo still exists and reports no next page.
    EXPECT_TRUE(first->PageInfo->HasNext());
    auto tile = std::dynamic_pointer_cast<SlotGames>(first->Items->front());
    // The picture is the answer's url followed by the tile's img: "lobby/" and "one" give
    // "lobby/one".
    EXPECT_EQ(tile->SlotImage, "lobby/one");
    auto last = std::dynamic_pointer_cast<LobbyGameCategory>(answer->lobbyItemCategories->back());
    EXPECT_EQ(last->cid, "d");
    EXPECT_FALSE(last->PageInfo->HasNext());
    // Games inside categories are not copied into the answer's own list, which stays empty as the
    // text has no top-level slotGames.
    EXPECT_TRUE(answer->SltGames.empty());
}

TEST(LobbyAnswer, TileFields) {
    struct Case {
        const char* tile;
        const char* url; // nullptr: the answer has none
        SlotGameType type;
        std::string image;
    };
    // The mode is compared with its case: "STA" is stand-alone, while "sta", "MOB" and a missing
    // mode all fall to Web. An image needs a url in front of it, so with a missing or empty url it
    // stays empty even though img is sent.
    const Case cases[] = {
        {R"({"gameMode": "STA", "img": "a"})", "x/", SlotGameType::StandAlone, "x/a"},
        {R"({"gameMode": "sta", "img": "a"})", "x/", SlotGameType::Web, "x/a"},
        {R"({"gameMode": "MOB", "img": "a"})", nullptr, SlotGameType::Web, ""},
        {R"({"img": "a"})", "", SlotGameType::Web, ""},
    };
    for (const auto& c : cases) {
        auto url = c.url ? std::optional<std::string>(c.url) : std::nullopt;
        auto tile = SlotGames::Parse(c.tile, url);
        ASSERT_TRUE(tile) << c.tile;
        EXPECT_EQ(tile->SlotGameType, c.type) << c.tile;
        EXPECT_EQ(tile->SlotImage, c.image) << c.tile;
    }
    // Flags and numbers arrive as quoted text and must still become bools and ints.
    auto tile = SlotGames::Parse(R"({"gameName": "Gems", "locked": "true", "unlockLvl": "5", "newGame": "true",
        "favourite": "false", "gameBroderTemplate": "T1", "fTitleImg": "t.png"})",
                                 std::nullopt);
    EXPECT_EQ(tile->GameName, "Gems");
    EXPECT_TRUE(tile->IsLocked);
    EXPECT_EQ(tile->UnlockLevel, 5);
    EXPECT_TRUE(tile->IsNewGame);
    EXPECT_FALSE(tile->IsFavourite);
    EXPECT_EQ(tile->TemplateType(), "T1");
    // The title picture keeps its bare name without a url, unlike SlotImage, which would be empty.
    EXPECT_EQ(tile->FgameContent->TitleUrl, "t.png");
}

// The level stays text. The bar's picture is made from the tier's by putting "_bar" before the
// extension, so "tiers/gold.png" becomes "tiers/gold_bar.png". Fields that were not sent stay
// unset: categories are null, not an empty list.
TEST(LobbyAnswer, LevelBlock) {
    auto answer = GetSlotLobbyResponse::Parse(
        R"({"userLvl": {"lvl": "3", "lvlp": "40", "lylt": "Gold", "img": "tiers/gold.png"}})");
    ASSERT_TRUE(answer && answer->SlotUserInfo);
    EXPECT_EQ(answer->SlotUserInfo->Level, "3");
    EXPECT_EQ(answer->SlotUserInfo->LoyaltyBarImg(), "tiers/gold_bar.png");
    EXPECT_FALSE(answer->SlotUserInfo->Desc);
    EXPECT_FALSE(answer->lobbyItemCategories);
}

} // namespace hv::test
