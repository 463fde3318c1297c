#pragma once
// The quest records: a quest (a target count, the count reached, a reward and a status), a group of quests valid
// until an expiry (the daily goals), a journey (an ordered series of groups drawn as a map), and the list of the
// player's quests by id and type.
//
// Every Parse returns nothing for text that is no JSON node with members. Status and type names are matched
// exactly; an unknown one is logged and read as the first member (ACTV, GROUP). A group whose "expiryDate" is not a
// whole number is unusable and parses to nothing.
#include "base/EnumNames.h"
#include "base/Json.h"
#include "ui/lists/ListItemData.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

enum class QuestType { GROUP = 0, JOURNEY = 1 };
HV_ENUM_NAMES(QuestType, GROUP, JOURNEY)
enum class QuestStatus { ACTV = 0, PROG = 1, COMP = 2 };
HV_ENUM_NAMES(QuestStatus, ACTV, PROG, COMP)

/// One quest, also a row of the goals list (its row type picks the row's template).
struct Quest : ListItemData {
    std::string id, msg, title, order;
    double originalCnt = 0; // the target
    double obtainedCnt = 0; // the count reached
    double rewardVal = 0;
    QuestStatus status = QuestStatus::ACTV;

    /// The share of the target reached, held to 0..1; 0 for a target of 0 or less.
    double Progress() const;
    static std::shared_ptr<Quest> Parse(std::string_view jsonStr);
    static std::shared_ptr<Quest> Parse(const Json& node);
};

struct GroupQuest : Record {
    /// The row type of the closing whole-group row of a group's list.
    static constexpr const char* kGroupRowType = "2";

    std::string id;
    std::vector<std::string> currentQuest; // the first is the one being worked on
    std::vector<std::shared_ptr<Quest>> quests;
    std::shared_ptr<Quest> overAllQuestInfo; // the group as a whole
    int64_t expiryDate = 0;                  // ms since 1970 (UTC); 0 when absent
    double originalCnt = 0, obtainedCnt = 0;
    /// The quests, then the whole-group row.
    ListItemsPtr QuestList = std::make_shared<ListItems>();

    static std::shared_ptr<GroupQuest> Parse(std::string_view jsonStr);
    static std::shared_ptr<GroupQuest> Parse(const Json& node);
};

struct JourneyQuest : Record {
    std::string id; // not in the answer
    std::shared_ptr<Quest> overAllJourneyQuestInfo;
    std::string avatar;                    // the player's picture on the map
    std::vector<std::string> currentGroup; // the first is the one being worked on
    std::vector<std::shared_ptr<GroupQuest>> groups;

    static std::shared_ptr<JourneyQuest> Parse(std::string_view jsonStr);
};

struct QuestCategory : Record {
    std::string id;
    QuestType type = QuestType::GROUP;
    static std::shared_ptr<QuestCategory> Parse(const Json& data);
};

struct QuestCategories : Record {
    std::vector<std::shared_ptr<QuestCategory>> qlist;
    /// Nothing unless the text is a JSON array with elements.
    static std::shared_ptr<QuestCategories> Parse(std::string_view jsonStr);
};

} // namespace hv
