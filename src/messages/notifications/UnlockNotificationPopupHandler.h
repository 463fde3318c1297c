#pragma once
// After a level-up: the games it unlocked, the level reached and the player's loyalty tier. A picture click
// highlights a game (its frame takes the highlighted sprite, the other game's frame the normal one); the play button
// opens the highlighted game (a "LOAD_VIEW" button) or its own game in the web casino view, tournament mode unless
// the action says "CLASSIC". With the reward animation on, the chips fly from `chipIcon` to the header's balance
// first and the game opens once they have landed; without a balance to animate the game opens at once, so the
// button never ends up doing nothing.
// Further clicks are ignored once a game is opening. A game whose provider has entry instructions shows them
// first; continuing goes on as the play button would have.
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include "messages/notifications/IAnimationStateListener.h"
#include "messages/notifications/RewardInfoData.h"
#include "slots/popups/IGameEntryInstructionActionListener.h"

namespace hv {

class Image;
class LazyLoader;

class UnlockNotificationPopupHandler final : public AbstractNotificationPopupHandler,
                                             public IAnimationStateListener,
                                             public IGameEntryInstructionActionListener {
public:
    static void Describe(Class<UnlockNotificationPopupHandler>& c);
    static constexpr double kAnimationSeconds = 3.0;

    /// What a game button carries in its content.
    struct GameActionContent {
        std::string GameMode, GameId, Provider, ViewId, GameType, Host;
        static std::optional<GameActionContent> Parse(const Json& node);
    };

    // Set in the template.
    Ref<Label> lblLevel;
    Ref<LazyLoader> vipImage;          // the loyalty tier's picture
    Ref<Object> chipIcon;              // where the reward's chips take off
    Ref<Image> gameBg1, gameBg2;       // the frames behind the first and the second game
    std::string normalBg, highlightBg; // their sprites; without both the frames are left as they are

    void HighlightGame(int position);
    void AnimationComplete() override;
    void OnClickContinue(const std::string& command) override;
    int SelectedImagePosition() const { return selectedImagePosition; }

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) override;

private:
    void FillLevel(const Json& data);
    bool ChooseGame(int contentPosition, int actionPosition);
    bool ShowEntryInstruction();
    bool LoadGame();
    void StartAnimation();
    Task WaitForAnimation();

    int selectedImagePosition = 0;
    int mContentPosition = 0, mActionPosition = 0;
    std::string mButtonType;
    bool isAnimStarted = false;
    bool isSingleGameEnabled = false;
    std::optional<GameActionContent> gameActionContent;
};

} // namespace hv
