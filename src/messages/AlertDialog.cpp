/*
 * Keeps waiting alerts in a process-wide queue and puts one at a time on screen as an instance of
 * a template. CreateAlert shows an alert at once or queues it; DestroyAlert closes the shown one
 * and calls RefreshQueue, which brings up the next. The two sides meet in sInstance, which is set
 * once a dialog has been built and emptied when that dialog closes or is destroyed.
 */
#include "messages/AlertDialog.h"

#include "app/config/ApplicationConfig.h"
#include "app/core/ProcessStatics.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "messages/MessagesNeighbours.h"
#include "messages/TemplateField.h"
#include "net/NetNeighbours.h"

namespace hv {

namespace {

constexpr const char* kChannel = "Messages";

Ref<AlertDialog> sInstance;
std::deque<AletDialougeObject> sQueue;
std::shared_ptr<const AlertDialougeConfig> sConfig;
std::shared_ptr<AlertDialougeConfig> sTempConfig;
// The constant exists for its initialiser, which registers the clean-up; without it, alerts and
// layouts would outlive a process reset.
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] {
    sInstance.Reset();
    sQueue.clear();
    sConfig.reset();
    sTempConfig.reset();
});

std::string Summary(const std::shared_ptr<AlertDialogInfo>& info) {
    return info && info->message ? info->message->ToString() : std::string("[no message]");
}

/// The fallback: the built-in default template for System alerts, built once.
std::shared_ptr<AlertDialougeConfig> TempConfig() {
    // The result is cached even when the template is absent. Its list is then empty,
    // GetAlertDialougeItem finds no row and the alert is not shown.
    if (sTempConfig) return sTempConfig;
    sTempConfig = std::make_shared<AlertDialougeConfig>();
    if (Engine::Get().GetAssets().HasTemplate(AlertDialog::DefaultAlertDiagConfigName))
        sTempConfig->_Types.push_back(
            {AlertDialougeCategory::System, AlertDialougeTypeID::NONE, AlertDialog::DefaultAlertDiagConfigName});
    LogWarning(kChannel, "loadded Default Alert Diag Config");
    return sTempConfig;
}

std::shared_ptr<const AlertDialougeConfig> Config() {
    // Read again on every call while the app mode names one, so that a mode change brings its own layouts.
    if (auto named = DependencyOr(&ApplicationDependencies::_AlertDialougeConfig, "AlertDialougeConfig"))
        sConfig = named->LoadConfig<AlertDialougeConfig>();
    // A configuration loaded earlier stays in use while the app mode names none. The fallback
    // serves when nothing was ever loaded or the latest load gave nothing.
    if (sConfig) return sConfig;
    LogWarning(kChannel, "Unable to load Alert Diag Config Loadig Dedault Asset : AlertDialog_Default");
    return TempConfig();
}

} // namespace

void AlertDialog::Describe(Class<AlertDialog>& c) {
    c.Extends<ZentSceneManager::PopupManager>();
    c.Field("_Parser", &AlertDialog::_Parser);
    c.Method("DestroyAlert", &AlertDialog::DestroyAlert);
}
HV_COMPONENT(AlertDialog);

void AlertDialog::Create(std::shared_ptr<AlertDialogInfo> info, AlertDialougeCategory category,
                         AlertDialougeTypeID typeId) {
    CreateAlert(std::move(info), category, typeId);
}

void AlertDialog::CreateServerAlert(std::shared_ptr<AlertDialogInfo> info) {
    if (!info) return;
    if (!info->actionCB)
        info->actionCB = AlertResponseDelegate::Function([](const std::shared_ptr<AlertDialogInfo>& answered) {
            // The router is looked up at the press, not at creation, so a listener set while the
            // alert waits still gets the answer. With none set, the press has no further effect.
            if (auto& router = MessagesNeighbours::Get().alertDialogActionListener) router(answered);
        });
    Create(std::move(info));
}

void AlertDialog::CreateAlert(std::shared_ptr<AlertDialogInfo> info, AlertDialougeCategory category,
                              AlertDialougeTypeID typeId) {
    // The queue is tested as well as the screen, so a new alert cannot overtake those already
    // waiting.
    if (IsActive() || !sQueue.empty()) {
        LogInfo(kChannel, "[Alert Dialouge] Alert Dialouge Queued \n AInfo : {}", Summary(info));
        sQueue.push_back({std::move(info), category, typeId});
        // Alerts that waited while their alert died with its scene go first, in order.
        if (!IsActive()) RefreshQueue();
        return;
    }
    ShowAlertDialouge(info, category, typeId);
}

