// Timed events: the happy hour, started and ended through the control route, in place of an operator's schedule.
#include "backend/Answer.h"
#include "backend/HappyHour.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"

#include <string>
#include <vector>

namespace hv {

namespace {

constexpr int kBadRequest = 400;

class EventService final : public Service {
public:
    explicit EventService(ServiceContext& context) : mContext(context) { happyhour::Forget(context); }

    void Register(Router& router) override {
        router.Post("/control/happy-hour", [this](const Request& r) { return HappyHour(r); });
    }

private:
    /// {"minutes": "2", "games": ["1", "4"]} starts a happy hour; {"minutes": "0"} ends the one that runs.
    Answer HappyHour(const Request& request) {
        const int64_t minutes = request.json["minutes"].Int();
        if (minutes < 0 || minutes > 24 * 60) return Answer::Error(kBadRequest, "minutes: 0 to a day");
        if (minutes == 0) {
            happyhour::Stop(mContext);
        } else {
            std::vector<std::string> games;
            for (const Json& id : request.json["games"].Elements())
                games.push_back(id.Text());
            if (games.empty()) return Answer::Error(kBadRequest, "name the games");
            happyhour::Start(mContext, minutes, std::move(games));
        }
        Json body = Json::MakeObject();
        body.SetText("remainingSeconds", std::to_string(happyhour::SecondsLeft(mContext)));
        return Answer::Ok(body);
    }

    ServiceContext& mContext;
};

const ServiceRegistration<EventService> kRegistration("events");

} // namespace

} // namespace hv
