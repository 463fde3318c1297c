/*
 * Drives the episode card and the carousel. FillData takes a games list and BroadcastMessage a
 * pushed start, and both pass the episode to SetGame, which picks the countdown or the play-live
 * button. totalPage numbers the carousel pages, and each number is kept as the page's object name,
 * which OnCenterChild reads back to find the dot to light. mCurrentGame is shared by both ways in
 * and is the episode that a press of the button asks to join.
 */
#include "showgame/lobby/BRIXLobbyBodyHandler.h"
#include "app/core/AppNeighbours.h"
#include "app/core/AssetParser.h"
#include "app/core/BroadcastManager.h"
#include "app/core/NotYetAvailable.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListLayout.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "showgame/records/BRIXGameJoinResponse.h"
#include "showgame/records/BRIXRequest.h"
#include "ui/timers/CountDownTimer.h"
#include <charconv>
#include <fmt/format.h>

namespace hv {

HV_COMPONENT(BRIXLobbyBodyHandler);

namespace {

constexpr const char* kChannel = "ShowLobby";
constexpr const char* kShowGameFeature = "SHOW_FEATURE_GAME";

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Two is the least width, not a limit: 7 gives "07" and 100 gives "100". OnCenterChild reads the
// names as decimal, so "08" comes back as 8.
std::string TwoDigits(int n) { return fmt::format("{:02d}", n); }

/// The episode's start, epoch milliseconds; 0 (long past) for text that is not a whole number.
int64_t StartMs(const std::string& date) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(date.data(), date.data() + date.size(), value);
    // Parsing stops at the first character that is no digit, so the end must be checked too:
    // "123abc" reads 123 but stops early and gives 0. Empty text and a number too large for 64
    // bits set the error and also give 0.
    return error == std::errc() && end == date.data() + date.size() ? value : 0;
}

} // namespace

void BRIXLobbyBodyHandler::Describe(Class<BRIXLobbyBodyHandler>& c) {
    c.Field("_PlayLive", &BRIXLobbyBodyHandler::_PlayLive);
    c.Field("_CountDown", &BRIXLobbyBodyHandler::_CountDown);
    c.Field("_GoLumenhall", &BRIXLobbyBodyHandler::_GoLumenhall);
    c.Field("_PageTypes", &BRIXLobbyBodyHandler::_PageTypes);
    c.Field("_PageTemplates", &BRIXLobbyBodyHandler::_PageTemplates);
    c.Field("popupGrid", &BRIXLobbyBodyHandler::popupGrid);
    c.Field("gridDot", &BRIXLobbyBodyHandler::gridDot);
    c.Field("leftArrow", &BRIXLobbyBodyHandler::leftArrow);
    c.Field("rightArrow", &BRIXLobbyBodyHandler::rightArrow);
    c.Field("prefDot", &BRIXLobbyBodyHandler::prefDot);
    c.Field("_HowToPlayPref", &BRIXLobbyBodyHandler::_HowToPlayPref);
    c.Field("_InactiveDot", &BRIXLobbyBodyHandler::_InactiveDot);
    c.Field("_ActiveDot", &BRIXLobbyBodyHandler::_ActiveDot);
    c.Method("OnClickPlayLive", &BRIXLobbyBodyHandler::OnClickPlayLive);
}

void BRIXLobbyBodyHandler::OnCreated() {
    BroadcastManager::AddListener(BroadcastKeys::BRIXGameStartInfo, Ref<Component>(this));
}

void BRIXLobbyBodyHandler::OnDestroyed() {
    // Takes the same key and component as the AddListener in OnCreated, so the two calls must
    // change together.
    BroadcastManager::RemoveListener(BroadcastKeys::BRIXGameStartInfo, Ref<Component>(this));
}

