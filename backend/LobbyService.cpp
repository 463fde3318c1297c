// The slot lobby: the game catalogue, its categories page by page, search and favourites, and the carousel and
// tall cards above and below the rows, and the pictures the lobby's answers name that the client does not ship.
//
// Every game has a tile picture shipped with the client (assets/art/lobby/, named by the answer's "url" and the
// tile's "img"). Three games are the native reel machines of the slot service; the rest open the web slot page.
// The VIP lobby ("lobby": "VIP") shows them in rows of its own. Favourites are kept per account ("lobby":
// {"favourites": [id, ...]}); games above the account's level are locked. Featured games name a title picture and a
// screenshot, and the player's tier its badge and bar; those are files of the back end's art folder, served under
// /lobby/art/. A test may list a great many more games in a category (POST /control/lobby-games), to see the
// client hold up under a long category or search.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Catalogue.h"
#include "backend/Levels.h"
#include "backend/PayTablePicture.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Store.h"
#include "base/Files.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifndef HALVERN_BACKEND_ART
#define HALVERN_BACKEND_ART "backend/assets/lobby"
#endif

namespace hv {

namespace {

constexpr const char* kPictureFolder = "lobby/";
using catalogue::kNativeProvider;
using catalogue::kWebProvider;
// One web game comes from a partner studio that asks its players to read a few lines before they play; the lobby
// answer carries those lines as the partner's entry instructions.
using catalogue::kPartnerProvider;
constexpr const char* kPartnerGame = "119";
constexpr const char* kFavouritesCategory = "fav";
constexpr int kDefaultItemsPerPage = 10;
constexpr const char* kGemsQuest = "quest-gems";
constexpr const char* kFruitQuest = "quest-fruit";
constexpr const char* kArtRoute = "/lobby/art/";
constexpr int kMostAddedGames = 100000;
constexpr const char* kAddedGameName = "Extra Reels ";

struct Game {
    std::string id;
    std::string name;
    const char* picture;
    const char* category; // the category id the game is listed under
    bool native;
    bool isNew;
    int unlockLevel;
    const char* slotType; // VIDEO or CLASSIC
    bool featured = false;
    const char* featuredArt = nullptr; // featured_<art>_title.svg and featured_<art>_shot.svg
};

// The catalogue, in lobby order. Native machine ids are the slot service's.
const std::vector<Game>& Catalogue() {
    static const std::vector<Game> games{
        {"1", "Royal Gems", "royal_gems", "top", true, false, 0, "VIDEO"},
        {"4", "Fruit Garden", "fruit_garden", "top", true, false, 0, "CLASSIC"},
        {"3", "Lucky Sevens", "lucky_sevens", "top", true, false, 0, "CLASSIC"},
        {"101", "Dragon Gold", "dragon_gold", "top", false, true, 0, "VIDEO"},
        {"102", "Neon Nights", "neon_nights", "top", false, false, 0, "VIDEO", true, "neon_nights"},
        {"103", "Pharaoh's Fortune", "pharaoh", "top", false, false, 5, "VIDEO"},
        {"104", "Ocean Pearls", "ocean_pearls", "top", false, false, 0, "VIDEO"},
        {"105", "Wild Buffalo", "wild_buffalo", "top", false, false, 8, "VIDEO"},
        {"106", "Cosmic Cash", "cosmic_cash", "new", false, true, 0, "VIDEO"},
        {"107", "Candy Crown", "candy_crown", "new", false, true, 0, "VIDEO"},
        {"108", "Viking Raid", "viking_raid", "new", false, true, 6, "VIDEO"},
        {"109", "Jungle Drums", "jungle_drums", "new", false, true, 0, "VIDEO"},
        {"110", "Golden Lion", "golden_lion", "new", false, true, 10, "VIDEO"},
        {"111", "Triple Bars", "triple_bars", "classic", false, false, 0, "CLASSIC"},
        {"112", "Cherry Blast", "cherry_blast", "classic", false, false, 0, "CLASSIC"},
        {"113", "Liberty Bell", "liberty_bell", "classic", false, false, 0, "CLASSIC"},
        {"114", "Diamond Line", "diamond_line", "classic", false, false, 4, "CLASSIC"},
        {"115", "Hot Sevens", "hot_sevens", "classic", false, false, 0, "CLASSIC"},
        {"116", "Lucky Clover", "lucky_clover", "classic", false, false, 0, "CLASSIC"},
        {"117", "Moon Princess", "moon_princess", "video", false, false, 0, "VIDEO", true, "moon_princess"},
        {"118", "Samurai Spirit", "samurai", "video", false, false, 7, "VIDEO"},
        {"119", "Arctic Wolf", "arctic_wolf", "video", false, false, 0, "VIDEO"},
        {"120", "Mystic Forest", "mystic_forest", "video", false, false, 0, "VIDEO"},
        {"121", "Pirate Treasure", "pirate_treasure", "video", false, false, 12, "VIDEO"},
    };
    return games;
}

struct Category {
    const char* id;
    const char* name;
};

const std::vector<Category>& Categories() {
    static const std::vector<Category> categories{
        {"top", "Top Games"}, {"new", "New Games"}, {"classic", "Classic Slots"}, {"video", "Video Slots"}};
    return categories;
}

// The VIP room lists the same games by kind, under its own rows.
constexpr const char* kVipLobby = "VIP";
constexpr const char* kVipVideo = "vip-video";
constexpr const char* kVipClassic = "vip-classic";

const std::vector<Category>& VipCategories() {
    static const std::vector<Category> categories{{kVipVideo, "VIP Video Slots"}, {kVipClassic, "High Limit Classics"}};
    return categories;
}

/// A file of the art folder by its plain name ("name.svg" or "name.png"); nothing for any other name.
std::optional<std::pair<std::string, std::string>> ArtFile(std::string_view name) {
    const bool svg = name.ends_with(".svg"), png = name.ends_with(".png");
    const std::string_view stem = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
    if ((!svg && !png) || stem.empty()) return std::nullopt;
    for (char c : stem)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return std::nullopt;
    auto bytes = ReadWholeFile(std::string(HALVERN_BACKEND_ART) + "/" + std::string(name));
    if (!bytes) return std::nullopt;
    return std::make_pair(std::move(*bytes), std::string(svg ? "image/svg+xml" : "image/png"));
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

int IntOr(const Json& value, int fallback) {
    const std::string text = value.Text();
    if (text.empty()) return fallback;
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return fallback;
    }
}

/// The page a request asks for: page 1 of kDefaultItemsPerPage when it names none; "-1" for either gives all.
struct Paging {
    int page = 1;
    int perPage = kDefaultItemsPerPage;
    bool all = false;

