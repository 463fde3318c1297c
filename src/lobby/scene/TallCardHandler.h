#pragma once
// The tall-card panel at the side of a lobby: a primary list of cards (the VIP club and the like) and a secondary
// list of spin-quest cards, asked for when the panel starts and again when the server's refresh command comes, and
// shown once the lobby is ready. A quest card follows the progress notifications of its quest.
//
// Cards are notification details drawn by the drawer's slot handler: a tap runs the card's command, and a card
// whose command is VIPDETAILS opens the VIP details pop-up on the picture its action names.
#include "app/core/IBroadcastListner.h"
#include "engine/Registry.h"
#include "net/HTTPResponse.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct QuestStatusData;

/// The answer of the tall-card request: two lists of notification details (each a LeftTraySlot row).
struct TallCardListDetails : Record {
    /// Unset when the answer's array is missing or empty.
    std::optional<std::vector<std::shared_ptr<ListItemData>>> primaryTallCardList;
    /// Set, maybe empty, whenever the answer has the key.
    std::optional<std::vector<std::shared_ptr<ListItemData>>> secondaryTallCardList;
    /// Nothing for empty text or text that is not an object.
    static std::shared_ptr<TallCardListDetails> Parse(std::string_view jsonData);
};

class TallCardHandler final : public Component, public IBroadcastListner {
public:
    static constexpr const char* kVipDetails = "VIPDETAILS";
    static constexpr const char* kRefresh = "REFRESHTALLCARD";
    static void Describe(Class<TallCardHandler>& c);

    bool isLobbyReady = false;
    std::vector<BroadcastKeys> _broadCastKeys{BroadcastKeys::LobbyReady, BroadcastKeys::RefreshTallcard,
                                              BroadcastKeys::TallCardGameSpinCount};
    Ref<Object> primaryTcListViewManager;   // the primary cards' parent
    Ref<Object> secondaryTcListViewManager; // the quest cards' parent
    std::string primaryCardPrefab = "lobby/PanelCard";
    std::string secondaryCardPrefab = "lobby/PanelCard";
    std::shared_ptr<TallCardListDetails> tallCardListData;
    std::shared_ptr<QuestStatusData> _questStatusData;
    std::string lobbyType;

    void InitTallCard();
    void TallCardResponseListner(const HTTPResponse& response);
    void FillContent(const std::shared_ptr<TallCardListDetails>& itemList);
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    /// Opens the VIP details pop-up on the picture at `url`; nothing when the pop-up table has none.
    static void ShowVIPDetails(const std::string& url);

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void FillList(const Ref<Object>& parent, const std::string& prefab,
                  const std::vector<std::shared_ptr<ListItemData>>& rows, bool withQuest);
    bool mListening = false;
};

} // namespace hv
