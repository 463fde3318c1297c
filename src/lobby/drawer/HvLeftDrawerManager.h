#pragma once
// The left drawer's content: the promotion slots of the left tray, asked for once when the lobby starts and shown
// once the lobby reports that it is ready. A slot tied to a spin quest shows the quest's progress; progress that
// arrives before the slots are shown goes with them at the next fill.
#include "app/core/IBroadcastListner.h"
#include "engine/Registry.h"
#include "net/HTTPResponse.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

struct LeftTrayOrTallCardDetails;
struct QuestStatusData;

class HvLeftDrawerManager final : public Component, public IBroadcastListner {
public:
    static void Describe(Class<HvLeftDrawerManager>& c);

    Ref<Object> listViewManager; // the slots' parent
    std::vector<BroadcastKeys> _broadCastKeys{BroadcastKeys::LobbyReady, BroadcastKeys::TallCardGameSpinCount};
    std::shared_ptr<QuestStatusData> _questStatusData;
    std::string traySlotPrefab = "lobby/TraySlot";
    bool isTallCard = false;
    bool isLobbyReady = false;
    bool isBroadCastListner = true;
    std::shared_ptr<LeftTrayOrTallCardDetails> listData;
    std::string tallCardOrLeftTrayRes;
    float ItemWidth = 200;

    int TotalItems() const { return listViewManager ? static_cast<int>(listViewManager->ChildCount()) : 0; }
    void FillContent(const std::string& jsonData);
    void LeftDrawerResponseListner(const HTTPResponse& response);
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

} // namespace hv
