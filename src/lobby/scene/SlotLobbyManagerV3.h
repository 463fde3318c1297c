#pragma once
// The manager of the slot lobby scene. On its view it shows the cached player data in the header, asks the slot
// service for the lobby's categories (and the lobby-side service for the carousel and tall cards), hands both answers
// to the games view, and tells the client on the bus when the lobby is ready for pop-ups (LobbyReady true). It
// opens today's daily bonus first when the server says one waits (the lobby is asked for after its answer). It
// re-requests the games on ReloadLobby and on FavouriteGames (so the favourites row follows the player's marks).
// The back key asks before quitting. The VIP button opens the VIP lobby.
#include "app/core/IBroadcastListner.h"
#include "lobby/scene/AbstractLobbyManager.h"
#include "net/HTTPResponse.h"
#include <string>

namespace hv {

class SlotGameHeaderHandler;
class AlertDialogInfo;
struct CarouselAndTallCardData;
struct GetSlotLobbyResponse;
struct DailyBonusInfo;

class SlotLobbyManagerV3 : public AbstractLobbyManager, public IBroadcastListner {
public:
    static constexpr const char* kBuyChipsCommand = "BUYCHIPS";
    static constexpr const char* VipLobbyName = "VIP";
    /// The daily bonus's pop-up of the other editions (see Edition): the Sorrel edition's single pop-up and the
    /// operator edition's wheel game (with the plain result).
    static constexpr const char* kSorrelTemplate = "bonus/SorrelDailyBonus";
    static constexpr const char* kOperatorWheelGameTemplate = "bonus/DailyBonusWheelGameOperator";
    static constexpr int kNameLength = 12;
    /// Where the friends button leads.
    static void OpenFriends();
    /// Whether a lobby answer that came sends its games in something other than a list, as no honest server does:
    /// such an answer is logged and the player is told it was invalid, in place of rows that silently never come.
    static bool RefusesMisshapen(const HTTPResponse& response);
    static void Describe(Class<SlotLobbyManagerV3>& c);

    Ref<AbstractSlotLobbyGames> _slotLobbyGames;
    Ref<SlotGameHeaderHandler> _headerHandler;
    bool _hide_DailyBonusPopup = false;
    bool isDailyBonusEnabled = false; // this lobby opened the daily bonus, whose pop-up says when the lobby is ready
    static inline Event<> OnLobbyFilled;
    bool isReqBuyChips = false;
    std::string lobbyType;
    int lobbyGameItemPerPage = 10;
    bool isEnableLobbyReadyBroadcast = true;
    bool mIsReloadLobbyGameDataListenerAdded = false;
    std::shared_ptr<CarouselAndTallCardData> carouselAndTallCardData; // the last good answer

    void Init() override {}
    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void TriggerBackAction() override;

    void OnClickVIPButtonRoom();
    void OnClickSocial();
    void OnClickDailyBonus();
    /// The empty state's button after a failed request: asks for the lobby again.
    void OnClickRetry();

    void OnCreated() override;
    void OnDestroyed() override;

protected:
    virtual const ViewID* OwnView() const;
    virtual std::string GamesLobbyType() const { return {}; }
    /// Whether a tall card's refresh asks for the carousel again (the VIP lobby's cards come with its own type).
    virtual bool FollowsTallCardRefresh() const { return true; }
    /// Whether a games answer (nothing after a failure) goes to the games view. The regular lobby hands every
    /// outcome over, so that its view can show the rows it has or its empty state.
    virtual bool HandsToGames(const GetSlotLobbyResponse* answer) const { return true; }
    void PopulatedCachedData();
    static void TurnLandscape();
    void ShowPendingAlert();
    /// Runs the command of the carousel answer's first VIP button; false when the answer has none.
    bool RunVipButton();
    void RequestLobby(int page, bool reload);
    void GetLobbyGamesResponseListener(const HTTPResponse& response);
    void ReloadLobbyListner(const HTTPResponse& response);
    void RequestExtra(const std::string& type);
    void RequestLobbyAndExtra();
    void RequestDailyBonus();
    void GetDailyBonusListener(const HTTPResponse& response);
    void OpenDailyBonus(const std::shared_ptr<DailyBonusInfo>& reply);
    static Ref<Object> OpenDailyBonusPopup(Ref<Object> parent);
    void RequestDailyBonusOnly();
    void DailyBonusButtonListener(const HTTPResponse& response);
    void GetLobbyExtraItemsListener(const HTTPResponse& response);

private:
};

} // namespace hv
