#pragma once
// The menu request: which kind of menu ("FOOTER" or "QUICKMENU") for which page ("SLOTSMAIN" ...), and whether the
// line-booking entry may be offered ("priorityPass": "True", only when it may).
#include "lobby/menus/MenuItem.h"
#include "net/AuthRequest.h"

namespace hv {

class MenuRequest final : public HttpRefactoring::AuthRequest {
public:
    int RetryAttemptsCount() const override { return 1; }
    static std::shared_ptr<MenuRequest> GetMenuList(HTTPResponseDelegate responseCB, MenuType menuType,
                                                    const std::string& currentPage, bool isTrellisPriorityPassEnabled);
};

} // namespace hv
