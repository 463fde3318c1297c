/*
 * Builds the POST for a menu: the kind goes out by its name, the page as the caller's text, and
 * "priorityPass" is left out altogether, not sent as "False", when disabled.
 */
#include "lobby/menus/MenuRequest.h"

namespace hv {

std::shared_ptr<MenuRequest> MenuRequest::GetMenuList(HTTPResponseDelegate responseCB, MenuType menuType,
                                                      const std::string& currentPage,
                                                      bool isTrellisPriorityPassEnabled) {
    Json body = Json::MakeObject();
    body.SetText("menuType", NameOf(menuType)).SetText("page", currentPage);
    if (isTrellisPriorityPassEnabled) body.SetText("priorityPass", "True");
    return Make<MenuRequest>(RequestType::POST, URIList::QUICK_MENU, std::move(responseCB), body);
}

} // namespace hv
