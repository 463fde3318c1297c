// Geofence crossings, as the client's location plugin reports them for a signed-in player:
//
//   POST /quillogames-auth/geofence/publish/push/notif
//        {"token", "fenceId", "fenceName", "event": "ENTER"|"EXIT", "latitude", "longitude"} -> {}
//
// A report without a session token, a fence or a known event is a 400. The crossings are only taken note of (the
// request list of /control/ shows them): no offer here depends on where the player stands.
#include "backend/Answer.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"

namespace hv {

class LocationService final : public Service {
public:
    explicit LocationService(ServiceContext&) {}

    void Register(Router& router) override {
        router.Post("/quillogames-auth/geofence/publish/push/notif", [](const Request& r) { return Crossing(r); });
    }

private:
    static Answer Crossing(const Request& request) {
        const Json& body = request.json;
        const std::string event = body["event"].Text();
        if (body["token"].Text().empty()) return Answer::Error(400, "a crossing needs the session token");
        if (body["fenceId"].Text().empty()) return Answer::Error(400, "a crossing needs its fence");
        if (event != "ENTER" && event != "EXIT") return Answer::Error(400, "a crossing is ENTER or EXIT");
        return Answer::Empty();
    }
};

static const ServiceRegistration<LocationService> kRegistration("location");

} // namespace hv
