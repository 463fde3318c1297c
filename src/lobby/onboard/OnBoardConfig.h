#pragma once
// The coach marks of each scene, a configuration asset:
//
//   <OnBoardConfig AssetName="OnBoardConfig" versionNew="v2" versionOld="v1">
//     <Scene sceneId="29" versionNew="v2" versionOld="v1">
//       <Step key="1" prefab="lobby/CoachMarkBonus"/> <Step key="2" prefab="lobby/CoachMarkSearch"/>
//     </Scene>
//   </OnBoardConfig>
//
// How far each scene got is kept in stored preferences under keys that start with the version, so raising the
// versions replays every scene: every reader first deletes the keys of the previous version.
#include "app/config/ZentConfig.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

/// One coach mark: the anchor key it points at and its template (a step without one is never shown).
struct OnBoardAssetInfo {
    int key = 0;
    std::string prefab;
};

/// The steps of one scene, in showing order, and its stored progress.
struct SceneBasedOnBoarding {
    int sceneId = -1;
    std::vector<OnBoardAssetInfo> OnBoardAssetInfoList;
    std::string versionNew, versionOld;

    bool isAllPlayed() const;
    void SetAllPlayed(bool played) const;
    /// -1 until a step has been shown.
    int lastPlayedIndex() const;
    void SetLastPlayedIndex(int index) const;
    /// The position of the first step with this key; -1 when none.
    int IndexOf(int key) const;
};

class OnBoardConfig final : public ZentConfig {
public:
    static constexpr const char* kAssetName = "OnBoardConfig";
    static void Describe(ConfigClass<OnBoardConfig>& c);

    std::string versionNew, versionOld;
    std::vector<std::shared_ptr<SceneBasedOnBoarding>> OnBoardSceneAssetInfoList;

    /// Whether the player skipped the coach marks everywhere.
    bool skipOnBoard() const;
    void SetSkipOnBoard(bool skip) const;
    /// The first entry for the scene; nothing when the scene has none.
    std::shared_ptr<const SceneBasedOnBoarding> ForScene(int sceneId) const;

    /// The app mode's onboarding asset (or the one of the default name); nothing when there is none.
    static std::shared_ptr<const OnBoardConfig> Find();

protected:
    void ReadChild(const AssetNode& child) override;
};

} // namespace hv
