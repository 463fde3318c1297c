#pragma once
// Asks the player to play a game in classic or tournament mode before the game is fetched. Both pictures show the
// tile's picture address when there is one. Classic and tournament ask the loader for the game in that mode; the back
// key gives up the view request and returns to the app's default view.
#include "app/nav/ZentSceneManager.h"
#include <memory>
#include <string>

namespace hv {

class LazyLoader;
class PellowGameLoader;
class SlotPopupConfig;

class PellowGameSelectPopup final : public ZentSceneManager::PopupManager {
public:
    static void Describe(Class<PellowGameSelectPopup>& c);
    /// The pop-up last shown.
    static Ref<PellowGameSelectPopup> mInstance;
    /// The app mode's pop-up table, loaded on first use.
    static std::shared_ptr<const SlotPopupConfig> mConfig;

    Ref<LazyLoader> ClassicImage;
    Ref<LazyLoader> TournamentImage;

    /// Shows the pop-up for the loader; nothing without the configuration or its template.
    static Ref<PellowGameSelectPopup> ShowGameSelectPopup(const std::shared_ptr<PellowGameLoader>& loader,
                                                          const std::string& url);
    void OnClickClassicGame();
    void OnClickTournamentGame();
    void OnClickBackListener() override;
    void OnDestroyed() override;

private:
    std::weak_ptr<PellowGameLoader> mLoader;
};

} // namespace hv
