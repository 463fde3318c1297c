#pragma once
// The VIP lobby's manager: the slot lobby with the player's lobby type sent with its requests. Opened without a
// lobby type, it takes "VIP" so that the switch always completes. Its main-lobby button goes back. A failed or
// empty games answer leaves its rows as they are.
#include "lobby/scene/SlotLobbyManagerV3.h"

namespace hv {

class VipSlotLobbyManagerV3 final : public SlotLobbyManagerV3 {
public:
    static constexpr const char* kVipLobby = "VIP";
    /// Raised when the VIP lobby has sent its requests; the regular lobby has its own.
    static inline Event<> OnLobbyFilled;
    static void Describe(Class<VipSlotLobbyManagerV3>& c);
    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void OnClickMainLobby();

protected:
    const ViewID* OwnView() const override;
    std::string GamesLobbyType() const override { return VipLobbyType(); }
    bool FollowsTallCardRefresh() const override { return false; }
    /// Only an answer with categories reaches the view: a failed or empty one leaves the rows as they are.
    bool HandsToGames(const GetSlotLobbyResponse* answer) const override;

private:
    static std::string VipLobbyType();
};

} // namespace hv
