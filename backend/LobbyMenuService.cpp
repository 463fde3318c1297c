// The lobby's server-driven extras: the footer and quick menus of each page, the how-to pages, and the left tray's
// promotion slots. None of them needs a session: the landing page shows its footer before any sign-in.
#include "backend/Answer.h"
#include "backend/PayTablePicture.h"
#include "backend/ReelMachines.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"

#include <string>
#include <vector>

namespace hv {

namespace {

struct Entry {
    const char* id;
    const char* name;
};

/// The footer of each page: the casino first, then the rest; the page the menu sits on is marked.
std::vector<Entry> FooterOf(const std::string& page) {
    if (page == "LANDINGPAGE") return {{"home", "Home"}, {"casino", "Casino"}, {"howto", "How to play"}};
    return {{"casino", "Casino"}, {"howto", "How to play"}, {"inbox", "Inbox"}, {"social", "Friends"},
            {"store", "Store"},   {"gift", "Gifts"},        {"home", "Home"},   {"logout", "Sign out"}};
}

std::vector<Entry> QuickMenuOf(const std::string&) {
    return {{"howto", "How to play"}, {"goals", "Daily goals"}, {"inbox", "Inbox"},     {"leaderboard", "Leaderboard"},
            {"settings", "Settings"}, {"home", "Home"},         {"logout", "Sign out"}, {"tvshow", "Live show"}};
}

bool IsActivePage(const std::string& id, const std::string& page) {
    if (id == "home") return page == "LANDINGPAGE";
    if (id == "casino") return page == "SLOTSMAIN" || page == "SLOTSVIP";
    return false;
}

/// The steps of the road ("howto_wide_1.svg" ...), then each reel machine's pay table.
Json PageNames(const std::string& prefix, int count) {
    Json names = Json::MakeArray();
    for (int i = 1; i <= count; ++i)
        names.PushText(prefix + std::to_string(i) + ".svg");
    for (const reels::Machine& machine : reels::Machines())
        names.PushText(reels::PayTablePageName(machine));
    return names;
}

Json Slot(const char* picture, const char* vid, const char* lobbyType) {
    Json action = Json::MakeObject();
    action.SetText("vid", vid);
    if (*lobbyType) action.SetText("lobbyType", lobbyType);
    Json image = Json::MakeObject();
    image.SetText("name", picture).SetText("cmd", "LOAD_VIEW").Set("acont", action);
    Json images = Json::MakeArray();
    images.Push(image);
    Json block = Json::MakeObject();
    block.Set("img", images);
    Json blocks = Json::MakeArray();
    blocks.Push(block);
    Json slot = Json::MakeObject();
    slot.SetText("url", "lobby/").Set("animatedType", Json::FromBool(true)).Set("cont", blocks);
    return slot;
}

} // namespace

class LobbyMenuService final : public Service {
public:
    explicit LobbyMenuService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/lobby/quick-menu", [](const Request& r) { return Menu(r); });
        router.Post("/lobby/tutorials", [this](const Request& r) { return Tutorials(r); });
        router.Get("/lobby/left-tray", [](const Request&) { return LeftTray(); });
    }

private:
    /// {"menuType": "FOOTER" | "QUICKMENU", "page": "SLOTSMAIN" ...} gives {"items": [{id, name, icon, ap}]}.
    static Answer Menu(const Request& request) {
        const std::string type = request.json["menuType"].Text();
        const std::string page = request.json["page"].Text();
        if (type != "FOOTER" && type != "QUICKMENU") return Answer::Error(400, "unknown menu type");
        Json items = Json::MakeArray();
        for (const Entry& entry : type == "FOOTER" ? FooterOf(page) : QuickMenuOf(page)) {
            Json item = Json::MakeObject();
            item.SetText("id", entry.id).SetText("name", entry.name).SetText("icon", entry.id);
            item.SetText("ap", IsActivePage(entry.id, page) ? "true" : "false");
            items.Push(item);
        }
        Json body = Json::MakeObject();
        body.Set("items", items);
        return Answer::Ok(body);
    }

    /// The how-to pages of a page key, one set of pictures per screen shape, all served from the lobby's art.
    Answer Tutorials(const Request& request) const {
        if (request.json["type"].Text().empty()) return Answer::Error(400, "give the page key as type");
        Json items = Json::MakeObject();
        items.Set("4:3", PageNames("howto_wide_", 3));
        items.Set("16:9", PageNames("howto_wide_", 3));
        items.Set("19.5:9", PageNames("howto_tall_", 3));
        Json body = Json::MakeObject();
        body.SetText("uri", mContext.BaseUrl() + "/lobby/art/").Set("items", items);
        return Answer::Ok(body);
    }

    /// The left tray: a top-level array of promotion slots, each running one router command.
    static Answer LeftTray() {
        Json slots = Json::MakeArray();
        slots.Push(Slot("tray_vip", "VIPLOBBY", "VIP"));
        slots.Push(Slot("tray_store", "BUYCHIPS", ""));
        slots.Push(Slot("tray_friends", "SOC", ""));
        return Answer::Ok(slots);
    }

    ServiceContext& mContext;
};

static const ServiceRegistration<LobbyMenuService> kRegistration("lobby-menus");

} // namespace hv
