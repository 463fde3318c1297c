// The VIP tier table: every tier of the loyalty programme and where the player stands in it.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Levels.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/VipTiers.h"

#include <string>

namespace hv {

namespace {

class VipService final : public Service {
public:
    explicit VipService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        // The handler keeps `this`, so the service has to live as long as the router can still
        // call it.
        router.Post("/auth/vip-matrix", [this](const Request& r) { return Matrix(r); });
    }

private:
    /// {"url", "vipMatrix", "userLevel": {"level", "desc"}, "curLvl", "lvlSt", "lvlEnd", "nxtLvl", "desc"}.
    Answer Matrix(const Request& request) {
        const Account* account = mContext.SessionAccount(request);
        // Everything below reads the account, so a request without a session account is answered
        // here and gets no tier table.
        if (!account) return Answer::SessionLost();
        const int level = levels::Of(*account).level;
        const viptiers::Tier& tier = viptiers::Of(level);
        // The level after this tier's last one finds the next tier: at level 12 the tier is
        // Silver, 10 to 19, and level 20 gives Gold. In Diamond, level 100 lies past every tier,
        // so the last tier comes back again.
        const viptiers::Tier& next = viptiers::Of(tier.to + 1);
        Json user = Json::MakeObject();
        user.SetText("level", std::to_string(level))
            .SetText("desc", std::string("Your ") + tier.name + " bonus: " + tier.bonus + " extra chips");
        Json body = Json::MakeObject();
        // "nxtLvl" compares addresses, which works because Of returns references into one table:
        // the same entry twice means there is no higher tier, and the text is empty. The level
        // bounds go out as text, not as numbers.
        body.SetText("url", mContext.BaseUrl() + "/lobby/art/")
            .Set("vipMatrix", viptiers::Matrix())
            .Set("userLevel", user)
            .SetText("curLvl", tier.name)
            .SetText("lvlSt", std::to_string(tier.from))
            .SetText("lvlEnd", std::to_string(tier.to))
            .SetText("nxtLvl", &next == &tier ? "" : next.name)
            .SetText("desc", "Climb the levels to reach a higher tier: each one adds chips to every purchase.");
        return Answer::Ok(body);
    }

    ServiceContext& mContext;
};

const ServiceRegistration<VipService> kRegistration("vip");

} // namespace

} // namespace hv
