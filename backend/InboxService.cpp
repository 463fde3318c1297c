// The player's inbox: messages that wait until read, a page at a time, newest first. Tests put messages in through
// the control route.
//
//   POST /inbox/messages {"ZentToken": "...", "page": "0"}
//        -> {"msgs": [{"id", "read", "notif": {...}}, ...], "page": "0", "pages": "2", "total": "12", "unread": "5"}
//   POST /inbox/read {"ZentToken": "...", "id": "m3"} -> {"unread": "4"}; an unknown id: 404
//   POST /control/inbox {"user": "1001", "msgs": [{"notif": {...}}, ...]} -> {"total": "12"}
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace hv {

namespace {
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr size_t kPageSize = 10;

struct InboxMessage {
    std::string id;
    Json notif;
    bool read = false;
};
} // namespace

class InboxService final : public Service {
public:
    explicit InboxService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/inbox/messages", [this](const Request& r) { return Page(r); });
        router.Post("/inbox/read", [this](const Request& r) { return Read(r); });
        router.Post("/control/inbox", [this](const Request& r) { return Seed(r); });
    }

private:
    using Box = std::vector<InboxMessage>; // oldest first

    static size_t Unread(const Box& box) {
        return static_cast<size_t>(std::count_if(box.begin(), box.end(), [](const auto& m) { return !m.read; }));
    }

    Answer Page(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const Box& box = mBoxes[account->id];
        const size_t pages = (box.size() + kPageSize - 1) / kPageSize;
        const int64_t asked = request.json["page"].IsPresent() ? request.json["page"].Int() : 0;
        const size_t page = asked < 0 ? 0 : static_cast<size_t>(asked);
        Json list = Json::MakeArray();
        for (size_t i = page * kPageSize; i < box.size() && i < (page + 1) * kPageSize; ++i) {
            const InboxMessage& m = box[box.size() - 1 - i];
            list.Push(Json::MakeObject()
                          .SetText("id", m.id)
                          .SetText("read", m.read ? "true" : "false")
                          .Set("notif", m.notif.Clone()));
        }
        return Answer::Ok(Json::MakeObject()
                              .Set("msgs", list)
                              .SetText("page", std::to_string(page))
                              .SetText("pages", std::to_string(pages))
                              .SetText("total", std::to_string(box.size()))
                              .SetText("unread", std::to_string(Unread(box))));
    }

    Answer Read(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        Box& box = mBoxes[account->id];
        const std::string id = request.json["id"].Text();
        auto found = std::find_if(box.begin(), box.end(), [&](const auto& m) { return m.id == id; });
        if (found == box.end()) return Answer::Error(kNotFound, "no such message");
        found->read = true;
        return Answer::Ok(Json::MakeObject().SetText("unread", std::to_string(Unread(box))));
    }

    Answer Seed(const Request& request) {
        const Json& body = request.json;
        if (!body["user"].IsPresent() || !body["msgs"].IsArray())
            return Answer::Error(kBadRequest, "an inbox needs a \"user\" and a \"msgs\" array");
        Box& box = mBoxes[body["user"].Int()];
        for (const Json& m : body["msgs"].Elements()) {
            if (!m["notif"].IsObject()) return Answer::Error(kBadRequest, "each message needs a \"notif\" object");
            box.push_back({"m" + std::to_string(++mLastId), m["notif"].Clone(), false});
        }
        return Answer::Ok(Json::MakeObject().SetText("total", std::to_string(box.size())));
    }

    ServiceContext& mContext;
    std::map<int64_t, Box> mBoxes; // by account id
    int mLastId = 0;
};

static const ServiceRegistration<InboxService> kRegistration("inbox");

} // namespace hv