    static Paging Of(const Json& body) {
        Paging paging;
        paging.page = IntOr(body["cp"], 1);
        paging.perPage = IntOr(body["ipp"], kDefaultItemsPerPage);
        paging.all = paging.page < 0 || paging.perPage <= 0;
        if (paging.page == 0) paging.page = 1;
        return paging;
    }
};

} // namespace

std::string catalogue::GameName(const std::string& gameId) {
    for (const Game& game : Catalogue())
        if (gameId == game.id) return game.name;
    return {};
}

class LobbyService final : public Service {
public:
    explicit LobbyService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/casino/casino-lobby", [this](const Request& r) { return LobbyGames(r); });
        router.Post("/casino/slot-game-search", [this](const Request& r) { return Search(r); });
        router.Post("/casino/update-games", [this](const Request& r) { return UpdateFavourites(r); });
        router.Post("/lobby/carousel-tallcard", [this](const Request& r) { return CarouselAndTallCards(r); });
        router.Post("/lobby/tall-card", [this](const Request& r) { return TallCards(r); });
        router.Get("/lobby/art/*", [](const Request& r) { return Art(r.tail); });
        router.Post("/control/lobby-games", [this](const Request& r) { return AddGames(r); });
    }

private:
    /// The catalogue's games, then those a test added.
    std::vector<const Game*> Games() const {
        std::vector<const Game*> games;
        games.reserve(Catalogue().size() + mAdded.size());
        for (const Game& game : Catalogue())
            games.push_back(&game);
        for (const Game& game : mAdded)
            games.push_back(&game);
        return games;
    }

