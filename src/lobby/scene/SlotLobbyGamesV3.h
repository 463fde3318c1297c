#pragma once
// The lobby's list of rows: the carousel (when the carousel answer has one), the game categories in answer order,
// and the tall cards. It lays the rows out once the games answer, the carousel answer and LobbyReady true have all
// arrived, and again after every later set of the three, so that each reload is drawn. A LobbyReady that arrives
// while ready resets the three flags (the rows stay on screen) for the next update.
#include "app/core/IBroadcastListner.h"
#include "lobby/scene/AbstractLobbyManager.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

struct GetSlotLobbyResponse;
struct LobbyCategory;

class SlotLobbyGamesV3 final : public AbstractSlotLobbyGames, public IBroadcastListner {
public:
    static void Describe(Class<SlotLobbyGamesV3>& c);

    bool isLobbyReady = false;
    bool isGameDataReceived = false;
    bool isLobbyExtraDataReceived = false;
    Ref<Object> _ListViewManager;              // the vertical list's content: one row object per category
    std::string _RowTemplate = "lobby/CategoryRow";
    Ref<Object> _EmptyState;                   // shown while there is no row (a failed first request)
    std::vector<BroadcastKeys> broadcastKeys{BroadcastKeys::LobbyReady};
    std::shared_ptr<GetSlotLobbyResponse> mSlotLobbyRes;

    void Init() override {}
    void FillGames(const Args& dataList) override;
    void FillExtra(const std::optional<Args>& dataList) override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    /// How many rows are on screen.
    size_t RowCount() const;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SetData();
    void SetList(const std::vector<std::shared_ptr<LobbyCategory>>& rows);
};

} // namespace hv
