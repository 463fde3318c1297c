/*
 * Fills a lobby tile from a game record and opens that game on a tap. SetAsset takes a mixed list
 * of values and sorts them by type: the game first, then quest progress and featured pictures,
 * because a quest is matched against the tile's game. A tap passes the lock and any entry
 * instructions before LoadGame hands over to OpenSlotGame. That function notes the game in
 * UserProperty and then picks one of three routes: a native view, the web casino scene's data or a
 * web game request.
 */
#include "lobby/tiles/SlotGameItem.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewLoadProperty.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Log.h"
#include "engine/draw/SpriteStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/scene/QuestStatusData.h"
#include "lobby/tiles/GameFavoritesHandler.h"
#include "media/images/LazyLoader.h"
#include "media/sound/ZentSoundKeyHandler.h"
#include "media/sound/ZentSoundManager.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/popups/GameEntryInstruction.h"
#include "slots/web/WebGameRequestData.h"

#include <algorithm>

namespace hv {

namespace {
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void SlotGameItem::Describe(Class<SlotGameItem>& c) {
    c.Extends<AssetParser>();
    c.Field("_LobbyIcon", &SlotGameItem::_LobbyIcon);
    c.Field("_Lock", &SlotGameItem::_Lock);
    c.Field("_UnlockLevel", &SlotGameItem::_UnlockLevel);
    c.Field("_LevelString", &SlotGameItem::_LevelString);
    c.Field("_Btn", &SlotGameItem::_Btn);
    c.Field("_GameName", &SlotGameItem::_GameName);
    c.Field("newGameRibbonGO", &SlotGameItem::newGameRibbonGO);
    c.Field("featuredGameRibbonGO", &SlotGameItem::featuredGameRibbonGO);
    c.Field("img_FavouriteIcon", &SlotGameItem::img_FavouriteIcon);
    c.Field("_Favourite", &SlotGameItem::_Favourite);
    c.Field("spinStatusGo", &SlotGameItem::spinStatusGo);
    c.Field("spinTotal", &SlotGameItem::spinTotal);
    c.Field("spinCompletedLevel", &SlotGameItem::spinCompletedLevel);
    c.Field("spinStatusMsg", &SlotGameItem::spinStatusMsg);
    c.Field("spinProgressBar", &SlotGameItem::spinProgressBar);
    c.Field("fTitleLazyLoader", &SlotGameItem::fTitleLazyLoader);
    c.Field("fScreenShotLazyLoader", &SlotGameItem::fScreenShotLazyLoader);
    c.Field("_ScrollSoundKeyHandler", &SlotGameItem::_ScrollSoundKeyHandler);
    c.Field("defaultGamePlayType", &SlotGameItem::defaultGamePlayType);
    c.Method("OnClickGame", &SlotGameItem::OnClickGame);
    c.Method("OnDragScrollView", &SlotGameItem::OnDragScrollView);
}

void SlotGameItem::OnCreated() {
    // Hidden until ShowQuest finds progress for this tile's own game.
    SetShown(spinStatusGo, false);
    if (_Btn) _Btn->onClick.Add(Callback<>::Bind(this, &SlotGameItem::OnClickGame));
}

void SlotGameItem::OnFirstFrame() {
    // The lists around the tile tell of each drag; the one that starts on this tile plays its sound.
    for (Object* o = Obj().Parent().Get(); o; o = o->Parent().Get())
        if (auto scroll = o->Get<ScrollView>())
            scroll->onDragBegun.Add(Callback<const PointerEvent&>::Bind(this, &SlotGameItem::OnListDragBegun));
}

void SlotGameItem::OnListDragBegun(const PointerEvent& e) {
    // The tile still hears the lists while it is hidden, so a hidden one must not answer.
    if (!Obj().ActiveInHierarchy()) return;
    Vec2 corners[4];
    Obj().CanvasCorners(corners);
    // The place where the press began decides, not where the pointer is by now, so the sound
    // belongs to the tile the drag started on.
    const Vec2 at = e.pressPosition;
    // Corners 0 and 2 lie opposite each other, and the bounds are sorted because either may be the
    // larger: 5 lies within 10 and 0 as well as within 0 and 10.
    const auto within = [&](float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); };
    if (within(at.x, corners[0].x, corners[2].x) && within(at.y, corners[0].y, corners[2].y)) OnDragScrollView();
}

void SlotGameItem::OnDragScrollView() {
    if (_ScrollSoundKeyHandler && ZentSoundManager::Exists()) _ScrollSoundKeyHandler->PlaySoundOnce();
}

void SlotGameItem::SetAsset(Value target, const Args& dataList) {
    // A pass of its own, so that mCurrGame is set before IsMine compares, wherever the game stands
    // in the list.
    for (size_t i = 0; i < dataList.Size(); ++i)
        if (auto game = dataList[i].As<SlotGames>()) Fill(game);
    // Among several quests (a grid hands every tile the latest of each game) the tile's own game's decides.
    std::shared_ptr<QuestStatusData> shown;
    for (size_t i = 0; i < dataList.Size(); ++i) {
        // The first quest is taken as a stand-by, and after that only one for this tile's game
        // replaces it. For game "3", the quests "1", "4", "3" end with "3", and "3", "1" stays
        // with "3". When none matches, the stand-by makes ShowQuest hide the progress.
        if (auto quest = dataList[i].As<QuestStatusData>(); quest && (!shown || IsMine(*quest))) shown = quest;
        if (auto featured = dataList[i].As<FeaturedGameContent>()) ShowFeatured(*featured);
    }
    // Data without a quest leaves the progress display as it was.
    if (shown) ShowQuest(*shown);
}

// Without a game no quest is the tile's own, so ShowQuest hides the progress.
bool SlotGameItem::IsMine(const QuestStatusData& quest) const { return mCurrGame && quest.GameId == mCurrGame->GameId; }

void SlotGameItem::ShowQuest(const QuestStatusData& quest) {
    const bool mine = IsMine(quest);
    // Hiding matters as much as showing: a tile filled with another game must drop the progress of
    // the earlier one.
    SetShown(spinStatusGo, mine);
    if (!mine) return;
    SetText(spinTotal, std::to_string(quest.Total));
    SetText(spinCompletedLevel, std::to_string(quest.Complete));
    SetText(spinStatusMsg, quest.Message);
    if (spinProgressBar) spinProgressBar->SetValue(quest.Progress());
}

void SlotGameItem::Fill(const std::shared_ptr<SlotGames>& game) {
    mCurrGame = game;
    isLocked = game->IsLocked;
    SetShown(_Lock, isLocked);
    // The level is joined straight to _LevelString, so any space between them must be part of that
    // text. An unlocked game clears the label, in case the tile showed a locked one before.
    if (_UnlockLevel) _UnlockLevel->SetText(isLocked ? _LevelString + std::to_string(game->UnlockLevel) : "");
    if (_GameName) _GameName->SetText(game->GameName);
    if (_LobbyIcon && !game->SlotImage.empty()) SetLobbyPicture(*_LobbyIcon, game->SlotImage);
    // Set on every fill, so the colour returns when an unlocked game follows a locked one.
    if (_LobbyIcon) _LobbyIcon->desaturate = isLocked;
    // Both ways: a tile filled again must not keep the ribbons of the game it showed before.
    SetShown(newGameRibbonGO, game->IsNewGame);
    SetShown(featuredGameRibbonGO, game->IsFeatured);
    SetShown(img_FavouriteIcon, game->IsFavourite);
    // The button receives the same shared record, so a mark changed there is also what
    // OpenSlotGame reads from mCurrGame later.
    if (_Favourite) _Favourite->SetGame(game);
    if (game->FgameContent) ShowFeatured(*game->FgameContent);
}

void SlotGameItem::ShowFeatured(const FeaturedGameContent& featured) {
    // Each picture is replaced only when its address is present; an empty one leaves that loader
    // untouched.
    if (fTitleLazyLoader && !featured.TitleUrl.empty())
        fTitleLazyLoader->SetAsset(Value(), Args{Value(featured.TitleUrl)});
    if (fScreenShotLazyLoader && !featured.ScreenShotUrl.empty())
        fScreenShotLazyLoader->SetAsset(Value(), Args{Value(featured.ScreenShotUrl)});
}

void SetLobbyPicture(Image& image, const std::string& name) {
    // A picture the client does not have leaves the template's own art, so the tile never shows a hole.
    auto* draw = DrawServices::Current();
    // The check needs the draw services; without them the name is set as it is.
    if (draw && !draw->Sprites().Has(name)) {
        LogInfo("Lobby", "no picture {}: the tile keeps its own", name);
        return;
    }
    image.SetSprite(name);
}

void SlotGameItem::OnClickGame() {
    // A locked game ignores the tap without a message, and the instructions are not shown for it
    // either.
    if (!mCurrGame || isLocked) return;
    // With instructions to read, the game waits for the player to continue; it never opens past them.
    if (auto entry = GameEntryInstruction::For(mCurrGame->Provider)) {
        // Returning here keeps LoadGame from running at once; it runs when OnClickContinue is
        // called.
        GameEntryInstruction::Show(entry, Ref<Component>(this));
        return;
    }
    LoadGame();
}

// The text is ignored. LoadGame reads mCurrGame at this moment, so the game that opens is the one
// the tile holds when the player continues.
void SlotGameItem::OnClickContinue(const std::string&) { LoadGame(); }

void SlotGameItem::LoadGame() {
    // The game is tested again because this can be reached through OnClickContinue, without the
    // check in OnClickGame.
    if (mCurrGame) OpenSlotGame(*mCurrGame, defaultGamePlayType, mImageURL);
}

namespace {
/// The machine view of a native game, or null for an id without one.
const ViewID* NativeGameView(const std::string& gameId) {
    // Ids are compared as text, so "3" finds its view and "03" does not.
    if (gameId == "1") return &ZENTGameState::SlotMachine().SlotScene;
    if (gameId == "3") return &ZENTGameState::SlotMachine3x1().SlotScene3x1;
    if (gameId == "4") return &ZENTGameState::SlotMachine3x3().SlotScene3x3;
    return nullptr;
}

void OpenNativeGame(const SlotGames& game) {
    const ViewID* view = NativeGameView(game.GameId);
    auto controller = ViewController::pInstance();
    // An id without a machine view opens nothing, and neither does any id while there is no
    // controller. The caller's entries in UserProperty are made by then and stay.
    if (!view || !controller) return;
    // The id comes first and the provider second, the same order as the data left for the web
    // casino.
    controller->LoadView(view, {ViewLoadProperty::ViewRequestData(Args{Value(game.GameId), Value(game.Provider)})});
}
} // namespace

void OpenSlotGame(const SlotGames& game, SlotGamePlayMode mode, const std::string& imageUrl) {
    // Noted before the route is chosen, so all three routes leave the same record of the current
    // game. GameFavoritesHandler compares its id with GameId to decide whether a changed mark also
    // concerns IsFavouriteGame.
    UserProperty::LastPlayedGameId(game.GameId);
    UserProperty::GameId = game.GameId;
    UserProperty::GameProvider = game.Provider;
    UserProperty::IsFavouriteGame = game.IsFavourite;
    // A reel machine opens through its view: the navigator's loader for that view fetches the game first.
    if (game.SlotGameType == SlotGameType::StandAlone) {
        // The game's type is tested before the mode, so a reel machine opens from a tile whose
        // mode is None too.
        OpenNativeGame(game);
        return;
    }
    // A tile that opens no web games only leaves the game for the web casino scene to find.
    if (mode == SlotGamePlayMode::None)
        return ZENTGameState::WebCasino().SetViewData(Args{Value(game.GameId), Value(game.Provider)});
    // Reached only by a game that is not StandAlone, from a tile with a mode other than None; that
    // mode goes along with the id and provider.
    WebGameRequestData::Open({game.GameId, game.Provider, mode});
}

HV_COMPONENT(SlotGameItem);

} // namespace hv
