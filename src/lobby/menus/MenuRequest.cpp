#include "lobby/menus/MenuRequest.h"

namespace hv {

std::shared_ptr<MenuRequest> MenuRequest::GetMenuList(HTTPResponseDelegate responseCB, MenuType menuType,
                                                      const std::string& currentPage,
                                                      bool isTrellisPriorityPassEnabled) {
    auto request = std::make_shared<MenuRequest>();
    request->mRequestMethodKey = URIList::QUICK_MENU;
    request->Initialize(RequestType::POST, std::move(responseCB), {}, HttpRequestPriority::DEFAULT);
    Json body = Json::MakeObject();
    body.SetText("menuType", NameOf(menuType)).SetText("page", currentPage);
    if (isTrellisPriorityPassEnabled) body.SetText("priorityPass", "True");
    request->AddData(body);
    return request;
}

} // namespace hv
