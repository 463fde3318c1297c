// The player's inbox: system messages and offers, newest first (a batch added by the control route keeps its own
// order, above the older messages). Every player starts with a welcome message and a
// welcome offer; tests add their own (or empty the inbox) through the control route.
//
//   POST /auth/inbox {"ZentToken": "...", "provider": "BTREE"}
//        -> {"unReadCnt": 2, "nomsg": "...", "noofr": "...",
//            "msgs": [{"msgInfo": {"type": "SYSTEM" | "PROMOTION", "daysAgo", "img"},
//                      "header": {"sub", "chips", "desc": [...], "btnType", "btnAction": {"txt", "cmd", "acont"}},
//                      "body": {"url", "inboxImgPath", "cont": [...]}, "footer": {...}}, ...]}
//   POST /control/inbox {"user": "1001", "msgs": [...], "replace": "true"} -> {"total": "3"}
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"

#include <map>
#include <string>
#include <vector>

namespace hv {

namespace {
constexpr int kBadRequest = 400;
constexpr const char* kNoMessages = "No messages yet. News from the casino will show up here.";
constexpr const char* kNoOffers = "No offers right now. Check back soon!";

/// What a new player finds: a welcome note that opens the first machine, and a chip offer.
const char* const kWelcome = R"([
 {"msgInfo": {"type": "SYSTEM", "daysAgo": "Today"},
  "header": {"sub": "Welcome to Halvern!", "desc": ["Your seat at Royal Gems is ready. Spin it now."],
             "btnType": "PLAY",
             "btnAction": {"txt": "Play", "cmd": "GAME", "acont": {"gameId": "1", "provider": "HVN", "type": "CLASSIC"}}}},
 {"msgInfo": {"type": "PROMOTION", "daysAgo": "Today"},
  "body": {"cont": [{"title": ["Welcome pack"], "msg": ["Double chips on your first pack.", "Ends soon"],
                     "btn": [{"txt": "Get it", "cmd": "LOAD_VIEW", "acont": {"vid": "BUYCHIPS", "prid": "WELCOME2X"}}]}]}}
])";
} // namespace

class InboxService final : public Service {
public:
    explicit InboxService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        router.Post("/auth/inbox", [this](const Request& r) { return Inbox(r); });
        router.Post("/control/inbox", [this](const Request& r) { return Seed(r); });
    }

private:
    using Box = std::vector<Json>; // newest first

    Box& BoxOf(int64_t account) {
        auto found = mBoxes.find(account);
        if (found != mBoxes.end()) return found->second;
        Box& box = mBoxes[account];
        for (const Json& message : Json::Parse(kWelcome).Elements())
            box.push_back(message);
        return box;
    }

    Answer Inbox(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        const Box& box = BoxOf(account->id);
        Json list = Json::MakeArray();
        for (const Json& message : box)
            list.Push(message.Clone());
        return Answer::Ok(Json::MakeObject()
                              .Set("unReadCnt", Json::FromInt(static_cast<int64_t>(box.size())))
                              .SetText("nomsg", kNoMessages)
                              .SetText("noofr", kNoOffers)
                              .Set("msgs", list));
    }

    Answer Seed(const Request& request) {
        const Json& body = request.json;
        if (!body["user"].IsPresent() || !body["msgs"].IsArray())
            return Answer::Error(kBadRequest, "an inbox needs a \"user\" and a \"msgs\" array");
        Box& box = BoxOf(body["user"].Int());
        Box batch;
        for (const Json& m : body["msgs"].Elements()) {
            if (!m.IsObject()) return Answer::Error(kBadRequest, "each message is an object");
            batch.push_back(m.Clone());
        }
        if (body["replace"].Bool()) box.clear();
        box.insert(box.begin(), batch.begin(), batch.end()); // a new batch is newer than what was there
        return Answer::Ok(Json::MakeObject().SetText("total", std::to_string(box.size())));
    }

    ServiceContext& mContext;
    std::map<int64_t, Box> mBoxes; // by account id
};

static const ServiceRegistration<InboxService> kRegistration("inbox");

} // namespace hv
