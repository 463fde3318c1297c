#pragma once
// A test scene for lists inside a list: the demo lobby's groups as rows of a vertical list, each row a horizontal
// list of its games. The demo file is "data/slotlobbydata1.json":
//   {"groups": [{"title": "...", "type": "...", "games": [{"title": "..."}]}]}
// A group's type picks its row template; a group without a title shows none.
#include "app/core/AssetParser.h"
#include "base/Json.h"
#include "ui/lists/ListItemData.h"
#include <string>
#include <vector>

namespace hv {

class Label;
class ListViewManager;

/// One game of a demo group.
struct GameSampleData : ListItemData {
    std::string Title;
    /// Nothing for an absent node or one without members.
    static std::shared_ptr<GameSampleData> Parse(const Json& node);
};

/// One demo group: its title and its games.
struct LobbyGameSampleData : ListItemData {
    std::string Title;
    ListItemsPtr Games = std::make_shared<ListItems>();
    static std::shared_ptr<LobbyGameSampleData> Parse(const Json& node);
};

/// The demo lobby: its groups in file order.
struct LobbyGameGroupSamepleList {
    std::vector<std::shared_ptr<LobbyGameSampleData>> gameGroups;
    /// `node` holds the file's text as a string. Nothing for text without members.
    static std::shared_ptr<LobbyGameGroupSamepleList> Parse(const Json& node);
};

class TestMultiScrollHandler final : public Component {
public:
    static constexpr const char* kDemoFile = "data/slotlobbydata1.json";
    static void Describe(Class<TestMultiScrollHandler>& c);
    Ref<ListViewManager> listViewManager;
    void OnFirstFrame() override;
};

/// A group row: its title and a horizontal list of its games.
class TestHorizontalListHandler final : public AssetParser {
public:
    static void Describe(Class<TestHorizontalListHandler>& c);
    Ref<ListViewManager> listViewManager;
    Ref<Object> rectTransform;
    Ref<Label> title;
    void SetAsset(Value target, const Args& dataList) override;
};

/// A game of a group row: its title.
class TestHorizontalListItemHandler final : public AssetParser {
public:
    static void Describe(Class<TestHorizontalListItemHandler>& c);
    Ref<ListViewManager> listViewManager;
    Ref<Label> title;
    void SetAsset(Value target, const Args& dataList) override;
};

} // namespace hv
