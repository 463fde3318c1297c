#include "devtools/screens/TestMultiScrollHandler.h"
#include "app/core/GorvikUtils.h"
#include "engine/widgets/Label.h"
#include "ui/lists/ListViewManager.h"

namespace hv {

HV_COMPONENT(TestMultiScrollHandler);
HV_COMPONENT(TestHorizontalListHandler);
HV_COMPONENT(TestHorizontalListItemHandler);

std::shared_ptr<GameSampleData> GameSampleData::Parse(const Json& node) {
    if (!node.HasMembers()) return nullptr;
    auto game = std::make_shared<GameSampleData>();
    game->Title = node["title"].Text();
    return game;
}

std::shared_ptr<LobbyGameSampleData> LobbyGameSampleData::Parse(const Json& node) {
    if (!node.HasMembers()) return nullptr;
    auto group = std::make_shared<LobbyGameSampleData>();
    group->Title = node["title"].Text();
    group->lType = node["type"].Text();
    for (const Json& entry : node["games"].Elements())
        if (auto game = GameSampleData::Parse(entry)) group->Games->push_back(game);
    return group;
}

std::shared_ptr<LobbyGameGroupSamepleList> LobbyGameGroupSamepleList::Parse(const Json& node) {
    const Json file = Json::Parse(node.Text());
    if (!file.HasMembers()) return nullptr;
    auto list = std::make_shared<LobbyGameGroupSamepleList>();
    for (const Json& entry : file["groups"].Elements())
        if (auto group = LobbyGameSampleData::Parse(entry)) list->gameGroups.push_back(group);
    return list;
}

void TestMultiScrollHandler::Describe(Class<TestMultiScrollHandler>& c) {
    c.Field("listViewManager", &TestMultiScrollHandler::listViewManager);
}

void TestMultiScrollHandler::OnFirstFrame() {
    auto lobby = LobbyGameGroupSamepleList::Parse(Json::FromText(GorvikUtils::ReadFile(kDemoFile)));
    if (!lobby || !listViewManager) return;
    auto rows = std::make_shared<ListItems>(lobby->gameGroups.begin(), lobby->gameGroups.end());
    listViewManager->SetList(rows);
}

void TestHorizontalListHandler::Describe(Class<TestHorizontalListHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("listViewManager", &TestHorizontalListHandler::listViewManager);
    c.Field("rectTransform", &TestHorizontalListHandler::rectTransform);
    c.Field("title", &TestHorizontalListHandler::title);
}

void TestHorizontalListHandler::SetAsset(Value, const Args& dataList) {
    auto group = dataList.Empty() ? nullptr : dataList[0].As<LobbyGameSampleData>();
    if (!group) return;
    if (!group->Title.empty()) SetText(title, group->Title);
    if (listViewManager) listViewManager->SetList(group->Games);
}

void TestHorizontalListItemHandler::Describe(Class<TestHorizontalListItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("listViewManager", &TestHorizontalListItemHandler::listViewManager);
    c.Field("title", &TestHorizontalListItemHandler::title);
}

void TestHorizontalListItemHandler::SetAsset(Value, const Args& dataList) {
    auto game = dataList.Empty() ? nullptr : dataList[0].As<GameSampleData>();
    if (game) SetText(title, game->Title);
}

} // namespace hv