// The card is set before the carousel is looked at, so a list without pages still updates the
// episode and the _GoLumenhall button.
void BRIXLobbyBodyHandler::FillData(const std::shared_ptr<BRIXGameList>& list) {
    if (!list) return;
    SetGame(list->CurrentGame);
    if (_GoLumenhall) _GoLumenhall->SetInteractable(list->LHEnabled);
    if (!list->CarouselViewList) return;
    carousalView = list->CarouselViewList;
    const auto& pages = carousalView->CarouselList;
    // The how-to-play page is added further down, so it too appears only when the server sent at
    // least one page.
    if (!pages || pages->empty() || _PageTypes.empty() || !popupGrid) return;
    for (const auto& page : *pages) {
        const std::string templateName = TemplateFor(page->PopupType);
        if (templateName.empty()) continue; // a page type without a template takes no number
        AddPage(templateName, Args{Value(carousalView->ImageBaseURL), Value(page)});
    }
    // This page is filled by its own template and gets no data. With three server pages that have
    // templates, those are "01" to "03", this one is "04" and totalPage ends at 5.
    if (!_HowToPlayPref.empty()) AddPage(_HowToPlayPref, Args{});
    // The layout runs once, after the last page is in place.
    if (auto layout = popupGrid->Get<ListLayout>()) layout->Reposition();
    SetDots(totalPage);
}

// Pairs the two lists by index and stops at the shorter one, so a type with no template beside it
// counts as unknown. The first match wins for a repeated type; no match gives empty text, which
// FillData skips.
std::string BRIXLobbyBodyHandler::TemplateFor(const std::string& popupType) const {
    for (size_t i = 0; i < _PageTypes.size() && i < _PageTemplates.size(); ++i)
        if (_PageTypes[i] == popupType) return _PageTemplates[i];
    return {};
}

Ref<Object> BRIXLobbyBodyHandler::AddPage(const std::string& templateName, const Args& data) {
    auto page = Engine::Get().GetAssets().Instantiate(templateName, popupGrid);
    // totalPage starts at 1 because "00" is already in the template, so the first page added here
    // is "01". The name must stay a number, since OnCenterChild finds the page's dot by it.
    page->SetName(TwoDigits(totalPage++));
    if (auto parser = page->Get<AssetParser>(); parser && data.Size() > 0)
        parser->SetAsset(Value(Ref<Component>(this)), data);
    return page;
}

// Moves the card to the state of the given episode. Without an episode it only hides the button,
// and mCurrentGame keeps its last value.
void BRIXLobbyBodyHandler::SetGame(const std::shared_ptr<BRIXGame>& game) {
    if (!game) return SetPlayLive(false);
    mCurrentGame = game;
    if (!_CountDown) return;
    // Both parts are hidden first, so an episode whose status is not "Y" can return below with
    // neither on show, and no part of the previous state is left behind.
    SetPlayLive(false);
    Show(_CountDown->Owner(), false);
    if (!game->StatusBool()) return;
    if (!game->PlayLive) {
        Show(_CountDown->Owner(), true);
        // The expiry callback swaps the countdown for the button without a new answer from the
        // server.
        _CountDown->SetTimer(
            StartMs(game->Date),
            CountDownTimer::CountDownTimeExpired::Bind(this, &BRIXLobbyBodyHandler::CountDownTimeExpiredCallback),
            true);
        return;
    }
    // A wait begun for an earlier live episode has to stop here, or its end would hide the button
    // of the new one.
    StopTasks(kLiveEndTask);
    // The remaining time is preferred, for a player who arrives midway: with 120 left of 3600 the
    // button goes after 120 seconds. A remaining time of 0 falls back to the full 3600, and if
    // both are 0 no wait starts and the button stays.
    const double seconds = game->GameRemainingDurationInSeconds > 0 ? game->GameRemainingDurationInSeconds
                                                                    : game->GameTotalDurationInSeconds;
    if (seconds > 0) Start(LiveGameEndTimeCounter(seconds), kLiveEndTask);
    SetPlayLive(true);
}

// Waits inside the task that SetGame starts under kLiveEndTask, the name by which a later episode
// stops it. At the end only the button is hidden; mCurrentGame is kept.
Task BRIXLobbyBodyHandler::LiveGameEndTimeCounter(double seconds) {
    co_await Seconds(seconds);
    LiveGameEndListener();
}

void BRIXLobbyBodyHandler::SetPlayLive(bool shown) { Show(_PlayLive, shown); }

