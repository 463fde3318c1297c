/*
 * Keeps the running happy hour of each server context in one static map and tells players about
 * changes through socket pushes. Start and Stop change the map first and then push an event list
 * built from it. The multiplier and the remaining time are worked out on demand against the
 * context's clock, so an hour that has run out stops counting without a timer.
 */
#include "backend/HappyHour.h"

#include "backend/ReelMachines.h"
#include "backend/ServerClock.h"
#include "backend/ServiceContext.h"
#include "backend/SocketServer.h"
#include "base/Json.h"

#include <algorithm>
#include <map>

namespace hv::happyhour {

namespace {

constexpr const char* kNotification = "Notification";

struct Running {
    int64_t endMs = 0;
    std::vector<std::string> games;
};

/// One happy hour a server (a test process runs several servers, one after another).
std::map<const ServiceContext*, Running>& All() {
    static std::map<const ServiceContext*, Running> running;
    return running;
}

// An entry whose end has been reached stays in the map but reads as none: with endMs 60000 it
// still runs at 59999 and no longer at 60000. The pointer is into the map, so it must not be used
// after Start, Stop or Forget changes that entry.
const Running* Current(const ServiceContext& context) {
    auto found = All().find(&context);
    if (found == All().end() || found->second.endMs <= context.clock.EpochMs()) return nullptr;
    return &found->second;
}

/// The picture of a machine's happy hour, under the art folder.
std::string PictureOf(const std::string& gameId) { return "happy_hour_" + gameId + ".svg"; }

void Push(ServiceContext& context, const char* key, const char* type, const Json& data, const std::string& uuid) {
    Json notif = Json::MakeObject();
    notif.SetText("key", key).SetText("typ", type).Set("data", data);
    if (std::string_view(type) == "2") notif.SetText("vtyp", "T1");
    Json response = Json::MakeObject();
    response.Set("notif", notif).SetText("uuid", uuid);
    context.sockets.Push(std::nullopt, kNotification, response);
}

/// The running events as the lobby's event list shows them: {"btnEnable", "reloadCasinoLobby", "eventList"}.
Json Events(const ServiceContext& context) {
    Json list = Json::MakeArray();
    if (const Running* running = Current(context)) {
        Json games = Json::MakeArray();
        std::string names;
        for (const std::string& id : running->games) {
            games.PushText(PictureOf(id));
            // An id that no machine has still adds its picture to the list, but no name to the
            // message. Two known machines read "A and B".
            if (const reels::Machine* machine = reels::FindMachine(id))
                names += (names.empty() ? "" : " and ") + machine->name;
        }
        Json messages = Json::MakeArray();
        messages.PushText("Double wins: " + names);
        Json event = Json::MakeObject();
        event.SetText("eventType", "HAPPYHOURS")
            .SetText("remainingTime", std::to_string(SecondsLeft(context)))
            .SetText("imgIconPath", context.BaseUrl() + "/lobby/art/")
            .Set("casinoGameList", games)
            .Set("msg", messages);
        list.Push(event);
    }
    Json body = Json::MakeObject();
    body.SetText("btnEnable", list.HasMembers() ? "true" : "false")
        .SetText("reloadCasinoLobby", "false")
        .Set("eventList", list);
    return body;
}

} // namespace

void Start(ServiceContext& context, int64_t minutes, std::vector<std::string> gameIds) {
    Running& running = All()[&context];
    // Less than a minute counts as one, here and in the toast below, so both tell the same length.
    running.endMs = context.clock.EpochMs() + std::max<int64_t>(1, minutes) * 60'000;
    running.games = std::move(gameIds);
    Json toast = Json::MakeObject();
    Json games = Json::MakeArray();
    for (const std::string& id : running.games)
        games.PushText(PictureOf(id));
    toast.SetText("remainingTime", std::to_string(std::max<int64_t>(1, minutes)))
        .SetText("imgIconPath", context.BaseUrl() + "/lobby/art/")
        .Set("casinoGameList", games);
    // The end time makes the id differ between happy hours that end at different moments; the
    // second push adds a suffix to stay distinct from the first.
    const std::string uuid = "happy-hour-" + std::to_string(running.endMs);
    Push(context, "HAPPY_HOUR", "2", toast, uuid);
    // Events reads the map, so the entry has to be filled in before this call.
    Push(context, "HOURS_EVENT", "1", Events(context), uuid + "-events");
}

void Forget(const ServiceContext& context) { All().erase(&context); }

void Stop(ServiceContext& context) {
    // Erased before the push, so that the event list goes out empty with "btnEnable" false. With
    // nothing running the erase does nothing and the push is still sent.
    All().erase(&context);
    Push(context, "HOURS_EVENT", "1", Events(context), "happy-hour-end-" + std::to_string(context.clock.EpochMs()));
}

int64_t WinMultiplier(const ServiceContext& context, const std::string& gameId) {
    const Running* running = Current(context);
    if (!running) return 1;
    return std::find(running->games.begin(), running->games.end(), gameId) != running->games.end() ? kWinMultiplier : 1;
}

int64_t SecondsLeft(const ServiceContext& context) {
    const Running* running = Current(context);
    // Rounded up to whole seconds: 1 ms left gives 1, 1000 ms gives 1 and 1001 ms gives 2.
    return running ? (running->endMs - context.clock.EpochMs() + 999) / 1000 : 0;
}

} // namespace hv::happyhour
