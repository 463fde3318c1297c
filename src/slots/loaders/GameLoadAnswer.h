#pragma once
// What the two game loaders share once the game-load answer is in: picking the game's view and failing the request.
#include "base/Value.h"
#include <functional>
#include <memory>
#include <string>

namespace hv {

class AbstractLoadView;
class ViewID;
struct SlotGameResponse;
struct HTTPResponse;

namespace GameLoadAnswer {
/// The native machine of a game id ("1", "3", "4"), or null for any other id.
const ViewID* NativeView(const std::string& gameId);
/// Whether a native machine's answer carries reels it can rest on: at least one, each with a strip that holds its
/// resting position.
bool HasPlayableReels(const SlotGameResponse& game);
/// The view that shows this answer: the web casino for a web address, else the game's native machine (which then
/// keeps [game id] as its view data, so a later request without data reopens the same game). Null when neither fits,
/// or when a native machine's answer has no playable reels.
const ViewID* ViewFor(const SlotGameResponse& game);
/// Ends the request as invalid data with the server's generic error.
void FailInvalidData();
/// The answer callback of both loaders: a refusal or a missing answer hides the busy dialog and ends the request as
/// a server error; any other failure status was handled centrally and ends the request quietly; a success is parsed,
/// `adjust` may change the record, and the navigator switches to the game's view with it. The busy dialog stays up for
/// the navigator to hide unless `hideStatus`. The loader is marked processed in every case. `failed`, when given, may
/// take over a failure (true) before it is reported as a server error.
void Handle(AbstractLoadView& loader, const Value& httpResponse, bool hideStatus,
            const std::function<void(SlotGameResponse&)>& adjust = {},
            const std::function<bool(const HTTPResponse&)>& failed = {});
} // namespace GameLoadAnswer

} // namespace hv
