#pragma once
// The busy indicator: callers Show it before a request or a scene change and Hide it in the answer. Calls are not
// counted: one Hide ends any number of Shows, and a Show during the fade-out turns the fade back. At most one
// dialog exists, under the current scene manager's status-dialog canvas; the end of its fade-out destroys it.
//
// The static members are the facade; an instance is the pop-up component on the root of the dialog's template,
// beside its fade (`fadeOutAlpha`, played forward to hide) and its view (`_AssetParser`, a StatusDialougeHandler).
#include "app/core/AssetParser.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/widgets/TweenAlpha.h"
#include "messages/StatusDialougeConfig.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hv {

class StatusDialog : public ZentSceneManager::PopupManager {
public:
    static void Describe(Class<StatusDialog>& c);

    /// Shows the Default dialog. Empty texts keep what the dialog shows; LabelCasing::None keeps the view's casing.
    static void Show(const std::string& title = {}, const std::string& message = {},
                     LabelCasing titleCasing = LabelCasing::None, LabelCasing messageCasing = LabelCasing::None);
    static void Show(StatusDialougeType type, const std::string& title, const std::string& message,
                     LabelCasing titleCasing, LabelCasing messageCasing);
    static void Hide();
    /// Destroys the dialog at once (the app mode changed). The configuration is kept.
    static void ReloadInstance();
    static std::optional<StatusDialougeItem> GetStatusDialougeItem(StatusDialougeType type);
    /// Whether a dialog exists.
    static bool pIsActive();
    static std::shared_ptr<const StatusDialougeConfig> pThisConfig();
    /// The dialog that exists, or an empty reference.
    static Ref<StatusDialog> Current();

    /// Bound to the fade's finish: the end of a fade-out after Hide destroys the dialog.
    void TweenAlphaComplete();
    /// The back key does nothing while the dialog is on top.
    void OnClickBackListener() override {}
    bool IsHideCalled() const { return isHideCalled; }
    void OnDestroyed() override;

    // Set in the template.
    Ref<TweenAlpha> fadeOutAlpha;
    Ref<AssetParser> _AssetParser;

private:
    static void Create(const StatusDialougeItem& item);
    static void DestroyInstance();

    bool isHideCalled = false;
    std::optional<StatusDialougeItem> mThisItem;
};

} // namespace hv
