#pragma once
// The alert queue: every message box goes through AlertDialog::Create. One alert is on screen at a time, under the
// current scene manager's alert canvas; the others wait, first in, first out, and the next one is shown when the
// alert on screen is dismissed. The look is a template chosen by category from the alert configuration asset.
//
// The static members are the queue; an instance is the pop-up component on the root of an alert's template,
// beside its view (`_Parser`, an AlertDialogItem), which fills it and reports the pressed button.
//
// Contract: a button press runs the alert's callback first and closes after, so an alert created in a callback
// waits and is shown next. A dequeued alert that cannot be shown is dropped and the queue goes on; while there is
// no alert canvas (between scenes) or pop-ups are refused, the queue waits. The back key does not close an alert.
#include "app/core/AssetParser.h"
#include "app/nav/ZentSceneManager.h"
#include "messages/AlertDialougeConfig.h"
#include "net/AlertDialogInfo.h"
#include <deque>
#include <memory>
#include <optional>

namespace hv {

/// A waiting alert.
struct AletDialougeObject {
    std::shared_ptr<AlertDialogInfo> AInfo;
    AlertDialougeCategory Category = AlertDialougeCategory::Default;
    AlertDialougeTypeID TypeID = AlertDialougeTypeID::NONE;
};

class AlertDialog : public ZentSceneManager::PopupManager {
public:
    static constexpr const char* DefaultAlertDiagConfigName = "messages/AlertDialog_Default";

    static void Describe(Class<AlertDialog>& c);

    static void Create(std::shared_ptr<AlertDialogInfo> info,
                       AlertDialougeCategory category = AlertDialougeCategory::Default,
                       AlertDialougeTypeID typeId = AlertDialougeTypeID::NONE);
    /// A server's alert: unless the caller set a callback, its buttons' commands go to the alert-command router.
    static void CreateServerAlert(std::shared_ptr<AlertDialogInfo> info);
    /// Shows the alert now when none is on screen, else queues it.
    static void CreateAlert(std::shared_ptr<AlertDialogInfo> info, AlertDialougeCategory category,
                            AlertDialougeTypeID typeId);
    /// Instantiates and fills the alert; true when it is on screen.
    static bool ShowAlertDialouge(const std::shared_ptr<AlertDialogInfo>& info, AlertDialougeCategory category,
                                  AlertDialougeTypeID typeId);
    static std::optional<AlertDialougeItem> GetAlertDialougeItem(AlertDialougeCategory category,
                                                                 AlertDialougeTypeID typeId);
    /// Shows the oldest waiting alert, if any.
    static void RefreshQueue();
    /// Empties the queue (the session was cleared); the alert on screen stays.
    static void ClearAllAlerts();
    /// Whether an alert is on screen.
    static bool IsActive();
    /// The alert on screen, or an empty reference.
    static Ref<AlertDialog> Current();
    /// Whether this alert is on screen or waiting; false once it was dismissed, dropped or died with its scene.
    static bool IsPending(const std::shared_ptr<AlertDialogInfo>& info);
    static size_t QueuedCount();
    /// Gives the REST client its alert queue: its alerts go through Create, and the probe it keeps for the offline
    /// alert answers IsPending, so that traffic resumes once that alert is gone however it went.
    static void ServeRestClient();

    /// Closes this alert and shows the next one. A second call does nothing.
    void DestroyAlert();
    /// The back key leaves an alert open.
    void OnClickBackListener() override {}
    void OnDestroyed() override;

    Ref<AssetParser> _Parser;
    std::optional<AlertDialougeItem> mThisItem;

private:
    static bool CanShow();
    std::shared_ptr<AlertDialogInfo> mShown;
};

} // namespace hv
