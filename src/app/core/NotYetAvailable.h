#pragma once
// For buttons of screens that this version does not have yet (the store, the daily bonus, the social screens): a
// toast that says, in the player's language, that the named feature is not available yet. It replaces a toast of
// its own that is still up, closes itself, and leaves nothing busy: no dialog, no request, no navigator hold.
#include <string>

namespace hv {

/// `feature` is a text key ("LOBBY_FEATURE_STORE") or a plain name; the toast reads "<feature> is not available yet".
void NotYetAvailable(const std::string& feature);
/// The toast's words, for a screen a toast cannot be seen on (a web page is drawn above every pop-up and toast).
std::string NotYetAvailableText(const std::string& feature);

} // namespace hv
