#pragma once
// Connects the web view's slot-game page bridge to the client: the balance the page reports and bets reach the
// header, the end of a spin the bus, and the page's store, lobby and reload requests their screens and requests.
namespace hv {

enum class ResponseStatus;
enum class WebResponseStatus;

class SlotWebGameLinks {
public:
    /// Sets the web view's slot hooks; done once when the client starts.
    static void Wire();
    /// A request's answer class under the web view's name for it (the two number them differently).
    static WebResponseStatus WebStatusOf(ResponseStatus status);
};

} // namespace hv
