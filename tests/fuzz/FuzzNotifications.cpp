// Server notifications as they arrive over the socket or from a fetched link, and push payloads.
#include "fuzz/FuzzSupport.h"
#include "messages/links/PushNotificationContent.h"
#include "messages/notifications/NotificationMessage.h"

HV_FUZZ_WITH_ENGINE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const std::string text(fuzz::Text(data, size));
    NotificationMessage::Parse(text);
    PushNotificationContent::Parse(text, "", "").ToString();
    return 0;
}
