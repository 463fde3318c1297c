/*
 * Opens the web casino view for a game, provided the navigator is active.
 */
#include "slots/web/WebGameRequestData.h"

#include "app/nav/SceneID.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewLoadProperty.h"
#include "app/nav/ZENTGameState.h"

namespace hv {

void WebGameRequestData::Open(const WebGameRequestData& game) {
    if (!ViewController::IsActive()) return;
    const auto& scene = ZENTGameState::WebCasino();
    // Set before LoadView, so the scene already holds the id and provider when loading starts; the
    // play mode travels only in the request data.
    scene.SetViewData(Args{Value(game.GameId), Value(game.Provider)});
    ViewController::pInstance()->LoadView(
        &scene.WebCasino, {ViewLoadProperty::ViewRequestData(
                              Args{Value(game.GameId), Value(game.Provider), Value(game.SlotGamePlayMode)})});
}

} // namespace hv
