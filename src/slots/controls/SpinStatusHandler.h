#pragma once
// The player's spin-quest progress on a reel machine: the quest's text and how many of its spins are done, from the
// server's quest notifications (SlotGameSpinCount, whose payload is a QuestStatusData). Hidden until the first one.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <memory>
#include <vector>

namespace hv {

class Label;
struct QuestStatusData;

class SpinStatusHandler final : public Component, public IBroadcastListner {
public:
    static void Describe(Class<SpinStatusHandler>& c);

    Ref<Object> spinStatusGo;
    Ref<Label> spinTotal, spinCompletedLevel, spinStatusMsg;
    std::vector<BroadcastKeys> broadCastKeys;
    std::shared_ptr<QuestStatusData> questSpinStatusData;

    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace hv
