#pragma once
// Shows the coach marks of the current scene, one at a time and in the configured order, each over the control
// whose anchor reported its key. The first anchor of a scene creates the manager (an object of that scene, gone
// with it). While the scene's onboarding is undecided or playing, the manager holds server notifications back
// (OnBoardPlaying true); it lets go when the scene has nothing more to show, a step cannot be shown, after the last
// mark or a Skip, and when it is destroyed. Only the first step waits for its anchor: a later step whose anchor is
// not ready is left for that anchor to trigger.
//
// Progress is stored per scene as marks are shown (a mark on screen when the app closes counts as seen); Skip ends
// the coach marks in every scene until the configured version changes.
#include "app/nav/IViewControllerStatusHandler.h"
#include "engine/Registry.h"
#include "lobby/onboard/OnBoardConfig.h"
#include <map>
#include <memory>

namespace hv {

class Object;

/// What the manager knows of one anchor key.
struct ComponentStateInfo {
    int key = 0;
    bool isReady = false;
    const OnBoardAssetInfo* assetInfo = nullptr;
    int width = 0, height = 0;
    Ref<Object> anchor; // where the hole goes
};

class OnBoardManager final : public Component, public IViewControllerStatusHandler {
public:
    static constexpr const char* kObjectName = "OnBoardManager";
    static void Describe(Class<OnBoardManager>& c) {}

    static Ref<OnBoardManager> Instance() { return mOnBoardManager; }
    static bool IsInitialized() { return static_cast<bool>(mOnBoardManager); }
    /// Points the framework's step-complete hook at the anchors; done at start and by Init.
    static void Register();
    /// Creates the manager in the current scene when there is none.
    static void Init();
    static void ComponentReady(int key, int componentWidth, int componentHeight, bool isTriggerOnBoard,
                               Ref<Object> anchor = nullptr);
    static void OnBoardCloseRequest(int key);

    bool mSkipOnBoard = false;
    Ref<Object> mOnBoardViewGo;
    std::map<int, ComponentStateInfo> componentInfoList;
    std::shared_ptr<const SceneBasedOnBoarding> mSceneBasedOnBoarding;
    int currentOnboardIndex = -1;
    std::shared_ptr<const OnBoardConfig> mOnBoardConfig;

    bool LockNotification() const { return mIsNotificationLocked; }
    void SetLockNotification(bool lock);
    /// The mark's Next (false) or Skip (true).
    void OnBoardViewDestroy(bool skipOnboard);

    std::string HandlerId() const override { return "OnBoardManager"; }
    void OnViewControllerStatusUpdated(ViewControllerStatus status, const ViewID* activeView) override;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void MapOnBoardingAssetInfo();
    void SetComponentReady(int key, int width, int height, Ref<Object> anchor);
    void ShowOnBoard(int key, bool isTriggerOnBoard);
    void Release();
    bool NavigatorFree() const;

    bool mIsNotificationLocked = false;
    static inline Ref<OnBoardManager> mOnBoardManager;
};

} // namespace hv
