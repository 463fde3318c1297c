/*
 * Toggles a game's favourite mark through a server request and keeps the copies of that mark in
 * step. The shown state changes only after a successful answer, never on the tap itself. The new
 * state is then written to the shared game record and, for the current game, to UserProperty, and
 * is broadcast last, so that the other buttons of the same game follow.
 */
#include "lobby/tiles/GameFavoritesHandler.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "engine/widgets/Button.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/records/CasinoSlotRequest.h"

namespace hv {

void GameFavoritesHandler::Describe(Class<GameFavoritesHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("favourite_Selected", &GameFavoritesHandler::favourite_Selected);
    c.Field("favourite_NonSelected", &GameFavoritesHandler::favourite_NonSelected);
    c.Field("favouriteButton", &GameFavoritesHandler::favouriteButton);
    c.Method("OnClickAddToFavorites", &GameFavoritesHandler::OnClickAddToFavorites);
}

void GameFavoritesHandler::OnCreated() {
    // A button set by the layout wins; otherwise the one on the handler's own object is used.
    if (!favouriteButton) favouriteButton = Owner()->Get<Button>();
    if (favouriteButton)
        favouriteButton->onClick.Add(Callback<>::Bind(this, &GameFavoritesHandler::OnClickAddToFavorites));
    BroadcastManager::AddListener(BroadcastKeys::FavouriteGames, Ref<Component>(this));
    SetFavourite(false);
}

void GameFavoritesHandler::OnDestroyed() {
    BroadcastManager::RemoveListener(BroadcastKeys::FavouriteGames, Ref<Component>(this));
}

void GameFavoritesHandler::SetGame(const std::shared_ptr<SlotGames>& game) {
    mGame = game;
    // Without a game the id is empty, and OnClickAddToFavorites then ignores taps.
    mGameId = game ? game->GameId : "";
    SetFavourite(game && game->IsFavourite);
    if (favouriteButton) favouriteButton->SetInteractable(true);
}

void GameFavoritesHandler::SetFavourite(bool isFavouriteGame) {
    mFavourite = isFavouriteGame;
    if (favourite_Selected) favourite_Selected->SetActive(isFavouriteGame);
    if (favourite_NonSelected) favourite_NonSelected->SetActive(!isFavouriteGame);
}

void GameFavoritesHandler::OnClickAddToFavorites() {
    if (mGameId.empty()) return;
    // Switched off before sending: a second tap would send the same wish again, and its answer
    // would flip the mark back.
    if (favouriteButton) favouriteButton->SetInteractable(false);
    // Sends the wished state, not the present one: with mFavourite false the request carries true.
    CasinoSlotRequest::CreateAddToFavorites(Callback<const HTTPResponse&>::Bind(this, &GameFavoritesHandler::OnAnswer),
                                            false, mGameId, !mFavourite, kFavouriteType)
        ->SendReq();
}

void GameFavoritesHandler::OnAnswer(const HTTPResponse& response) {
    if (favouriteButton) favouriteButton->SetInteractable(true); // also after a failure, so it can be tried again
    if (response.responseStatus != ResponseStatus::Success) {
        if (response.alertinfo) AlertDialog::CreateServerAlert(response.alertinfo); // its buttons' commands run
        return;
    }
    // A success without a body is not taken as a confirmation, so the mark stays as it was.
    if (response.responseData.empty()) return;
    // The flip comes first because the record, UserProperty and the broadcast below all read the
    // new mFavourite.
    SetFavourite(!mFavourite);
    if (mGame) mGame->IsFavourite = mFavourite;
    // The mark in UserProperty belongs to the game opened last, so a change to another game must
    // leave it alone.
    if (UserProperty::GameId == mGameId) UserProperty::IsFavouriteGame = mFavourite;
    BroadcastManager::BroadcastMessage(BroadcastKeys::FavouriteGames, Args{Value(mGameId), Value(mFavourite)});
}

void GameFavoritesHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key != BroadcastKeys::FavouriteGames || !datas || datas->Size() < 2) return;
    auto id = datas->At<std::string>(0);
    auto on = datas->At<bool>(1);
    // The sender listens to this key as well, but its mark already equals the broadcast one, so
    // its own message changes nothing. A second button for the same game still has the old mark
    // and switches here.
    if (id && on && *id == mGameId && *on != mFavourite) SetFavourite(*on);
}

HV_COMPONENT(GameFavoritesHandler);

} // namespace hv