    /// {"cid": "top", "count": "10000"} lists that many more web games ("Extra Reels 1", ...) in the category, with
    /// the pictures of the catalogue's games in turn; answers how many it has added to it so far.
    Answer AddGames(const Request& request) {
        const std::string cid = request.json["cid"].Text();
        const auto category =
            std::find_if(Categories().begin(), Categories().end(), [&](const Category& c) { return cid == c.id; });
        const int count = IntOr(request.json["count"], 0);
        if (category == Categories().end()) return Answer::Error(404, "no such category");
        if (count < 0 || count + static_cast<int>(mAdded.size()) > kMostAddedGames)
            return Answer::Error(400, "count out of range");
        for (int i = 0; i < count; ++i) {
            const Game& look = Catalogue()[mAdded.size() % Catalogue().size()];
            const std::string n = std::to_string(mAdded.size() + 1);
            mAdded.push_back({"x" + n, kAddedGameName + n, look.picture, category->id, false, false, 0, "VIDEO"});
        }
        const auto listed = std::count_if(mAdded.begin(), mAdded.end(),
                                          [&](const Game& g) { return std::string_view(g.category) == cid; });
        Json body = Json::MakeObject();
        body.SetText("total", std::to_string(listed));
        return Answer::Ok(body);
    }

    static std::vector<std::string> Favourites(const Account& account) {
        std::vector<std::string> ids;
        for (const Json& id : account.data["lobby"]["favourites"].Elements())
            ids.push_back(id.Text());
        return ids;
    }

    static void KeepFavourites(Account& account, const std::vector<std::string>& ids) {
        if (!account.data["lobby"].IsObject()) account.data.Set("lobby", Json::MakeObject());
        Json array = Json::MakeArray();
        for (const auto& id : ids)
            array.PushText(id);
        account.data["lobby"].Set("favourites", array);
    }

    static const char* ProviderOf(const Game& game) {
        if (game.native) return kNativeProvider;
        return std::string_view(game.id) == kPartnerGame ? kPartnerProvider : kWebProvider;
    }

    /// The partner's entry instructions: a title, the lines to read and the button that goes on into the game.
    static Json Confirmations() {
        Json entry = Json::MakeObject();
        entry.SetText("provider", kPartnerProvider);
        Json title = Json::MakeArray();
        title.PushText("Arctic Wolf Studio");
        Json lines = Json::MakeArray();
        lines.PushText("This game is run by our partner studio.");
        lines.PushText("Your chips and level carry over as usual.");
        lines.PushText("Wins are paid into your balance after every spin.");
        Json button = Json::MakeObject();
        button.SetText("name", "Let's play").SetText("cmd", "CONTINUE");
        Json buttons = Json::MakeArray();
        buttons.Push(button);
        entry.Set("title", title).Set("msg", lines).Set("btn", buttons);
        Json list = Json::MakeArray();
        list.Push(entry);
        return list;
    }

    static Answer Art(std::string_view name) {
        if (auto payTable = reels::PayTablePicture(name)) {
            Answer answer;
            answer.body = std::move(*payTable);
            answer.contentType = "image/svg+xml";
            return answer;
        }
        auto file = ArtFile(name);
        if (!file) return Answer::Error(404, "no such picture");
        Answer answer;
        answer.body = std::move(file->first);
        answer.contentType = std::move(file->second);
        return answer;
    }

    std::string ArtUrl(const std::string& name) const { return mContext.BaseUrl() + kArtRoute + name; }

    /// A tile as the player sees it: games above the player's level are locked.
    Json Tile(const Game& game, const std::vector<std::string>& favourites, int level) const {
        const bool favourite = std::find(favourites.begin(), favourites.end(), game.id) != favourites.end();
        Json tile = Json::MakeObject();
        tile.SetText("gameId", game.id).SetText("gameName", game.name).SetText("img", game.picture);
        tile.SetText("provider", ProviderOf(game));
        tile.SetText("gameMode", game.native ? "STA" : "WEB").SetText("slotType", game.slotType);
        tile.SetText("gameBroderTemplate", "T1");
        tile.SetText("newGame", game.isNew ? "true" : "false");
        tile.SetText("featured", game.featured ? "true" : "false");
        tile.SetText("favourite", favourite ? "true" : "false");
        tile.SetText("locked", game.unlockLevel > level ? "true" : "false");
        tile.SetText("unlockLvl", std::to_string(game.unlockLevel));
        if (game.featuredArt) {
            const std::string art = std::string("featured_") + game.featuredArt;
            tile.SetText("fTitleImg", ArtUrl(art + "_title.svg")).SetText("fScreenImg", ArtUrl(art + "_shot.svg"));
        }
        return tile;
    }

