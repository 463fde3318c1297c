/*
 * Shows a picture and title for one item and opens the item's game on a tap. SetAsset keeps the
 * item in mItem, which OnClickItem reads later, so a tap before a usable item has arrived does
 * nothing.
 */
#include "lobby/scene/CarouselItemHandler.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/scene/CarouselAndTallCardData.h"
#include "lobby/tiles/SlotGameItem.h"

namespace hv {

void CarouselItemHandler::Describe(Class<CarouselItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_Picture", &CarouselItemHandler::_Picture);
    c.Field("_Title", &CarouselItemHandler::_Title);
    c.Field("_Btn", &CarouselItemHandler::_Btn);
    c.Method("OnClickItem", &CarouselItemHandler::OnClickItem);
}

void CarouselItemHandler::OnCreated() {
    if (_Btn) _Btn->onClick.Add(Callback<>::Bind(this, &CarouselItemHandler::OnClickItem));
}

void CarouselItemHandler::SetAsset(Value target, const Args& dataList) {
    for (size_t i = 0; i < dataList.Size(); ++i) {
        auto item = dataList[i].As<CarouselAndTallcardItemData>();
        // Entries of another type are passed over; with several usable ones the last wins, for
        // both the display and the tap.
        if (!item) continue;
        mItem = item;
        if (_Title) _Title->SetText(item->Title);
        // An item without a picture leaves the sprite that is already there.
        if (_Picture && !item->Image.empty()) _Picture->SetSprite(item->Image);
    }
}

void CarouselItemHandler::OnClickItem() {
    // An item without a game id is display only.
    if (!mItem || mItem->GameId.empty()) return;
    // The banner opens its game the way a tile does: a native machine by its scene.
    SlotGames game;
    game.GameId = mItem->GameId;
    game.Provider = mItem->Provider;
    game.SlotGameType = SlotGameType::StandAlone;
    OpenSlotGame(game, SlotGamePlayMode::Classic, "");
}

HV_COMPONENT(CarouselItemHandler);

} // namespace hv
