#include "media/device/ZentSystemProperty.h"

#include "app/config/ApplicationProperty.h"
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "base/Json.h"
#include "engine/Log.h"
#include "engine/platform/Bridge.h"
#include "media/MediaPlatform.h"
#include "net/HTTPRequestLog.h"

namespace hv {
namespace {
constexpr const char* kSessionKey = "SESID";
}

std::string ZentSystemProperty::ToJSON() const {
    Json out = Json::MakeObject();
    for (auto [key, value] : {std::pair{"url", &Url},
                              {"uuid", &Uuid},
                              {"udid", &Udid},
                              {"zenttoken", &ZentToken},
                              {"appidentifier", &AppIdentifier},
                              {"logurl", &LogUrl},
                              {"iapupdateurl", &IAPUpdateUrl}})
        if (!value->empty()) out.SetText(key, *value);
    out.SetText("debug", Debug ? "true" : "false");
    return out.Dump();
}

ZentSystemProperty ZentSystemProperty::FromApp() {
    ZentSystemProperty p;
    auto logs = ApplicationProperty::LogsServerUrl();
    if (!logs.empty()) p.Url = logs + kLogPath;
    p.Uuid = UserProperty::UDID_EXTERNAL();
    p.Udid = ApplicationProperty::DeviceUniqueIdentifier();
    p.ZentToken = PlayerPrefs::GetString(kSessionKey, "");
    p.AppIdentifier = ApplicationProperty::AppIdentity();
    p.LogUrl = ApplicationProperty::GetServerRequestUrl("DATA_COLLECTION_LOG").value_or("");
    p.IAPUpdateUrl = ApplicationProperty::GetServerRequestUrl("PURCHASE_UPDATE").value_or("");
    p.Debug = Constants::DEBUG_LOG;
    return p;
}

void ZentSystemPropertyPluginHandler::_RequestSystemProperties(const std::string& json) {
    auto* bridge = MediaPlatform::Bridge();
    if (bridge && bridge->HasPlugin(kPluginClass) &&
        bridge->Call(kPluginClass, "Instance", Json::MakeArray())["available"].Bool()) {
        auto args = Json::MakeArray();
        args.PushText(json);
        bridge->Call(kPluginClass, "Init", args);
        return;
    }
    LogDebug("device", "system properties (no native handler): {}", HTTPRequestLog::MaskBody(json));
}

void ZentSystemPropertyPluginHandler::SystemPropertiesResponseListener(const std::string& text) {
    LogDebug("device", "[SystemPropertiesResponseListener] result : {}", text);
}

} // namespace hv
