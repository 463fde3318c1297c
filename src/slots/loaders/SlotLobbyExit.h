#pragma once
// The way out of a slot screen: the VIP slot lobby for players of the VIP lobby, else the app's lobby screen, opened
// with no options.
namespace hv {

class ViewID;

class SlotLobbyExit {
public:
    static const ViewID* LobbyView();
    static void Open();
};

} // namespace hv
