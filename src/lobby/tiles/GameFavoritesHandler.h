#pragma once
// The favourite button of a game: shows whether the game is a favourite and asks the slot service to add or remove
// it. The button is off while the request runs and on again after any answer, so a failed request can be retried.
// A change is broadcast as FavouriteGames [game id, favourite] so that the lobby can reload its favourites row.
#include "app/core/AssetParser.h"
#include "app/core/IBroadcastListner.h"
#include "net/HTTPResponse.h"
#include <memory>
#include <string>

namespace hv {

class Button;
class Label;
struct SlotGames;

class GameFavoritesHandler final : public AssetParser, public IBroadcastListner {
public:
    static constexpr const char* kFavouriteType = "FAVOU";
    static void Describe(Class<GameFavoritesHandler>& c);

    Ref<Object> favourite_Selected;    // shown when the game is a favourite
    Ref<Object> favourite_NonSelected; // shown when it is not
    Ref<Button> favouriteButton;

    void SetGame(const std::shared_ptr<SlotGames>& game);
    void SetFavourite(bool isFavouriteGame);
    bool IsFavourite() const { return mFavourite; }
    void OnClickAddToFavorites();

    void SetAsset(Value target, const Args& dataList) override {}
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnAnswer(const HTTPResponse& response);
    std::string mGameId;
    std::shared_ptr<SlotGames> mGame;
    bool mFavourite = false;
};

} // namespace hv
