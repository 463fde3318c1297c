// What a web page can say to the client: the web view's call-backs and the messages pages send by address.
#include "fuzz/FuzzSupport.h"
#include "media/web/WebLogMask.h"
#include "media/web/WebViewPlugin.h"
#include "media/web/WebViewPluginResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const auto text = fuzz::Text(data, size);
    WebViewPluginResponse::Parse(text);
    WebViewPlugin::WebMediatorMessage::Parse(text);
    return 0;
}
