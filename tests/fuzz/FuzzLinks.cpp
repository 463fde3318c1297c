// Links handed to the client by the desktop, a push or a page: addresses, query strings, link texts and the
// short addresses of notifications.
#include "base/Address.h"
#include "fuzz/FuzzSupport.h"
#include "messages/links/DeepLink.h"
#include "messages/notifications/NotificationURL.h"

HV_FUZZ_WITH_ENGINE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const std::string text(fuzz::Text(data, size));
    if (auto address = Address::Parse(text)) {
        // The canonical form must read back as the same address.
        auto again = Address::Parse(address->ToString());
        if (!again || again->ToString() != address->ToString()) __builtin_trap();
        if (address->query) ParseQuery(*address->query);
    }
    ParseQuery(text);
    // A link handed outside is a web or mail address, and never one an opener could take for an option.
    if (IsOutsideLink(text) && (text.empty() || text[0] == '-' || text.find('\n') != std::string::npos))
        __builtin_trap();
    OriginOf(text);
    PercentDecode(text, true);
    DeepLink::DeepLinkData link(text);
    NotificationURL::IsTrusted(text);
    NotificationURL::ForLog(text);
    return 0;
}
