/*
 * Loads the global leaderboard page by page into a list and shows the player's own row apart from
 * it. The first page, from SetAsset or from a request, builds the list in SetContent; later ones
 * are appended, requested when the list reports its end. filteredGlobalDataList and
 * isFirstTimeData together decide which of the two happens. Switching the toggle on resets both,
 * removes the old children and asks for page 1 again.
 */
#include "slots/tournament/GlobalLeaderBoardHandler.h"

#include "engine/Log.h"
#include "engine/widgets/WrapContent.h"
#include "messages/ServerCall.h"
#include "slots/machine/SlotNeighbours.h"
#include "slots/records/CasinoSlotRequest.h"
#include "slots/tournament/GlobalLeaderBoardList.h"
#include "slots/tournament/GlobalLeaderboardItemHandler.h"
#include "ui/lists/ListViewManager.h"
#include <algorithm>

namespace hv {

void GlobalLeaderBoardHandler::Describe(Class<GlobalLeaderBoardHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_wrapContentControls", &GlobalLeaderBoardHandler::_wrapContentControls);
    c.Field("myPlayerItem", &GlobalLeaderBoardHandler::myPlayerItem);
    c.Field("listViewManager", &GlobalLeaderBoardHandler::listViewManager);
    c.Method("OnToggleChanged", &GlobalLeaderBoardHandler::OnToggleChanged);
    c.Method("OnClickClose", &GlobalLeaderBoardHandler::OnClickClose);
}
HV_COMPONENT(GlobalLeaderBoardHandler);

void GlobalLeaderBoardHandler::OnCreated() {
    if (listViewManager)
        listViewManager->listViewEndCallback = Callback<int>::Function([this](int page) {
            LogInfo("Slots", "End reached");
            GetGlobalLeaderBoard(page);
        });
}

void GlobalLeaderBoardHandler::SetAsset(Value, const Args& dataList) {
    if (auto page = dataList.FirstAs<GlobalLeaderBoardList>()) SetContent(page);
}

void GlobalLeaderBoardHandler::SetContent(const std::shared_ptr<GlobalLeaderBoardList>& page) {
    if (!page) return;
    nextPage = page->NextPage;
    if (!filteredGlobalDataList && isFirstTimeData) {
        // A copy, so that erasing the player's row below leaves the page's own list whole. A page
        // without rows gives an empty list.
        filteredGlobalDataList = std::make_shared<ListItems>(page->LeaderBoardList.value_or(ListItems{}));
        auto mine = std::find_if(filteredGlobalDataList->begin(), filteredGlobalDataList->end(), [](const auto& row) {
            auto data = std::dynamic_pointer_cast<GlobalLeaderboardData>(row);
            return data && data->currentUser;
        });
        // Without myPlayerItem the player's row stays in the list, so it is not lost.
        if (mine != filteredGlobalDataList->end() && myPlayerItem) {
            myPlayerItem->SetAsset({}, Args{Value(std::dynamic_pointer_cast<GlobalLeaderboardData>(*mine))});
            filteredGlobalDataList->erase(mine);
        }
        if (listViewManager) listViewManager->SetList(filteredGlobalDataList, page);
        isFirstTimeData = false;
        return;
    }
    // The player's row is not looked for here; rows of later pages go in as they come.
    if (const auto& rows = page->LeaderBoardList; listViewManager && rows && !rows->empty())
        listViewManager->AppendToList(*rows, page);
}

void GlobalLeaderBoardHandler::GetGlobalLeaderBoard(int page) {
    // The busy dialog goes with the answer even when the pop-up was closed while the page was on its way.
    CasinoSlotRequest::CreateGlobalLeaderboardRequest(
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &GlobalLeaderBoardHandler::PageAnswer)), std::to_string(page))
        ->SendReq();
}

void GlobalLeaderBoardHandler::PageAnswer(const HTTPResponse& response) {
    switch (response.responseStatus) {
    case ResponseStatus::Success:
        // A body that yields no page leaves the list as it is.
        if (auto page = GlobalLeaderBoardList::ParseGlobalData(response.responseData)) SetContent(page);
        return;
    case ResponseStatus::Fail:
    case ResponseStatus::ServerError:
        if (listViewManager) listViewManager->NextPageCallFailed();
        SlotNeighbours::Get().ShowAlert(response.alertinfo, {});
        return;
    default:
        // Answer bodies stay out of the log; their size tells enough.
        LogInfo("Slots", "default : {} bytes", response.responseData.size());
    }
}

void GlobalLeaderBoardHandler::OnToggleChanged(bool on) {
    // The first call does nothing but clear isFirstTime, whether the toggle is on or off.
    if (isFirstTime) {
        isFirstTime = false;
        return;
    }
    if (!on) return;
    if (const auto& wrap = _wrapContentControls.WrapContent()) {
        // Cleared before the children go, so that the wrap no longer calls back for rows being
        // removed.
        wrap->onInitializeItem.Clear();
        Ref<Object> container = wrap->Owner();
        for (size_t i = 0; i < container->ChildCount(); ++i)
            Destroy(container->Child(i));
    }
    // SetContent rebuilds the list only when this pointer is empty and the flag is set; with
    // either left as it was, page 1 would be appended instead.
    filteredGlobalDataList.reset();
    isFirstTimeData = true;
    GetGlobalLeaderBoard(1);
}

} // namespace hv
