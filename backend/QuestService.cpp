// The quest service: the list of the player's quests, and each quest as a whole, today's daily goals or the
// journey. The goals and the journey move on with the spins (backend/Quests.h).
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Quests.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"

#include <string>

namespace hv {

namespace {

class QuestService final : public Service {
public:
    explicit QuestService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/user/get/quest/ids", [this](const Request& r) { return List(r); });
        router.Post("/quests/daily-quest", [this](const Request& r) { return Quest(r); });
    }

private:
    /// [{"id", "type"}]: the daily goals and the journey.
    Answer List(const Request& request) {
        if (!mContext.SessionAccount(request)) return Answer::SessionLost();
        Json list = Json::MakeArray();
        for (auto [id, type] : {std::pair{quests::kGroupId, "GROUP"}, std::pair{quests::kJourneyId, "JOURNEY"}}) {
            Json entry = Json::MakeObject();
            entry.SetText("id", id).SetText("type", type);
            list.Push(entry);
        }
        return Answer::Ok(list);
    }

    /// {"type": "GROUP" | "JOURNEY", "id"?}: the quest group of today's goals, or the journey. An id that names
    /// neither is refused.
    Answer Quest(const Request& request) {
        const Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const std::string type = request.json["type"].Text();
        const std::string id = request.json["id"].Text();
        if (type == "JOURNEY" && (id.empty() || id == quests::kJourneyId))
            return Answer::Ok(quests::Journey(mContext, *account));
        if (type == "GROUP" && (id.empty() || id == quests::kGroupId))
            return Answer::Ok(quests::DailyGoals(mContext, *account));
        return Answer::Alert(alertcode::kSystemFail, "This quest is not available.");
    }

    ServiceContext& mContext;
};

const ServiceRegistration<QuestService> kRegistration("quests");

} // namespace

} // namespace hv
