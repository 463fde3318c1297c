#pragma once
// One game of the lobby: its picture, name, lock with the unlock level, the new and featured ribbons and the
// favourite mark. A tap on an unlocked tile opens the game: the three native machines by their scenes, a web game
// by the web casino view. A tile may be filled again with another game (rows reuse their tiles), so every ribbon and
// mark is set both ways on each fill.
#include "app/core/AssetParser.h"
#include "slots/popups/IGameEntryInstructionActionListener.h"
#include "slots/records/SlotGamePlayMode.h"
#include <memory>
#include <string>

namespace hv {

class Button;
class Image;
class ProgressBar;
struct QuestStatusData;
class Label;
class GameFavoritesHandler;
class LazyLoader;
class ZentSoundKeyHandler;
struct PointerEvent;
struct SlotGames;
struct FeaturedGameContent;

/// Opens a game: a native machine by its scene (nothing for an id without one); a web game says it comes later
/// unless `mode` is None. Records the game as the last one played.
void OpenSlotGame(const SlotGames& game, SlotGamePlayMode mode, const std::string& imageUrl);

/// A provider that asks for its entry instructions to be read gets them first; the game opens on continue.
class SlotGameItem final : public AssetParser, public IGameEntryInstructionActionListener {
public:
    static void Describe(Class<SlotGameItem>& c);

    Ref<Image> _LobbyIcon;
    Ref<Object> _Lock;
    Ref<Label> _UnlockLevel;
    std::string _LevelString;
    Ref<Button> _Btn;
    Ref<Label> _GameName;
    Ref<Object> newGameRibbonGO;
    Ref<Object> featuredGameRibbonGO;
    Ref<Object> img_FavouriteIcon;
    Ref<GameFavoritesHandler> _Favourite;
    SlotGamePlayMode defaultGamePlayType = SlotGamePlayMode::Classic;
    Ref<Object> spinStatusGo; // the game's spin-quest progress
    Ref<Label> spinTotal, spinCompletedLevel, spinStatusMsg;
    Ref<ProgressBar> spinProgressBar;
    Ref<LazyLoader> fTitleLazyLoader, fScreenShotLazyLoader; // a featured game's title and screenshot
    Ref<ZentSoundKeyHandler> _ScrollSoundKeyHandler;         // plays as a drag of the list starts on this tile

    std::shared_ptr<SlotGames> mCurrGame;
    bool isLocked = false;
    std::string mImageURL;

    void SetAsset(Value target, const Args& dataList) override;
    void OnClickGame();
    void LoadGame();
    void OnClickContinue(const std::string& command) override;
    /// The scroll sound, once.
    void OnDragScrollView();
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void Fill(const std::shared_ptr<SlotGames>& game);
    /// A quest of this tile's game shows its progress; one of another game hides the box.
    void ShowQuest(const QuestStatusData& quest);
    bool IsMine(const QuestStatusData& quest) const;
    void OnListDragBegun(const PointerEvent& e);
    void ShowFeatured(const FeaturedGameContent& featured);
};

/// Shows a lobby picture by name; one the client does not have leaves the image's art as it is.
void SetLobbyPicture(Image& image, const std::string& name);

} // namespace hv
