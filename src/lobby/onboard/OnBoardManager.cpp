/*
 * Joins two inputs that arrive in either order, the anchors' reports and the active scene's
 * configured steps, in componentInfoList, keyed by anchor key. MapOnBoardingAssetInfo attaches the
 * steps when the navigator is free, and ShowOnBoard decides whether a mark may open. Closing a
 * mark runs through OnBoardViewDestroy, which tries the following step. The notification lock
 * spans this whole path, and it is also what keeps the manager subscribed to navigator status.
 */
#include "lobby/onboard/OnBoardManager.h"
#include "app/core/AppNeighbours.h"
#include "app/core/BroadcastManager.h"
#include "app/nav/SceneID.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "lobby/onboard/ComponentStateListener.h"
#include "lobby/onboard/OnBoardViewHandler.h"
#include "media/device/AnalyticsPluginHandler.h"
#include <algorithm>
#include <string>

namespace hv {

namespace {
constexpr const char* kChannel = "OnBoard";
}

void OnBoardManager::Register() {
    // Features that finish a step themselves (the hourly bonus, once collected) reach their anchor through this.
    auto& neighbours = AppNeighbours::Get();
    // An existing hook is kept, so the repeated calls from Init change nothing.
    if (!neighbours.componentStateComplete)
        neighbours.componentStateComplete = [](const Component& component) { ComponentStateComplete(component.Obj()); };
}

void OnBoardManager::Init() {
    Register();
    if (mOnBoardManager) return;
    auto object = Engine::Get().GetWorld().Create(kObjectName);
    object->Add<OnBoardManager>();
    LogInfo(kChannel, "ComponentReady: skip {}", mOnBoardManager ? mOnBoardManager->mSkipOnBoard : false);
}

void OnBoardManager::OnCreated() {
    // Set here rather than in Init, so that the static reference is in place before the lock below
    // broadcasts to listeners.
    mOnBoardManager = Ref<OnBoardManager>(this);
    try {
        mOnBoardConfig = OnBoardConfig::Find();
    } catch (const std::exception& error) {
        // A configuration that fails to load is treated like a missing one: the manager stays,
        // without marks and without taking the lock.
        LogWarning(kChannel, "OnBoardConfig does not load: {}", error.what());
    }
    if (!mOnBoardConfig) {
        LogInfo(kChannel, "OnBoardConfig Asset is not found");
        return;
    }
    // The lock is taken even for a player who skipped. ComponentReady returns early in that case,
    // so the release comes from MapOnBoardingAssetInfo at a Free status, or from destruction.
    SetLockNotification(true);
    mSkipOnBoard = mOnBoardConfig->skipOnBoard();
    LogInfo(kChannel, "Awake: mSkipOnBoard : {}", mSkipOnBoard);
}

void OnBoardManager::OnDestroyed() {
    // The mark sits on the popup canvas, not under this object, so it has to be destroyed
    // explicitly.
    if (mOnBoardViewGo) Destroy(mOnBoardViewGo);
    mOnBoardViewGo = nullptr;
    Release();
    // The comparison keeps a manager that is going away from clearing a reference that already
    // points at another one.
    if (mOnBoardManager.Get() == this) mOnBoardManager = nullptr;
}

void OnBoardManager::SetLockNotification(bool lock) {
    mIsNotificationLocked = lock;
    // Status updates are wanted just while locked. Without an active ViewController the flag and
    // the broadcast still change, but no listener is added or removed.
    if (ViewController::IsActive()) {
        if (lock)
            ViewController::pInstance()->AddViewControllerStatusListner(StatusHandler(this));
        else
            ViewController::pInstance()->RemoveViewControllerStatusListner(StatusHandler(this));
    }
    BroadcastManager::BroadcastMessage(BroadcastKeys::OnBoardPlaying, Args{Value(lock)});
    if (!lock) AnalyticsPluginHandler::CompleteTutorialEvent();
}

void OnBoardManager::Release() {
    if (mIsNotificationLocked) SetLockNotification(false);
}

bool OnBoardManager::NavigatorFree() const {
    return ViewController::IsActive() && ViewController::pInstance()->Status() == ViewControllerStatus::Free;
}

void OnBoardManager::OnViewControllerStatusUpdated(ViewControllerStatus status, const ViewID*) {
    if (status == ViewControllerStatus::Free) MapOnBoardingAssetInfo();
}

void OnBoardManager::ComponentReady(int key, int width, int height, bool isTriggerOnBoard, Ref<Object> anchor) {
    Init();
    auto manager = mOnBoardManager;
    if (!manager || manager->mSkipOnBoard || !manager->mOnBoardConfig) return;
    manager->SetComponentReady(key, width, height, anchor);
    // The reference is tested again because SetComponentReady can open a mark and send broadcasts.
    // If it already showed this key's mark, ShowOnBoard returns at once.
    if (isTriggerOnBoard && manager) manager->ShowOnBoard(key, true);
}

void OnBoardManager::SetComponentReady(int key, int width, int height, Ref<Object> anchor) {
    auto known = componentInfoList.find(key);
    if (known != componentInfoList.end()) {
        // The attached step is left as it is; a known key needs no new mapping, just fresh
        // readiness, size and anchor.
        known->second.isReady = true;
        known->second.width = width;
        known->second.height = height;
        known->second.anchor = anchor;
        return;
    }
    componentInfoList[key] = ComponentStateInfo{key, true, nullptr, width, height, anchor};
    // When the navigator is busy, the record waits without a step until the next Free status maps
    // it.
    if (NavigatorFree()) MapOnBoardingAssetInfo();
}

void OnBoardManager::MapOnBoardingAssetInfo() {
    if (!mOnBoardConfig) return;
    LogInfo(kChannel, "MapOnBoardingAssetInfo: skip {}", mSkipOnBoard);
    const ViewID* view = ViewController::IsActive() ? ViewController::pInstance()->ActiveView() : nullptr;
    if (!view || !view->Scene) return Release();
    auto scene = mOnBoardConfig->ForScene(view->Scene->SceneId);
    if (!scene || scene->isAllPlayed() || mSkipOnBoard) {
        // Nothing will be shown here, so notifications are let go and the anchors' records are
        // dropped.
        Release();
        componentInfoList.clear();
        return;
    }
    const auto& steps = scene->OnBoardAssetInfoList;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].prefab.empty()) {
            LogInfo(kChannel, "Onboard item {} played already", i);
            continue;
        }
        // The lookup adds a record that is not ready for an anchor that has not reported, and
        // keeps the readiness of one that has.
        auto& info = componentInfoList[steps[i].key];
        info.key = steps[i].key;
        info.assetInfo = &steps[i];
    }
    mSceneBasedOnBoarding = scene;
    // With nothing shown, -1 gives position 0; with position 1 shown last in a list of two, 2 is
    // past the end and the lock is released.
    const int next = scene->lastPlayedIndex() + 1;
    if (next >= 0 && static_cast<size_t>(next) < steps.size())
        ShowOnBoard(steps[static_cast<size_t>(next)].key, true);
    else
        Release();
}

