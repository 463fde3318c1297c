// Log uploads from the client (device information, client logs). They are accepted and dropped: the journal of
// the control routes shows them to tests.
#include "backend/Answer.h"
#include "backend/Router.h"
#include "backend/Service.h"

namespace hv {

class LogService final : public Service {
public:
    explicit LogService(ServiceContext&) {}

    void Register(Router& router) override {
        router.Post("/logs/*", [](const Request&) { return Answer::Empty(); });
    }
};

static const ServiceRegistration<LogService> kRegistration("logs");

} // namespace hv
