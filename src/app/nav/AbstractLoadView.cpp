/*
 * Keeps a table of loader makers by name: registering a name again replaces its maker, and an
 * unknown name gives a null loader.
 */
#include "app/nav/AbstractLoadView.h"
#include "app/core/AppNeighbours.h"
#include <map>

namespace hv {

namespace {
std::map<std::string, AbstractLoadView::Maker, std::less<>>& Makers() {
    // Built on first use, so a registration made during static initialisation finds it ready.
    static std::map<std::string, AbstractLoadView::Maker, std::less<>> makers;
    return makers;
}
} // namespace

void AbstractLoadView::ShowStatusDialog() {
    AppNeighbours::Call(AppNeighbours::Get().showStatusDialog);
    mShowedStatusDialog = true;
}

void AbstractLoadView::RegisterLoader(std::string name, Maker maker) { Makers()[std::move(name)] = std::move(maker); }

std::shared_ptr<AbstractLoadView> AbstractLoadView::MakeLoader(std::string_view name) {
    auto it = Makers().find(name);
    return it == Makers().end() ? nullptr : it->second();
}

} // namespace hv
