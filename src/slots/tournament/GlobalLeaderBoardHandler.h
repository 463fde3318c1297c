#pragma once
// The global leaderboard pop-up: a paged list of players by chips, with the signed-in player's own row taken out
// of the first page and shown fixed below the list. Further pages are asked for as the list nears its end.
#include "app/core/AssetParser.h"
#include "net/HTTPResponse.h"
#include "ui/controls/UIWrapContentInputControls.h"
#include "ui/lists/ListItemData.h"
#include <memory>

namespace hv {

class GlobalLeaderboardItemHandler;
class ListViewManager;
class Toggle;
struct GlobalLeaderBoardList;

class GlobalLeaderBoardHandler final : public AssetParser {
public:
    static void Describe(Class<GlobalLeaderBoardHandler>& c);

    UIWrapContentInputControls _wrapContentControls; // only its container is used: emptied when the list restarts
    Ref<GlobalLeaderboardItemHandler> myPlayerItem;
    Ref<ListViewManager> listViewManager;
    ListItemsPtr filteredGlobalDataList;
    int nextPage = 0;

    /// Data: [GlobalLeaderBoardList].
    void SetAsset(Value target, const Args& dataList) override;
    void SetContent(const std::shared_ptr<GlobalLeaderBoardList>& page);
    void GetGlobalLeaderBoard(int page);
    void OnToggleChanged(bool on);
    void OnClickClose() { DeInit(); }
    void PopupTurnedOff() override { DeInit(); }
    void OnCreated() override;

private:
    void PageAnswer(const HTTPResponse& response);

    bool isFirstTime = true;
    bool isFirstTimeData = true;
};

} // namespace hv
