// The lobby as the back end serves it to a guest, through the client's own requests and parsers.
#include "LobbyBackend.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/records/CasinoSlotRequest.h"
#include <filesystem>
#include <set>

namespace hv::test {

namespace {
// Uses EXPECT because an ASSERT cannot stand in a function that returns a value. A failed answer
// is therefore reported with its body and still parsed, and the caller goes on with whatever that
// gives.
std::shared_ptr<GetSlotLobbyResponse> ParseOk(const HTTPResponse& response) {
    EXPECT_EQ(response.responseStatus, ResponseStatus::Success) << response.responseData;
    return GetSlotLobbyResponse::Parse(response.responseData);
}
// Gives one entry for each item of the category, in the order served, and an empty list when the
// category has no items, so callers can compare sizes without checking for null first.
std::vector<std::shared_ptr<SlotGames>> Tiles(const LobbyCategory& category) {
    std::vector<std::shared_ptr<SlotGames>> out;
    if (category.Items)
        for (auto& item : *category.Items)
            out.push_back(std::dynamic_pointer_cast<SlotGames>(item));
    return out;
}
} // namespace

class LobbyService : public LobbyBackendTest {
protected:
    // Sends the client's own lobby request and parses the answer. An empty cid asks for the whole
    // lobby, any other for one row; the tests pass -1 for page and size to get a row uncut.
    std::shared_ptr<GetSlotLobbyResponse> Lobby(const std::string& cid, int page, int perPage) {
        return ParseOk(
            SendAndWait(CasinoSlotRequest::CreateSlotLobbyRequest({}, false, "", false, cid, page, perPage)));
    }
};

TEST_F(LobbyService, AGuestGetsAFilledLobbyWithAPictureForEveryGame) {
    auto lobby = Lobby("", 0, 10);
    ASSERT_TRUE(lobby && lobby->lobbyItemCategories);
    // The balance is cut to a whole number before it becomes text, since the server's figure is
    // compared as a string.
    EXPECT_EQ(std::to_string(static_cast<int64_t>(lobby->ChipBalance)), ServerChips());
    EXPECT_GE(lobby->lobbyItemCategories->size(), 4u);
    std::set<std::string> ids, pictures;
    // These count tiles, not different games: a game listed in two categories adds two. The sets
    // above count each id and picture once.
    int native = 0, locked = 0, fresh = 0;
    for (auto& item : *lobby->lobbyItemCategories) {
        auto category = std::dynamic_pointer_cast<LobbyGameCategory>(item);
        ASSERT_TRUE(category);
        EXPECT_FALSE(category->Title.empty());
        // The first answer was asked for ten games a page, so each category is fetched again in
        // full; otherwise games further down a long row would be missed.
        auto all = Lobby(category->cid, -1, -1)->FirstCategory();
        for (auto& tile : Tiles(*all)) {
            ids.insert(tile->GameId);
            pictures.insert(tile->SlotImage);
            native += tile->SlotGameType == SlotGameType::StandAlone;
            locked += tile->IsLocked;
            fresh += tile->IsNewGame;
            EXPECT_TRUE(std::filesystem::exists(AssetRoot() + "/art/" + tile->SlotImage + ".svg")) << tile->SlotImage;
        }
    }
    EXPECT_EQ(ids.size(), 24u);
    EXPECT_EQ(pictures.size(), 24u) << "each game has its own picture";
    EXPECT_EQ(native, 3);
    EXPECT_GT(locked, 0);
    EXPECT_GT(fresh, 0);
}

// The pictures the lobby's answers name and the client does not ship: each featured game's title and screenshot, and
// the player's tier badge with its bar beside it. Only plain picture names of the art folder are served.
TEST_F(LobbyService, FeaturedGamesAndTheTierNamePicturesTheBackEndServes) {
    auto lobby = Lobby("", -1, -1);
    ASSERT_TRUE(lobby && lobby->lobbyItemCategories && lobby->SlotUserInfo);
    // The order matters: the badge is first and its bar second, and addresses[1] is checked by
    // position below.
    std::vector<std::string> addresses{lobby->SlotUserInfo->LoyaltyImg, lobby->SlotUserInfo->LoyaltyBarImg()};
    int featured = 0;
    for (auto& item : *lobby->lobbyItemCategories)
        for (auto& tile : Tiles(*std::dynamic_pointer_cast<LobbyCategory>(item)))
            if (tile->IsFeatured) {
                ++featured;
                ASSERT_TRUE(tile->FgameContent);
                addresses.push_back(tile->FgameContent->TitleUrl);
                addresses.push_back(tile->FgameContent->ScreenShotUrl);
            }
    EXPECT_GE(featured, 2);
    EXPECT_TRUE(addresses[1].ends_with("_bar.png")) << addresses[1];
    const std::string base = backend->BaseUrl();
    for (const auto& address : addresses) {
        // rfind with position 0 is a "starts with" test. It must hold before the base is cut off,
        // or the path passed to Call would be meaningless.
        ASSERT_EQ(address.rfind(base, 0), 0u) << address;
        HttpAnswer picture = Call("GET", address.substr(base.size()));
        EXPECT_EQ(picture.status, 200) << address;
        const bool png = address.ends_with(".png");
        EXPECT_EQ(picture.headers.Get("Content-Type").value_or(""), png ? "image/png" : "image/svg+xml") << address;
        // The first bytes are checked too, so an error page sent under a picture's content type
        // would not pass.
        EXPECT_EQ(picture.body.find(png ? "\x89PNG" : "<svg"), 0u) << address;
    }
    // In turn: a step out of the folder, a name without an ending, an ending without a name, a
    // picture that does not exist, and an encoded slash inside a name.
    for (const char* refused : {"/lobby/art/../LobbyService.cpp", "/lobby/art/tier_bronze", "/lobby/art/.svg",
                                "/lobby/art/no_such.svg", "/lobby/art/a%2Fb.svg"})
        EXPECT_EQ(Call("GET", refused).status, 404) << refused;
}

TEST_F(LobbyService, ARowPagesToItsEnd) {
    std::vector<std::string> seen;
    int page = 1;
    // Pages count from 1 and a NextPage of 0 ends the row. The guard stops the loop after ten
    // pages should the server never report an end.
    for (int guard = 0; page > 0 && guard < 10; ++guard) {
        auto category = Lobby("top", page, 3)->FirstCategory();
        ASSERT_TRUE(category);
        EXPECT_EQ(category->PageInfo->CurrentPage, page);
        for (auto& tile : Tiles(*category))
            seen.push_back(tile->GameId);
        page = category->PageInfo->NextPage;
    }
    auto all = Tiles(*Lobby("top", -1, -1)->FirstCategory());
    // Has to stop the test on a mismatch, as the loop below reads both lists with the same index.
    // Together they show that no game is lost, repeated or moved at a page border.
    ASSERT_EQ(seen.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(seen[i], all[i]->GameId);
    EXPECT_EQ(Lobby("top", 2, 3)->FirstCategory()->PageInfo->PreviousPage, 1);
}

TEST_F(LobbyService, FavouritesMakeTheirOwnRowAndSearchFindsByName) {
    auto add = SendAndWait(CasinoSlotRequest::CreateAddToFavorites({}, false, "4", true, "FAVOU"));
    ASSERT_EQ(add.responseStatus, ResponseStatus::Success);
    auto favourites = Lobby("", 0, 10)->FirstCategory();
    // The favourites row is put in front of the others, so it is found as the first category; once
    // the only favourite is removed, another row leads again.
    EXPECT_EQ(favourites->cid, "fav");
    ASSERT_EQ(Tiles(*favourites).size(), 1u);
    EXPECT_TRUE(Tiles(*favourites)[0]->IsFavourite);

    // "GARD" has to match "Fruit Garden", so the search ignores case and takes a part of the name.
    auto found =
        ParseOk(SendAndWait(CasinoSlotRequest::CreateSlotGameSearchRequest({}, false, "", false, "", "GARD", false)));
    ASSERT_TRUE(found->FirstCategory());
    EXPECT_EQ(Tiles(*found->FirstCategory())[0]->GameName, "Fruit Garden");
    auto none =
        ParseOk(SendAndWait(CasinoSlotRequest::CreateSlotGameSearchRequest({}, false, "", false, "", "zzz", false)));
    // No hit means an answer without any category, not a category without games.
    EXPECT_FALSE(none->FirstCategory());

    SendAndWait(CasinoSlotRequest::CreateAddToFavorites({}, false, "4", false, "FAVOU"));
    EXPECT_NE(Lobby("", 0, 10)->FirstCategory()->cid, "fav");
    auto unknown = SendAndWait(CasinoSlotRequest::CreateAddToFavorites({}, false, "999", true, "FAVOU"));
    EXPECT_NE(unknown.responseStatus, ResponseStatus::Success);
}

// A test can list many more games in a category: they page, come whole and are found like the catalogue's own, and
// a favourite may be one of them. Only the regular lobby's categories take them, within a bound.
TEST_F(LobbyService, GamesAddedForTestsArePagedWholeAndFound) {
    auto add = [&](const std::string& body) { return Call("POST", "/control/lobby-games", Json::Parse(body)); };
    // Counted before anything is added, so the sums below hold whatever the catalogue itself
    // contains.
    const size_t own = Tiles(*Lobby("classic", -1, -1)->FirstCategory()).size();
    const size_t top = Tiles(*Lobby("top", -1, -1)->FirstCategory()).size();
    auto added = add(R"({"cid": "classic", "count": "2500"})");
    ASSERT_EQ(added.status, 200);
    EXPECT_EQ(Json::Parse(added.body)["total"].Text(), "2500");

    auto whole = Tiles(*Lobby("classic", -1, -1)->FirstCategory());
    // The added games follow the category's own, which is why the last tile bears the number 2500.
    ASSERT_EQ(whole.size(), own + 2500);
    EXPECT_EQ(whole.back()->GameName, "Extra Reels 2500");
    EXPECT_TRUE(std::filesystem::exists(AssetRoot() + "/art/" + whole.back()->SlotImage + ".svg"));
    // Two full pages of 1000 come before this one. If the category had 6 games of its own, 506
    // would be left here and no further page would follow.
    auto last = Lobby("classic", 3, 1000)->FirstCategory();
    EXPECT_EQ(Tiles(*last).size(), own + 2500 - 2000);
    EXPECT_EQ(last->PageInfo->NextPage, 0);
    EXPECT_EQ(Tiles(*Lobby("top", -1, -1)->FirstCategory()).size(), top) << "other categories keep their games";

    auto found = ParseOk(
        SendAndWait(CasinoSlotRequest::CreateSlotGameSearchRequest({}, false, "", false, "", "extra reels", false)));
    ASSERT_TRUE(found->FirstCategory());
    EXPECT_EQ(Tiles(*found->FirstCategory()).size(), 2500u);
    auto mark = SendAndWait(CasinoSlotRequest::CreateAddToFavorites({}, false, whole.back()->GameId, true, "FAVOU"));
    EXPECT_EQ(mark.responseStatus, ResponseStatus::Success);

    // Three refusals: a category outside the regular lobby is not found, while a count past the
    // bound or below zero is a bad request.
    EXPECT_EQ(add(R"({"cid": "vip-video", "count": "10"})").status, 404);
    EXPECT_EQ(add(R"({"cid": "classic", "count": "100000"})").status, 400) << "past the bound, with those added";
    EXPECT_EQ(add(R"({"cid": "classic", "count": "-1"})").status, 400);
}

} // namespace hv::test