void BRIXLobbyBodyHandler::CountDownTimeExpiredCallback() {
    SetPlayLive(true);
    if (_CountDown) Show(_CountDown->Owner(), false);
}

void BRIXLobbyBodyHandler::OnClickPlayLive() {
    if (!mCurrentGame) return;
    auto request = BRIXRequest::GameJoin(
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &BRIXLobbyBodyHandler::GamesJoinListener)),
        mCurrentGame->GameShowId, "");
    if (!request->SendReq()) request->mResponseCB = {}; // no service address: its busy dialog goes with it
}

// A successful answer that cannot be parsed falls through to the alert below, like a failed one,
// and shows it only if the response carries alert details.
void BRIXLobbyBodyHandler::GamesJoinListener(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::Success)
        if (auto join = BRIXGameJoinResponse::Parse(response.responseData)) {
            // The episode is joined; the game screen that plays it along is not part of this client yet.
            LogInfo(kChannel, "joined episode {}", join->EpisodeId);
            NotYetAvailable(kShowGameFeature);
            return;
        }
    if (response.alertinfo) AlertDialog::CreateServerAlert(response.alertinfo);
}

void BRIXLobbyBodyHandler::LightDot(int index, bool active) {
    // Dots are found by their position under gridDot, so a page number without a dot is ignored
    // instead of reading past the children.
    if (!gridDot || index < 0 || index >= static_cast<int>(gridDot->Children().size())) return;
    if (auto image = gridDot->Children()[static_cast<size_t>(index)]->Get<Image>())
        image->SetSprite(active ? _ActiveDot : _InactiveDot);
}

void BRIXLobbyBodyHandler::SetDots(int totPag) {
    if (!gridDot) return;
    auto& assets = Engine::Get().GetAssets();
    for (int i = 0; i < totPag; ++i)
        assets.Instantiate(prefDot, gridDot)->SetName(TwoDigits(i));
    if (auto layout = gridDot->Get<ListLayout>()) layout->Reposition();
    if (!_ActiveDot.empty()) LightDot(objIndex, true);
    // mCentring keeps a second games list from adding the callback again, which would run
    // OnCenterChild twice for each centred page.
    if (popupGrid && popupGrid->Parent() && !mCentring)
        if (auto centre = popupGrid->Parent()->Get<CenterOnChild>()) {
            centre->onCenter.Add(Callback<Ref<Object>>::Bind(this, &BRIXLobbyBodyHandler::OnCenterChild));
            mCentring = true;
        }
    Show(leftArrow, true);
}

// Follows the carousel to the page now in the centre. Both sprite names are needed; without them
// the dots and the arrows stay as they are.
void BRIXLobbyBodyHandler::OnCenterChild(Ref<Object> page) {
    if (!page || _InactiveDot.empty() || _ActiveDot.empty()) return;
    int index = 0;
    const std::string& name = page->Name();
    // A name that does not start with a number belongs to no counted page and leaves objIndex
    // alone.
    if (std::from_chars(name.data(), name.data() + name.size(), index).ec != std::errc()) return;
    objIndex = index;
    // Centring the same page again changes nothing. This check also protects the two calls below,
    // which would otherwise light a dot and put the same one out.
    if (objIndex == preObjIndex) return;
    LightDot(objIndex, true);
    LightDot(preObjIndex, false);
    // Updated only after the old dot is out, because LightDot above still needs the previous
    // index.
    preObjIndex = objIndex;
    Show(leftArrow, objIndex == 0);
    Show(rightArrow, objIndex == totalPage - 1);
}

void BRIXLobbyBodyHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (!datas || datas->Size() == 0) {
        LogInfo(kChannel, "Empty broad cast data received");
        return;
    }
    if (key != BroadcastKeys::BRIXGameStartInfo) return;
    const Json* node = (*datas)[0].Get<Json>();
    // A first datum that is not JSON, or a node without members, gives no episode. SetGame then
    // hides the button, while mCurrentGame stays as it was.
    auto game = node ? BRIXGame::Parse(*node) : nullptr;
    if (game) mCurrentGame = game;
    SetGame(game);
}

} // namespace hv