std::optional<AlertDialougeItem> AlertDialog::GetAlertDialougeItem(AlertDialougeCategory category,
                                                                   AlertDialougeTypeID) {
    auto config = Config();
    if (!config || config->_Types.empty()) {
        LogWarning(kChannel, "Unable to load Alert Diag Item");
        return std::nullopt;
    }
    return PickTemplateRow(config->_Types,
                           [category](const AlertDialougeItem& item) { return item._Category == category; });
}

bool AlertDialog::ShowAlertDialouge(const std::shared_ptr<AlertDialogInfo>& info, AlertDialougeCategory category,
                                    AlertDialougeTypeID typeId) {
    auto item = GetAlertDialougeItem(category, typeId);
    if (!item) {
        LogWarning(kChannel, "Ubable to get alert diaglog for category : {} || Type : {}", ToString(category),
                   ToString(typeId));
        return false;
    }
    if (!info) return false;
    LogInfo(kChannel, "[Alert Dialouge] Created New Alert Dialouge \n AInfo : {}", Summary(info));
    auto canvas = MessagesNeighbours::Get().AlertCanvas();
    if (!canvas) {
        LogWarning(kChannel, "[Alert Dialog] unable to create reference: no alert canvas");
        return false;
    }
    auto instance = Engine::Get().GetAssets().Instantiate(item->_PrefabRef, canvas);
    auto dialog = instance->Get<AlertDialog>();
    // The dialog must sit on the template's root with its parser set. Otherwise the fresh instance
    // is destroyed, or it would stay on the canvas with nothing to fill or close it.
    if (!dialog || !dialog->_Parser) {
        LogWarning(kChannel, "[Alert Dialog] unable to create reference");
        ::hv::Destroy(instance);
        return false;
    }
    if (dialog->IsClosing()) return false; // the scene manager refused it
    // This is set before the view is filled, so an alert created during the filling finds one
    // active and queues instead of covering it.
    sInstance = dialog;
    dialog->mThisItem = item;
    dialog->mShown = info;
    // The parser gets the dialog as its target and the info as the single argument;
    // AlertDialogItem::SetAsset takes the info only when there is exactly one.
    dialog->_Parser->SetAsset(Value(dialog), Args{Value(info)});
    return true;
}

bool AlertDialog::CanShow() { return MessagesNeighbours::Get().AlertCanvas() && ZentSceneManager::PopupsAllowed(); }

void AlertDialog::RefreshQueue() {
    // One success ends the loop, because IsActive then holds; only a failure moves on to the next
    // entry. With A, B and C waiting and no template for A, A is dropped, B is shown and C stays
    // queued.
    while (!sQueue.empty() && !IsActive() && CanShow()) {
        auto next = std::move(sQueue.front());
        sQueue.pop_front();
        if (!ShowAlertDialouge(next.AInfo, next.Category, next.TypeID))
            LogWarning(kChannel, "[Alert Dialouge] dropped: {}", Summary(next.AInfo));
    }
}

void AlertDialog::ClearAllAlerts() {
    sQueue.clear();
    LogInfo(kChannel, "[Alert Dialouge] ClearAllAlerts");
}

Ref<AlertDialog> AlertDialog::Current() {
    // A dialog that is closing counts as gone although its object may still exist, so the next
    // alert need not wait for its destruction.
    if (sInstance && sInstance->IsClosing()) sInstance.Reset();
    return sInstance;
}

bool AlertDialog::IsActive() { return bool(Current()); }

bool AlertDialog::IsPending(const std::shared_ptr<AlertDialogInfo>& info) {
    if (!info) return false;
    // Alerts are compared by pointer, not by content: two with the same text are told apart.
    if (auto shown = Current(); shown && shown->mShown == info) return true;
    for (auto& waiting : sQueue)
        if (waiting.AInfo == info) return true;
    return false;
}

size_t AlertDialog::QueuedCount() { return sQueue.size(); }

void AlertDialog::ServeRestClient() {
    NetNeighbours::Get().showAlert = [](const std::shared_ptr<AlertDialogInfo>& info, int category) {
        Create(info, static_cast<AlertDialougeCategory>(category));
        // The probe shares ownership of the info, so its address cannot be reused by a later alert
        // while the client still asks about this one.
        return std::function<bool()>([info] { return IsPending(info); });
    };
}

void AlertDialog::DestroyAlert() {
    if (IsClosing()) return;
    ClosePopup();
    // The reference is emptied before RefreshQueue, which shows nothing while an alert is active.
    // The comparison keeps an older dialog from clearing a newer one's reference.
    if (sInstance.Raw() == this) sInstance.Reset();
    RefreshQueue();
}

void AlertDialog::OnDestroyed() {
    PopupManager::OnDestroyed();
    // This covers a dialog that goes without DestroyAlert, as when its scene ends. The queue is
    // left alone here, so waiting alerts stay until the next CreateAlert or RefreshQueue.
    if (sInstance.Raw() == this) sInstance.Reset();
}

} // namespace hv
