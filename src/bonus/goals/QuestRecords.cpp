/*
 * Builds the quest records from JSON. The text overloads parse the text and pass the node on; a
 * journey is built from groups and a group from quests, and both also read their own node as a
 * Quest for the overall record. A child that cannot be parsed is dropped while its parent is kept,
 * so the lists can be shorter than their arrays.
 */
#include "bonus/goals/QuestRecords.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>

namespace hv {

namespace {

constexpr const char* kChannel = "Quest";

bool HasMembers(const Json& node) { return (node.IsObject() || node.IsArray()) && node.HasMembers(); }

/// By exact member name; otherwise logged and the first member.
template <class E> E ByName(const Json& node) {
    const std::string text = node.Text();
    for (const auto& [value, name] : EnumEntries<E>())
        if (name == text) return value;
    LogError(kChannel, "{} is not a member of the QuestType enumeration.", text);
    // The value 0, which is the first member in both enumerations read here.
    return E{};
}

std::vector<std::string> Texts(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& element : array.Elements())
        texts.push_back(element.Text());
    return texts;
}

// Accepts digits after an optional minus sign; an empty text and a lone "-" fail. It does not
// check the range. The characters are taken as unsigned char because isdigit is undefined for
// negative values.
bool IsWholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

double Quest::Progress() const {
    // Keeps the division below from a zero target, and also turns away one that is not a number.
    if (!(originalCnt > 0)) return 0;
    // 3 of 4 gives 0.75, and 7 of 5 is held to 1.
    return std::clamp(obtainedCnt / originalCnt, 0.0, 1.0);
}

std::shared_ptr<Quest> Quest::Parse(std::string_view jsonStr) { return Parse(Json::Parse(jsonStr)); }

std::shared_ptr<Quest> Quest::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto quest = std::make_shared<Quest>();
    quest->id = node["id"].Text();
    quest->title = node["title"].Text();
    quest->msg = node["msg"].Text();
    quest->order = node["order"].Text();
    quest->originalCnt = node["originalCnt"].Number();
    quest->obtainedCnt = node["obtainedCnt"].Number();
    quest->rewardVal = node["rewardVal"].Number();
    quest->status = ByName<QuestStatus>(node["status"]);
    return quest;
}

std::shared_ptr<GroupQuest> GroupQuest::Parse(std::string_view jsonStr) { return Parse(Json::Parse(jsonStr)); }

std::shared_ptr<GroupQuest> GroupQuest::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto group = std::make_shared<GroupQuest>();
    group->currentQuest = Texts(node["currentQuest"]);
    // Cannot be null here, since Quest::Parse makes the same test this node has just passed; the
    // lType assignment below relies on that.
    group->overAllQuestInfo = Quest::Parse(node);
    for (const Json& element : node["quests"].Elements()) {
        auto quest = Quest::Parse(element);
        if (!quest) continue;
        // Both lists share the same Quest object, so a change made through one is seen through the
        // other.
        group->quests.push_back(quest);
        group->QuestList->push_back(quest);
    }
    group->obtainedCnt = node["obtainedCnt"].Number();
    group->originalCnt = node["originalCnt"].Number();
    group->overAllQuestInfo->lType = kGroupRowType;
    // Added after the loop so that it comes last. Three usable quests give 3 entries in quests and
    // 4 in QuestList; a group without quests still has this one row.
    group->QuestList->push_back(group->overAllQuestInfo);
    group->id = node["id"].Text();
    if (node.Has("expiryDate")) {
        const std::string expiry = node["expiryDate"].Text();
        // Checked before the conversion: a text such as "12.5" discards the whole group, while an
        // absent member merely leaves the expiry at 0.
        if (!IsWholeNumber(expiry)) {
            LogError(kChannel, "the quest group {} has an expiry that is no whole number: {}", group->id, expiry);
            return nullptr;
        }
        group->expiryDate = node["expiryDate"].Int();
    }
    return group;
}

std::shared_ptr<JourneyQuest> JourneyQuest::Parse(std::string_view jsonStr) {
    const Json node = Json::Parse(jsonStr);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto journey = std::make_shared<JourneyQuest>();
    journey->avatar = node["avatar"].Text();
    journey->currentGroup = Texts(node["currentGroup"]);
    // A group discarded for its expiry is missing from the journey, so an index into groups need
    // not match the one in the JSON array.
    for (const Json& element : node["group"].Elements())
        if (auto group = GroupQuest::Parse(element)) journey->groups.push_back(group);
    journey->overAllJourneyQuestInfo = Quest::Parse(node);
    return journey;
}

std::shared_ptr<QuestCategory> QuestCategory::Parse(const Json& data) {
    if (!data.IsObject() || !data.HasMembers()) return nullptr;
    auto category = std::make_shared<QuestCategory>();
    category->id = data["id"].Text();
    category->type = ByName<QuestType>(data["type"]);
    return category;
}

std::shared_ptr<QuestCategories> QuestCategories::Parse(std::string_view jsonStr) {
    const Json node = Json::Parse(jsonStr);
    if (!node.IsArray() || !HasMembers(node)) return nullptr;
    auto categories = std::make_shared<QuestCategories>();
    // An array whose elements are all unusable gives an empty list, not null, so callers have to
    // handle both.
    for (const Json& element : node.Elements())
        if (auto category = QuestCategory::Parse(element)) categories->qlist.push_back(category);
    return categories;
}

} // namespace hv
