#pragma once
// After a level-up: the games it unlocked. A picture click highlights a game; the play button opens the
// highlighted game (a "LOAD_VIEW" button) or its own game in the web casino view, tournament mode unless the
// action says "CLASSIC". With the reward animation on, the chip balance flies first and the game opens once it has
// landed; without a balance to animate the game opens at once, so the button never ends up doing nothing.
// Further clicks are ignored once a game is opening. A game whose provider has entry instructions shows them
// first; continuing goes on as the play button would have.
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include "messages/notifications/IAnimationStateListener.h"
#include "messages/notifications/RewardInfoData.h"
#include "slots/popups/IGameEntryInstructionActionListener.h"

namespace hv {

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
    Ref<Object> gameBg1, gameBg2;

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
