/*
 * Parses a notification's JSON detail into content blocks, each with its titles, messages,
 * pictures, buttons and package data. NotificationDetail::Parse drives Container::Parse for each
 * block, which in turn uses the list helpers and the other parsers. Nodes of the wrong shape give
 * null or an unset optional, and the lists leave such entries out.
 */
#include "messages/notifications/NotificationContent.h"

namespace hv {
namespace {

/// The elements' texts of a non-empty array; nothing otherwise.
std::optional<std::vector<std::string>> TextList(const Json& node) {
    if (!node.IsArray() || node.Count() == 0) return std::nullopt;
    std::vector<std::string> texts;
    for (const Json& element : node.Elements())
        texts.push_back(element.Text());
    return texts;
}

// Elements that are not objects are dropped and later ones move up: from [{a}, 5, {b}], b lands at
// index 1. A list that is returned holds at least one action.
std::optional<std::vector<std::shared_ptr<Action>>> Actions(const Json& node) {
    if (!node.IsArray()) return std::nullopt;
    std::vector<std::shared_ptr<Action>> actions;
    for (const Json& element : node.Elements())
        if (auto action = Action::ParseAction(element)) actions.push_back(std::move(action));
    if (actions.empty()) return std::nullopt;
    return actions;
}

} // namespace

std::shared_ptr<Action> Action::ParseAction(const Json& node) {
    if (!node.IsObject()) return nullptr;
    auto action = std::make_shared<Action>();
    action->name = node["name"].Text();
    action->PortraitImageName = node["portraitImg"].Text();
    action->ButtonImage = node["img"].Text();
    action->text = node["txt"].Text();
    action->type = node["typ"].Text();
    action->cmd = node["cmd"].Text();
    action->content = node["acont"];
    return action;
}

std::shared_ptr<ProductPackagesData> ProductPackagesData::Parse(const Json& node) {
    if (!node.IsObject()) return nullptr;
    auto data = std::make_shared<ProductPackagesData>();
    data->promoCode = node["promoCode"].Text();
    data->timerLabel = node["timerLabel"].Text();
    const Json packages = node["promoDetails"];
    // An absent or empty array leaves packageInfo at its default.
    if (packages.IsArray() && packages.Count() > 0) data->packageInfo = packages.Elements();
    return data;
}

std::shared_ptr<Container> Container::Parse(const Json& node) {
    if (!node.IsObject()) return nullptr;
    auto block = std::make_shared<Container>();
    const Json title = node["title"];
    // Examples: ["A","B"] gives two titles, "Hi" gives one, an empty array gives a single empty
    // title, and an absent node leaves the title unset.
    if (auto titles = TextList(title))
        block->title = std::move(titles);
    else if (title.IsPresent())
        block->title = std::vector<std::string>{title.IsArray() ? "" : title.Text()};
    block->msgArr = TextList(node["msg"]);
    block->dur = node["dur"].Float();
    block->imgList = Actions(node["img"]);
    block->btnList = Actions(node["btn"]);
    block->pdata = ProductPackagesData::Parse(node["data"]);
    return block;
}

std::shared_ptr<NotificationDetail> NotificationDetail::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto detail = std::make_shared<NotificationDetail>();
    detail->titleList = TextList(node["title"]);
    // The type is checked first, so a value that is not a boolean, such as the string "true",
    // counts as false.
    detail->AnimateContent = node["animatedType"].IsBool() && node["animatedType"].Bool();
    detail->url = node["url"].Text();
    detail->MediaURLV2 = node["urlV2"].Text();
    const Json blocks = node["cont"];
    if (blocks.IsArray())
        for (const Json& element : blocks.Elements())
            detail->AddContainer(Container::Parse(element));
    return detail;
}

// Creates the list with the first real block, so a detail without usable blocks keeps conts unset
// rather than empty. Null blocks are refused and take up no position.
bool NotificationDetail::AddContainer(std::shared_ptr<Container> container) {
    if (!container) return false;
    if (!conts) conts.emplace();
    conts->push_back(std::move(container));
    return true;
}

} // namespace hv
