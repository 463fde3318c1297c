#pragma once
// The sports lobby: the resort's sportsbook page in the web view under a bar with the chip balance, and buttons back
// to the casino games and the landing page. Opening the view asks the back end for the page, with the view switch
// held until the answer; an answer without a page leaves the area empty. Pop-ups over it hide the page.
#include "app/nav/ZentSceneManager.h"
#include "base/JsonRecord.h"
#include "base/Value.h"
#include "net/HTTPResponse.h"

namespace hv {

class Label;
class WebViewComponent;

/// The sports lobby answer: the page and its settings text, read only with the player's level record.
struct SportsLobby : Record {
    static constexpr bool kNeedsMembers = true;
    std::string URL, Iosegqp;
    bool HasLevel = false;
    static void Describe(JsonFields<SportsLobby>& f);
};

class HVSportsWebManager final : public ZentSceneManager {
public:
    static constexpr const char* kProvider = "KAMBI";
    static void Describe(Class<HVSportsWebManager>& c);

    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void OnPopupInit() override;
    void OnAllPopupClosed() override;
    void OnCreated() override;

    void OnClickCasinoGames();
    void OnClickHome();

    Ref<WebViewComponent> _WebViewComponent;
    Ref<Label> _ChipsLabel;

private:
    void LobbyListener(const HTTPResponse& response);
};

} // namespace hv
