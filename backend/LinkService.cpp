// Short addresses for pushes and deep links: a test (or an operator) stores a notification message under a short
// address; a client that follows the address gets the message back as it was stored.
//
//   POST /control/links {"notif": {...}, "uuid": "..."}  ->  {"id": "k3", "url": "http://127.0.0.1:PORT/l/k3"}
//   GET  /l/ID                                             ->  {"notif": {...}, "uuid": "..."}, or 404
#include "backend/Answer.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"

#include <map>
#include <string>

namespace hv {

namespace {
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr const char* kLinkPrefix = "/l/";
} // namespace

class LinkService final : public Service {
public:
    explicit LinkService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/control/links", [this](const Request& r) { return Store(r); });
        router.Get("/l/*", [this](const Request& r) { return Follow(r); });
    }

private:
    Answer Store(const Request& request) {
        const Json& body = request.json;
        if (!body["notif"].IsObject()) return Answer::Error(kBadRequest, "a link needs a \"notif\" object");
        const std::string id = "k" + std::to_string(++mLastId);
        Json message = Json::MakeObject();
        message.Set("notif", body["notif"].Clone());
        if (body["uuid"].IsPresent()) message.SetText("uuid", body["uuid"].Text());
        mLinks[id] = message.Dump();
        return Answer::Ok(Json::MakeObject().SetText("id", id).SetText("url", mContext.BaseUrl() + kLinkPrefix + id));
    }

    Answer Follow(const Request& request) {
        auto found = mLinks.find(request.tail);
        if (found == mLinks.end()) return Answer::Error(kNotFound, "no such link");
        return Answer::Ok(Json::Parse(found->second));
    }

    ServiceContext& mContext;
    std::map<std::string, std::string> mLinks; // id -> the message text
    int mLastId = 0;
};

static const ServiceRegistration<LinkService> kRegistration("links");

} // namespace hv
