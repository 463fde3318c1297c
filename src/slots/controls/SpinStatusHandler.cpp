/*
 * Listens for the configured broadcast keys while the component lives, and copies the record of
 * each accepted spin-count message into three texts.
 */
#include "slots/controls/SpinStatusHandler.h"
#include "app/core/AssetParser.h"
#include "app/core/BroadcastManager.h"
#include "engine/widgets/Label.h"
#include "lobby/scene/QuestStatusData.h"

namespace hv {

void SpinStatusHandler::Describe(Class<SpinStatusHandler>& c) {
    c.Field("spinStatusGo", &SpinStatusHandler::spinStatusGo);
    c.Field("spinTotal", &SpinStatusHandler::spinTotal);
    c.Field("spinCompletedLevel", &SpinStatusHandler::spinCompletedLevel);
    c.Field("spinStatusMsg", &SpinStatusHandler::spinStatusMsg);
    c.Field("broadCastKeys", &SpinStatusHandler::broadCastKeys);
}
HV_COMPONENT(SpinStatusHandler);

void SpinStatusHandler::OnCreated() {
    // The same key list is used to add and to remove the listener, so it has to stay unchanged in
    // between.
    if (!broadCastKeys.empty()) BroadcastManager::AddListener(Ref<Component>(this), broadCastKeys);
}

void SpinStatusHandler::OnDestroyed() {
    if (!broadCastKeys.empty()) BroadcastManager::RemoveListener(broadCastKeys, Ref<Component>(this));
}

void SpinStatusHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    // The emptiness test has to come before entry 0 is read below. Other keys in the list are
    // ignored here.
    if (key != BroadcastKeys::SlotGameSpinCount || !datas || datas->Empty() || !spinStatusGo) return;
    // A payload that could not be built arrives as nothing: keep showing the last progress.
    auto status = (*datas)[0].As<QuestStatusData>();
    if (!status) return;
    spinStatusGo->SetActive(true);
    // The record is kept as well as shown, so the last accepted progress stays readable on the
    // component.
    questSpinStatusData = status;
    AssetParser::SetText(spinStatusMsg, status->Message);
    AssetParser::SetText(spinTotal, std::to_string(status->Total));
    AssetParser::SetText(spinCompletedLevel, std::to_string(status->Complete));
}

} // namespace hv
