#pragma once
// The lobby's list of rows: the carousel (when the carousel answer has one), the game categories in answer order,
// and the tall cards (a copy of the carousel's row goes above the categories, so the stored answer stays as sent). It
// lays the rows out once the games answer, the carousel answer and LobbyReady true have all arrived, and again after
// every later set of the three, so that each reload is drawn. A LobbyReady that arrives while ready resets the three
// flags (the rows stay on screen) for the next update. The rows are all made at once; their tiles are made and
// filled a few a frame (kTilesPerFrame), row after row, the first ones at once.
#include "app/core/IBroadcastListner.h"
#include "lobby/scene/AbstractLobbyManager.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hv {

struct GetSlotLobbyResponse;
struct CarouselAndTallCardData;
struct LobbyCategory;

class SlotLobbyGamesV3 final : public AbstractSlotLobbyGames, public IBroadcastListner {
public:
    static void Describe(Class<SlotLobbyGamesV3>& c);

    bool isLobbyReady = false;
    bool isGameDataReceived = false;
    bool isLobbyExtraDataReceived = false;
    Ref<Object> _ListViewManager; // the vertical list's content: one row object per category
    std::string _RowTemplate = "lobby/CategoryRow";
    Ref<Object> _EmptyState; // shown while there is no row (a failed first request)
    std::vector<BroadcastKeys> broadcastKeys{BroadcastKeys::LobbyReady, BroadcastKeys::TallCardGameSpinCount};
    std::string _CarouselTemplate = "lobby/CarouselRow";
    std::string _TallCardTemplate = "lobby/TallCardRow";
    std::shared_ptr<GetSlotLobbyResponse> mSlotLobbyRes;
    std::shared_ptr<CarouselAndTallCardData> carouselAndTallCardData;

    void Init() override {}
    void FillGames(const Args& dataList) override;
    void FillExtra(const std::optional<Args>& dataList) override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    /// The tiles made a frame while the rows fill: about a millisecond each (the tile, its texts, its picture).
    static constexpr size_t kTilesPerFrame = 3;
    /// How many rows are on screen.
    size_t RowCount() const;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SetData();
    void KeepQuestStatus(const std::optional<Args>& datas);
    void SetList(const std::vector<std::shared_ptr<LobbyCategory>>& rows);
    /// Binds the rows in order and makes their tiles kTilesPerFrame a frame, the first at once: a new tile costs
    /// its building, its texts and its picture, and a lobby of many rows then holds no single frame for them all.
    Task FillRows(std::vector<std::pair<Ref<Object>, std::shared_ptr<LobbyCategory>>> rows);
    /// Once the rows are filled: back to where the list stood when it was last left (or refilled).
    Task ReturnToKeptPosition();
    void KeepPosition(Vec2 position);
    bool mSettled = false; // every row is filled: the list's position is the player's
    void FillRow(const Ref<Object>& object, const std::shared_ptr<LobbyCategory>& row);
    static constexpr const char* kFillRowsTask = "FillRows";
};

} // namespace hv