void OnBoardManager::ShowOnBoard(int key, bool isTriggerOnBoard) {
    LogInfo(kChannel, "requesting to show onboard with key : {} mSkipOnBoard : {}", key, mSkipOnBoard);
    if (mSkipOnBoard) return Release();
    auto info = componentInfoList.find(key);
    // These returns leave the lock alone: a mark on screen still needs it, and an unmapped scene
    // is still undecided.
    if (mOnBoardViewGo || !mSceneBasedOnBoarding || info == componentInfoList.end()) return;
    const int position = mSceneBasedOnBoarding->IndexOf(key);
    const int last = mSceneBasedOnBoarding->lastPlayedIndex();
    if (position == 0 && !info->second.isReady) {
        LogInfo(kChannel, "Component with key : {} is not ready yet", key);
        return; // the first step waits for its anchor, and notifications with it
    }
    const ComponentStateInfo& state = info->second;
    // A position at or before the last one shown is refused: with last at 1, positions 0 and 1
    // fail and 2 may pass. The record stays after a refusal, so a later report from the anchor can
    // try again.
    if (!state.isReady || !state.assetInfo || state.assetInfo->prefab.empty() || position <= last) {
        LogInfo(kChannel, "missing mandatory items or condition doesn't match, hence request notif to release");
        return Release();
    }
    auto sceneManager = ZentSceneManager::LocalInstance();
    if (!isTriggerOnBoard || !sceneManager) return;
    // An earlier refusal may have released the lock, so a late anchor takes it again before its
    // mark opens.
    if (!mIsNotificationLocked) SetLockNotification(true);
    mOnBoardViewGo = Engine::Get().GetAssets().Instantiate(state.assetInfo->prefab, sceneManager->PopupCanvas());
    if (auto view = mOnBoardViewGo->Get<OnBoardViewHandler>())
        view->SetOnBoardViewStateListener(Ref<OnBoardManager>(this), state.width, state.height, state.anchor);
    AnalyticsPluginHandler::CompleteTutorialEventWithContentID(true, std::to_string(key));
    currentOnboardIndex = position;
    mSceneBasedOnBoarding->SetLastPlayedIndex(position);
    LogInfo(kChannel, "set last played index: {} currentIndex : {}", last, position);
    // With two steps, position 1 satisfies 1 + 1 == 2. The scene counts as played while this last
    // mark is still open; OnBoardViewDestroy does the release once it closes.
    if (position + 1 == static_cast<int>(mSceneBasedOnBoarding->OnBoardAssetInfoList.size()))
        mSceneBasedOnBoarding->SetAllPlayed(true);
}

