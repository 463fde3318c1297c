#pragma once
// The show-game edition's manager of the mode-switch scene. It finishes every switch itself (UpdateView answers
// InComplete): Brix waits 3 s and opens the show lobby; Slot plays the switch video when the show lobby is on, else
// shows its background and opens the slot lobby after 3 s; BrixGame joins the named show, or opens the show lobby
// when none is named. This edition has no show-game service, so a named show also ends in the lobby.
#include "app/startup/AbstractSwitchGame.h"

namespace hv {

class SwitchGame final : public ZentSceneManager {
public:
    static constexpr double kModeWait = 3.0;
    static constexpr double kGameWait = 1.0;
    static void Describe(Class<SwitchGame>& c);

    Ref<AbstractSwitchAppHandler> appInfoHandler;
    Ref<Object> BRIXBg, GrBg, skipBRIXBg, videoPlayer;
    Value mData;

    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void OnClickToLumenhall() { OpenLobby(); }

    void OnCreated() override;
    void OnFirstFrame() override {}

private:
    void OpenLobby();
    Task Brix();
    Task SkipToSlots();
    Task WatchVideo();
    Task JoinShow(std::string showId);
};

} // namespace hv
