#include "account/settings/MenuResponse.h"
#include "base/Text.h"

namespace hv {

namespace {
std::optional<std::string> OptText(const Json& node, const char* key) {
    if (!node.Has(key)) return std::nullopt;
    return node[key].Text();
}
} // namespace

std::shared_ptr<MenuItemResponse> MenuItemResponse::Parse(const Json& node) {
    if (!node.IsObject()) return nullptr;
    auto item = std::make_shared<MenuItemResponse>();
    item->ID = OptText(node, "id");
    item->DisplayName = OptText(node, "name");
    item->CsEmail = OptText(node, "email");
    item->Status = OptText(node, "sts");
    item->Icon = OptText(node, "icon");
    item->Value = node["value"].Text();
    return item;
}

std::shared_ptr<MenuItemResponse> MenuItemResponse::Parse(const std::string& text) {
    return text.empty() ? nullptr : Parse(Json::Parse(text));
}

bool MenuItemResponse::Switch() const { return Json::FromText(Value).StrictBool(); }

std::shared_ptr<MenuItemParentResponse> MenuItemParentResponse::Parse(const Json& node) {
    if (!node.IsObject()) return nullptr;
    auto group = std::make_shared<MenuItemParentResponse>();
    group->ID = OptText(node, "id");
    group->DisplayName = OptText(node, "name");
    group->Status = OptText(node, "sts");
    group->Value = node["value"].Bool();
    std::vector<std::shared_ptr<MenuItemResponse>> items;
    for (const Json& element : node["items"].Elements())
        if (auto item = MenuItemResponse::Parse(element)) items.push_back(item);
    if (!items.empty()) group->Items = std::move(items);
    return group;
}

std::shared_ptr<MenuUserInfoResponse> MenuUserInfoResponse::Parse(const Json& node) {
    if (node.IsPresent() && !node.IsObject()) return nullptr;
    auto user = std::make_shared<MenuUserInfoResponse>();
    user->Desc = OptText(node, "desc");
    user->ID = OptText(node, "id");
    user->Skin = OptText(node, "skin");
    return user;
}

std::shared_ptr<MenuResponse> MenuResponse::Parse(const std::string& text) {
    if (text.empty()) return nullptr;
    Json root = Json::ParseOrThrow(text);
    if (!root.Has("menu")) return nullptr;
    Json menu = root["menu"];
    if (!menu.IsArray()) throw JsonError("\"menu\" is not an array");
    auto response = std::make_shared<MenuResponse>();
    response->TosUrl = root["tos"].Text();
    response->PrivacyUrl = root["prp"].Text();
    response->FaqUrl = root["faq"].Text();
    std::vector<std::shared_ptr<MenuItemParentResponse>> groups;
    for (const Json& element : menu.Elements())
        if (auto group = MenuItemParentResponse::Parse(element)) groups.push_back(group);
    response->GuestUserInfo = GuestUserContent::Parse(root["gucContent"]);
    response->UserInfo = MenuUserInfoResponse::Parse(root["userInfo"]);
    if (!groups.empty()) response->Menu = std::move(groups);
    return response;
}

} // namespace hv
