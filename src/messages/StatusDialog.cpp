/*
 * Keeps the busy dialog in sInstance and takes it from creation through the fade to destruction.
 * Show revives or replaces the current dialog and hands the texts to its view; Hide marks it,
 * unregisters it and starts the fade; TweenAlphaComplete destroys it if the mark still stands. The
 * mark, isHideCalled, is what lets a Show cancel a Hide that is still fading.
 */
#include "messages/StatusDialog.h"

#include "app/config/ApplicationConfig.h"
#include "app/core/ProcessStatics.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialougeHandler.h"
#include "messages/TemplateField.h"
#include "net/HTTPResponse.h"

#include <utility>

namespace hv {

namespace {

constexpr const char* kChannel = "Messages";

// Both outlive a single dialog, so the process reset has to clear them.
Ref<StatusDialog> sInstance;
std::shared_ptr<const StatusDialougeConfig> sConfig;
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] {
    sInstance.Reset();
    sConfig.reset();
});

// None becomes "not given", so that the view falls back to its own casing; passed on as a value,
// None would override it.
std::optional<LabelCasing> Given(LabelCasing casing) {
    return casing == LabelCasing::None ? std::nullopt : std::optional<LabelCasing>(casing);
}

} // namespace

void StatusDialog::Describe(Class<StatusDialog>& c) {
    c.Extends<ZentSceneManager::PopupManager>();
    c.Field("fadeOutAlpha", &StatusDialog::fadeOutAlpha);
    c.Field("_AssetParser", &StatusDialog::_AssetParser);
    c.Method("TweenAlphaComplete", &StatusDialog::TweenAlphaComplete);
}
HV_COMPONENT(StatusDialog);

std::shared_ptr<const StatusDialougeConfig> StatusDialog::pThisConfig() {
    // Just a successful load is cached: after a failure, the next call tries again and repeats the
    // warning.
    if (!sConfig) {
        if (auto named = DependencyOr(&ApplicationDependencies::_StatusDialougeConfig, "StatusDialougeConfig")) {
            sConfig = named->LoadConfig<StatusDialougeConfig>();
            if (!sConfig) LogWarning(kChannel, "Item Not Loaded");
        }
    }
    if (!sConfig) LogWarning(kChannel, "Unable to load Status Diag Config");
    return sConfig;
}

std::optional<StatusDialougeItem> StatusDialog::GetStatusDialougeItem(StatusDialougeType type) {
    auto config = pThisConfig();
    if (!config || config->_Types.empty()) {
        LogWarning(kChannel, "Unable to load status Diag Item");
        return std::nullopt;
    }
    // If GameSearch is asked for and the rows are Default and UpdatePlayField, none matches, so
    // the first row is taken, provided it names a template.
    return PickTemplateRow(config->_Types, [type](const StatusDialougeItem& item) { return item._Type == type; });
}

bool StatusDialog::pIsActive() { return bool(Current()); }

Ref<StatusDialog> StatusDialog::Current() {
    // A closing dialog counts as gone, so a Show at that moment builds a new one instead of
    // writing to the old.
    if (sInstance && sInstance->IsClosing()) sInstance.Reset();
    return sInstance;
}

void StatusDialog::Show(const std::string& title, const std::string& message, LabelCasing titleCasing,
                        LabelCasing messageCasing) {
    LogInfo(kChannel, "Show StatusDialog");
    Show(StatusDialougeType::Default, title, message, titleCasing, messageCasing);
}

void StatusDialog::Show(StatusDialougeType type, const std::string& title, const std::string& message,
                        LabelCasing titleCasing, LabelCasing messageCasing) {
    bool sameType = false;
    if (auto dialog = Current()) {
        // Hide unregistered the dialog, so a Show that cancels it must register it again. The
        // exchange reads and clears the mark in one step, which keeps a repeated Show from
        // registering twice.
        if (std::exchange(dialog->isHideCalled, false)) dialog->Register();
        if (dialog->fadeOutAlpha) dialog->fadeOutAlpha->PlayReverse();
        const auto& shown = dialog->mThisItem;
        sameType = shown && shown->_Type == type;
    }
    // A dialog of another type is replaced. When no row is found, the existing dialog stays and
    // takes the new texts.
    if (!sameType)
        if (auto item = GetStatusDialougeItem(type)) Create(*item);
    // Fetched again, because Create may have swapped the instance or left none.
    auto dialog = Current();
    if (!dialog || !dialog->_AssetParser) return;
    auto titleText = std::make_shared<StatusDialougeText>(title, Given(titleCasing));
    auto messageText = std::make_shared<StatusDialougeText>(message, Given(messageCasing));
    dialog->_AssetParser->SetAsset(Value(dialog), Args{Value(titleText), Value(messageText)});
}

void StatusDialog::Create(const StatusDialougeItem& item) {
    // The old dialog goes before the canvas and the template are checked, so a creation that fails
    // leaves no dialog.
    DestroyInstance();
    auto canvas = MessagesNeighbours::Get().StatusDialogCanvas();
    if (!canvas) {
        // Between scenes there is nowhere to show it; the next Show after the scene is up builds it.
        LogWarning(kChannel, "[Status Dialouge] no status-dialog canvas: not shown");
        return;
    }
    auto instance = Engine::Get().GetAssets().Instantiate(item._PrefabRef, canvas);
    auto dialog = instance->Get<StatusDialog>();
    if (!dialog) {
        LogWarning(kChannel, "[Status Dialouge] {} has no StatusDialog", item._PrefabRef);
        ::hv::Destroy(instance);
        return;
    }
    if (dialog->IsClosing()) return; // the scene manager refused it
    sInstance = dialog;
    dialog->mThisItem = item;
    LogInfo(kChannel, "[Status Dialouge] Created New Status Dialouge");
}

void StatusDialog::DestroyInstance() {
    auto dialog = Current();
    if (!dialog) return;
    LogInfo(kChannel, "[Status Dialouge] Destroyed");
    dialog->ClosePopup();
    sInstance.Reset();
}

void StatusDialog::Hide() {
    LogInfo(kChannel, "Hide StatusDialog");
    auto dialog = Current();
    if (!dialog) return;
    // Set before the fade starts, since TweenAlphaComplete does nothing without it.
    dialog->isHideCalled = true;
    // Fading out, it is on its way off the screen: the back key and the next pop-up no longer wait on it.
    dialog->Unregister();
    if (dialog->fadeOutAlpha) dialog->fadeOutAlpha->PlayForward();
}

void StatusDialog::ReloadInstance() {
    LogInfo(kChannel, "[Status Dialouge] Destroyed");
    if (auto dialog = Current()) DestroyNow(dialog->Owner());
    sInstance.Reset();
}

void StatusDialog::TweenAlphaComplete() {
    // A fade that finishes after a Show has cleared the mark must leave the dialog up.
    if (!isHideCalled || IsClosing()) return;
    // An instance that is no longer the current one closes just itself and leaves sInstance alone.
    if (Current() == Ref<StatusDialog>(this)) {
        DestroyInstance();
        return;
    }
    ClosePopup();
}

void StatusDialog::OnDestroyed() {
    PopupManager::OnDestroyed();
    // A replaced dialog can be destroyed after its successor was stored, so the reference is
    // cleared only when it still points here.
    if (sInstance.Raw() == this) sInstance.Reset();
}

} // namespace hv
