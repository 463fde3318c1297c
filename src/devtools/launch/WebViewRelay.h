#pragma once
// The web view's way to the rest of the client: the bus, the user state, the navigator, the busy dialog, alerts,
// and the two requests its screens send (the web game's reload and the terms acceptance). Start-up sets every
// hook of WebViewAppLinks here, once.
namespace hv {

class WebViewRelay {
public:
    static void Wire();
};

} // namespace hv
