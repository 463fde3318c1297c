/*
 * Puts up a toast about a missing feature in the current scene, or logs the same words when there
 * is no scene manager to hold it. ToastParent picks the object to hang it on, and the toast's
 * fixed name is how the next call finds and removes it.
 */
#include "app/core/NotYetAvailable.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/Ui.h"
#include "engine/widgets/Label.h"

namespace hv {

namespace {
constexpr const char* kToastTemplate = "kit/Toast";
constexpr const char* kTextKey = "APP_NOT_YET_AVAILABLE";
constexpr const char* kToastName = "NotYetAvailableToast";

/// The toast canvas of the scene's manager, else its pop-up canvas, else the manager's own object.
Ref<Object> ToastParent() {
    auto manager = ZentSceneManager::LocalInstance();
    if (!manager) return nullptr;
    if (manager->ToastCanvas()) return manager->ToastCanvas();
    if (manager->PopupCanvas()) return manager->PopupCanvas();
    return manager->Owner();
}
} // namespace

std::string NotYetAvailableText(const std::string& feature) {
    const auto& texts = Engine::Get().GetTexts();
    // A feature that is no known text key is shown as it was given.
    return texts.Format(kTextKey, {texts.Has(feature) ? texts.Get(feature) : feature});
}

void NotYetAvailable(const std::string& feature) {
    auto& engine = Engine::Get();
    Ref<Object> parent = ToastParent();
    if (!parent) {
        LogWarning("App", "{} (no scene to show it in)", NotYetAvailableText(feature));
        return;
    }
    // Must come before the new toast is made and named, or the search could find the new one.
    if (auto old = parent->FindDeep(kToastName)) DestroyNow(old);
    auto toast = engine.GetAssets().Instantiate(kToastTemplate, parent);
    toast->SetName(kToastName);
    if (auto label = toast->GetInChildren<Label>(true)) label->SetText(NotYetAvailableText(feature));
}

} // namespace hv