    /// One category block holding the page of `games` that `paging` asks for.
    Json CategoryBlock(const std::string& id, const std::string& name, const std::vector<const Game*>& games,
                       const Paging& paging, const std::vector<std::string>& favourites, int level) const {
        const int total = static_cast<int>(games.size());
        const int perPage = paging.all ? std::max(total, 1) : paging.perPage;
        const int pages = std::max(1, (total + perPage - 1) / perPage);
        const int page = paging.all ? 1 : std::min(paging.page, pages);
        Json tiles = Json::MakeArray();
        for (int i = (page - 1) * perPage; i < std::min(total, page * perPage); ++i)
            tiles.Push(Tile(*games[i], favourites, level));
        Json block = Json::MakeObject();
        block.SetText("cid", id).SetText("name", name).Set("slotGames", tiles);
        block.SetText("cp", std::to_string(page)).SetText("ipp", std::to_string(perPage));
        block.SetText("tp", std::to_string(pages));
        block.SetText("np", std::to_string(page < pages ? page + 1 : 0));
        block.SetText("pp", std::to_string(page > 1 ? page - 1 : 0));
        return block;
    }

    static bool Listed(const std::string& categoryId, const Game& game, const std::vector<std::string>& favourites) {
        if (categoryId == kFavouritesCategory)
            return std::find(favourites.begin(), favourites.end(), game.id) != favourites.end();
        if (categoryId == kVipVideo) return std::string_view(game.slotType) == "VIDEO";
        if (categoryId == kVipClassic) return std::string_view(game.slotType) == "CLASSIC";
        return categoryId == game.category;
    }

    std::vector<const Game*> GamesOf(const std::string& categoryId, const std::vector<std::string>& favourites) const {
        auto games = Games();
        std::erase_if(games, [&](const Game* game) { return !Listed(categoryId, *game, favourites); });
        return games;
    }

    Json LobbyBody(const Account& account, const Json& categories) {
        const Json level = levels::Block(account, mContext.BaseUrl());
        Json body = Json::MakeObject();
        body.SetText("chipBal", std::to_string(account.Chips())).SetText("url", kPictureFolder);
        body.Set("userLvl", level).Set("category", categories).Set("confirmation", Confirmations());
        return body;
    }

    Answer LobbyGames(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const auto favourites = Favourites(*account);
        const Paging paging = Paging::Of(request.json);
        const std::string only = request.json["cid"].Text();
        Json categories = Json::MakeArray();
        auto add = [&](const std::string& id, const std::string& name) {
            if (!only.empty() && only != id) return;
            auto games = GamesOf(id, favourites);
            if (!games.empty())
                categories.Push(CategoryBlock(id, name, games, paging, favourites, levels::Of(*account).level));
        };
        add(kFavouritesCategory, "Favourites");
        const bool vip = request.json["lobby"].Text() == kVipLobby;
        for (const Category& category : vip ? VipCategories() : Categories())
            add(category.id, category.name);
        return Answer::Ok(LobbyBody(*account, categories));
    }

    /// Games whose name holds the key, case-insensitive, as one category; a blank key finds nothing.
    Answer Search(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const auto favourites = Favourites(*account);
        std::string key = Lower(request.json["sKey"].Text());
        key.erase(0, key.find_first_not_of(' '));
        key.erase(key.find_last_not_of(' ') + 1);
        // "0" (or none) searches every game; a category id searches that category only.
        const std::string cid = request.json["cid"].Text();
        const bool everywhere = cid.empty() || cid == "0";
        std::vector<const Game*> hits;
        for (const Game* game : Games()) {
            if (key.empty() || Lower(game->name).find(key) == std::string::npos) continue;
            if (everywhere || Listed(cid, *game, favourites)) hits.push_back(game);
        }
        Json categories = Json::MakeArray();
        Paging all;
        all.all = true;
        if (!hits.empty())
            categories.Push(CategoryBlock("search", "Search", hits, all, favourites, levels::Of(*account).level));
        return Answer::Ok(LobbyBody(*account, categories));
    }