void OnBoardManager::OnBoardCloseRequest(int key) {
    auto manager = mOnBoardManager;
    if (!manager) return;
    // The record goes even if another key's mark is showing; the mark itself closes when the key
    // is the step shown last.
    manager->componentInfoList.erase(key);
    auto scene = manager->mSceneBasedOnBoarding;
    if (scene && manager->mOnBoardViewGo && scene->IndexOf(key) == scene->lastPlayedIndex())
        manager->OnBoardViewDestroy(false);
}

void OnBoardManager::OnBoardViewDestroy(bool skipOnboard) {
    LogInfo(kChannel, "OnBoardViewDestroy skip: {}", skipOnboard);
    if (mOnBoardViewGo) Destroy(mOnBoardViewGo);
    // Cleared before the next step is requested, because ShowOnBoard refuses while a mark is set.
    mOnBoardViewGo = nullptr;
    auto scene = mSceneBasedOnBoarding;
    if (skipOnboard && mOnBoardConfig) {
        // The steps not reached are reported as not completed.
        for (int n = std::max(currentOnboardIndex, 0); n < static_cast<int>(componentInfoList.size()); ++n)
            AnalyticsPluginHandler::CompleteTutorialEventWithContentID(false, std::to_string(n));
        // The flag stops this manager at once; the stored value is what managers created later
        // read in OnCreated.
        mSkipOnBoard = true;
        mOnBoardConfig->SetSkipOnBoard(true);
        if (scene) scene->SetAllPlayed(true);
        componentInfoList.clear();
    } else if (scene) {
        const auto next = static_cast<size_t>(std::max(currentOnboardIndex, -1)) + 1;
        if (next < scene->OnBoardAssetInfoList.size()) ShowOnBoard(scene->OnBoardAssetInfoList[next].key, true);
    }
    const bool done = !scene || scene->isAllPlayed() || (mOnBoardConfig && mOnBoardConfig->skipOnBoard());
    // The mark is checked too, since showing the last step already sets isAllPlayed. If the next
    // anchor was not ready, the scene is kept so that its report can still show the step.
    if (!mOnBoardViewGo && done) {
        Release();
        mSceneBasedOnBoarding = nullptr;
    }
}

HV_COMPONENT(OnBoardManager);

} // namespace hv
