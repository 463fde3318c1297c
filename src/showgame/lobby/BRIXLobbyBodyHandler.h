#pragma once
// The show lobby's body: one card for the current episode and a carousel of server pages with a dot a page.
//
// The card is idle (no episode, or one whose status is not exactly "Y"), scheduled (a countdown to its start),
// live (the play-live button; hidden again when the known time on air runs out) or ended. A games list or a pushed
// start (BRIXGameStartInfo) moves it to the state of the episode it carries. Carousel pages are added behind the
// template's first page ("00"), named by their number in two digits; a second list adds behind the first.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "net/HTTPResponse.h"
#include "showgame/records/BRIXGameList.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Button;
class CountDownTimer;

class BRIXLobbyBodyHandler final : public Component, public IBroadcastListner {
public:
    static constexpr const char* kLiveEndTask = "LiveGameEndTimeCounter";
    static void Describe(Class<BRIXLobbyBodyHandler>& c);

    void FillData(const std::shared_ptr<BRIXGameList>& list);
    void SetGame(const std::shared_ptr<BRIXGame>& game);
    void SetPlayLive(bool shown);
    void LiveGameEndListener() { SetPlayLive(false); }
    void OnClickPlayLive();
    void CountDownTimeExpiredCallback();
    void SetDots(int totPag);
    void OnCenterChild(Ref<Object> page);
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void OnCreated() override;
    void OnDestroyed() override;

    const std::shared_ptr<BRIXGame>& CurrentGame() const { return mCurrentGame; }
    int TotalPages() const { return totalPage; }

    Ref<Object> _PlayLive;
    Ref<CountDownTimer> _CountDown;
    Ref<Button> _GoLumenhall;
    std::vector<std::string> _PageTypes, _PageTemplates; // side by side: the template of each "popupType"
    Ref<Object> popupGrid, gridDot, leftArrow, rightArrow;
    std::string prefDot, _HowToPlayPref, _InactiveDot, _ActiveDot;

private:
    Task LiveGameEndTimeCounter(double seconds);
    void GamesJoinListener(const HTTPResponse& response);
    std::string TemplateFor(const std::string& popupType) const;
    Ref<Object> AddPage(const std::string& templateName, const Args& data);
    void LightDot(int index, bool active);

    std::shared_ptr<BRIXGame> mCurrentGame;
    std::shared_ptr<CarouseView> carousalView;
    int totalPage = 1;
    int preObjIndex = 0;
    int objIndex = 0;
    bool mCentring = false;
};

} // namespace hv