    /// {"enableList": [id]} adds favourites, {"disableList": [id]} removes them; unknown ids are refused.
    Answer UpdateFavourites(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        auto favourites = Favourites(*account);
        const auto games = Games();
        auto known = [&](const std::string& id) {
            return std::any_of(games.begin(), games.end(), [&](const Game* g) { return id == g->id; });
        };
        for (const Json& id : request.json["enableList"].Elements()) {
            if (!known(id.Text())) return Answer::Alert(alertcode::kSystemFail, "This game is not available.");
            if (std::find(favourites.begin(), favourites.end(), id.Text()) == favourites.end())
                favourites.push_back(id.Text());
        }
        for (const Json& id : request.json["disableList"].Elements())
            std::erase(favourites, id.Text());
        KeepFavourites(*account, favourites);
        mContext.store.Save();
        Json body = Json::MakeObject();
        Json ids = Json::MakeArray();
        for (const auto& id : favourites)
            ids.PushText(id);
        body.Set("favourites", ids);
        return Answer::Ok(body);
    }

    /// One banner or card: a picture and the router command it runs ("vid"), with the command's data.
    static Json Card(const char* picture, const char* caption, const Json& action) {
        Json image = Json::MakeObject();
        image.SetText("name", std::string(picture)).SetText("txt", caption).SetText("cmd", "LOAD_VIEW");
        image.SetText("animatedType", "false").Set("acont", action);
        Json images = Json::MakeArray();
        images.Push(image);
        Json block = Json::MakeObject();
        block.Set("img", images);
        Json content = Json::MakeArray();
        content.Push(block);
        Json card = Json::MakeObject();
        card.SetText("url", kPictureFolder).Set("cont", content);
        return card;
    }

    static Json PlayGame(const char* gameId) {
        Json action = Json::MakeObject();
        action.SetText("vid", "GAME").SetText("gameId", gameId).SetText("provider", kNativeProvider);
        action.SetText("type", "classic");
        return action;
    }

    /// A card of a spin quest: its progress arrives as notifications that name the quest.
    static Json Quest(const char* gameId, const char* questId) {
        Json action = PlayGame(gameId);
        action.SetText("questId", questId);
        return action;
    }

    static Json OpenLobby(const char* vid, const char* lobbyType) {
        Json action = Json::MakeObject();
        action.SetText("vid", vid);
        if (*lobbyType) action.SetText("lobbyType", lobbyType);
        return action;
    }

    Answer CarouselAndTallCards(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const bool vip = request.json["lobbyType"].Text() == kVipLobby;
        Json carousel = Json::MakeArray();
        carousel.Push(Card("banner_gems", "Royal Gems: twenty lines of sparkle", PlayGame("1")));
        carousel.Push(Card("banner_fruit", "Fruit Garden: ripe for a win", PlayGame("4")));
        carousel.Push(Card("banner_sevens", "Lucky Sevens: one line, one spin", PlayGame("3")));
        Json tall = Json::MakeArray();
        tall.Push(Card("tall_gems", "Spin Royal Gems 20 times", Quest("1", kGemsQuest)));
        tall.Push(Card("tall_fruit", "Play Fruit Garden", Quest("4", kFruitQuest)));
        Json vipButtons = Json::MakeArray();
        vipButtons.Push(
            Card("banner_gems", "VIP", vip ? OpenLobby("SLOTLOBBY", "") : OpenLobby("VIPLOBBY", kVipLobby)));
        Json body = Json::MakeObject();
        body.SetText("carouselTitle", "").Set("carouselList", carousel);
        body.SetText("tallCardTitle", "Featured").Set("tallCardList", tall);
        body.SetText("vipBtnLabel", vip ? "Lobby" : "VIP").Set("vipBtnList", vipButtons);
        body.SetText("vipUser", "true");
        return Answer::Ok(body);
    }

    /// The side panel's cards: the VIP club first (its details pop-up shows the picture named by "url"), then the
    /// spin quests.
    Answer TallCards(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        Json details = Json::MakeObject();
        details.SetText("vid", "VIPDETAILS").SetText("url", std::string(kPictureFolder) + "vip_details");
        Json primary = Json::MakeArray();
        primary.Push(Card("panel_vip", "VIP Club", details));
        Json secondary = Json::MakeArray();
        secondary.Push(Card("banner_gems", "Spin Royal Gems 20 times", Quest("1", kGemsQuest)));
        secondary.Push(Card("banner_fruit", "Play Fruit Garden", Quest("4", kFruitQuest)));
        Json body = Json::MakeObject();
        body.Set("primaryTallCardList", primary).Set("secondaryTallCardList", secondary);
        return Answer::Ok(body);
    }

    ServiceContext& mContext;
    std::deque<Game> mAdded; // a deque keeps each game where it is as more are added
};

static const ServiceRegistration<LobbyService> kRegistration("lobby");

} // namespace hv
