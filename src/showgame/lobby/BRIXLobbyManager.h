#pragma once
// The show lobby's scene manager: it asks for the show's games on every arrival, fills the header and the body
// from the answer, and completes the switch whatever the answer was, also when the request could not go at all.
#include "lobby/scene/AbstractLobbyManager.h"
#include "net/HTTPResponse.h"

namespace hv {

class BRIXGameHeaderHandler;
class BRIXLobbyBodyHandler;

class BRIXLobbyManager final : public AbstractLobbyManager {
public:
    static void Describe(Class<BRIXLobbyManager>& c);

    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void OnClickBackListener() override;
    void Init() override {}
    void FillLobby() {}
    void OnClickLumenhall();

    Ref<BRIXLobbyBodyHandler> _bodyHandler;
    Ref<BRIXGameHeaderHandler> _headerHandler;

private:
    void GetGamesListListener(const HTTPResponse& response);
};

} // namespace hv
