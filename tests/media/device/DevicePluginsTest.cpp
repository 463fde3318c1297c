// The deep-link bridge, the system properties handed to the native side, and the analytics argument checks.
#include "app/core/ProcessStatics.h"
#include "engine/Object.h"
#include "media/MediaFixture.h"
#include "media/device/AnalyticsPluginHandler.h"
#include "media/device/DeepLinkHandlerPlugin.h"
#include "media/device/ZentSystemProperty.h"
#include "platform/plugins/DeepLinkPlugin.h"
#include "platform/plugins/DesktopBridge.h"
#include "platform/plugins/DevicePropertiesPlugin.h"

namespace hv::test {
namespace {

class DevicePluginsTest : public MediaTest {
protected:
    void SetUp() override {
        ProcessStatics::ResetAll();
        MediaTest::SetUp();
        // The plugins need the data folder, which MediaTest::SetUp has just chosen, so the bridge
        // cannot be filled earlier.
        bridge.AddStandardPlugins({dataDir, [] { return std::string(); }});
        MediaPlatform::SetBridge(&bridge);
        log::SetSink([this](LogLevel, std::string_view channel, std::string_view text) {
            // Other channels are ignored, so that unrelated log lines do not upset the counts
            // below.
            if (channel == "analytics") lines.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink writes into this fixture's list, so it is taken away before anything else is
        // torn down.
        log::SetSink({});
        MediaTest::TearDown();
        // The bridge goes only after the engine has been torn down, because a component that is
        // destroyed may still call it, as the deep-link one does to withdraw its configuration.
        MediaPlatform::SetBridge(nullptr);
        ProcessStatics::ResetAll();
    }
    DesktopBridge bridge;
    std::vector<std::string> lines;
};

TEST_F(DevicePluginsTest, TheFirstDeepLinkConfigurationStays) {
    DeepLinkHandlerPlugin::ConfigDeepLink("DeepLink", "DeepLinkEventHandler");
    DeepLinkHandlerPlugin::ConfigDeepLink("Other", "Elsewhere");
    auto* links = bridge.Find<DeepLinkPlugin>(DeepLinkPlugin::kClassName);
    ASSERT_TRUE(links);
    EXPECT_EQ(links->Configuration()["objectName"].Text(), "DeepLink");
    EXPECT_EQ(links->Configuration()["method"].Text(), "DeepLinkEventHandler");
    // The configuration also makes a root object, marked persistent, whose component owns the
    // registration.
    auto object = E().GetWorld().FindRoot(DeepLinkHandlerPlugin::GoName);
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->IsPersistent());

    // When the component goes the service stops telling anyone, and a new configuration takes its place.
    DestroyNow(object);
    // DestroyNow takes effect within the call, so the configuration is already gone here without a
    // frame being run.
    EXPECT_FALSE(links->Configuration().Has("objectName"));
    DeepLinkHandlerPlugin::ConfigDeepLink("Other", "Elsewhere");
    EXPECT_EQ(links->Configuration()["objectName"].Text(), "Other");
    EXPECT_EQ(links->Configuration()["method"].Text(), "Elsewhere");
}

TEST_F(DevicePluginsTest, SystemPropertiesLeaveOutWhatIsEmptyButAlwaysSayDebug) {
    ZentSystemProperty p;
    p.Url = "http://127.0.0.1:8/logs/quilloGamesLog/clientlog/ct";
    p.Udid = "device-1";
    p.AppIdentifier = "HVQT";
    // The comparison is with the exact text, so the order of the keys counts too. The token is not
    // set yet and is left out, while debug is written as the text "false", not as a JSON boolean.
    EXPECT_EQ(p.ToJSON(), R"({"url":"http://127.0.0.1:8/logs/quilloGamesLog/clientlog/ct","udid":"device-1",)"
                          R"("appidentifier":"HVQT","debug":"false"})");
    auto fromApp = ZentSystemProperty::FromApp();
    EXPECT_EQ(Json::Parse(fromApp.ToJSON()).Has("zenttoken"), false) << "no stored session yet";
    EXPECT_EQ(Json::Parse(fromApp.ToJSON())["debug"].Text(), "false");
    // The handler on the other side receives the same text.
    p.ZentToken = "zt-secret";
    ZentSystemPropertyPluginHandler::_RequestSystemProperties(p.ToJSON());
    auto* receiver = bridge.Find<SystemPropertiesPlugin>(SystemPropertiesPlugin::kClassName);
    ASSERT_TRUE(receiver);
    // The receiver parses the text and writes it out again; that the two are equal shows that no
    // field or order was lost on the way.
    EXPECT_EQ(receiver->Received().Dump(), p.ToJSON());
}

TEST_F(DevicePluginsTest, AnalyticsLogsExactlyTheInvalidCalls) {
    struct Case {
        std::function<void()> call;
        bool logs;
    };
    // For RateEvent the third argument must lie between 1 and the second: with 5 as the limit, 5
    // passes while 0 and 6 are logged, and with a limit of 0 even 1 is too much. A name of one
    // space counts as empty.
    const std::vector<Case> cases = {
        {[] { AnalyticsPluginHandler::RateEvent("app", 5, 5); }, false},
        {[] { AnalyticsPluginHandler::RateEvent("app", 5, 0); }, true},
        {[] { AnalyticsPluginHandler::RateEvent("app", 5, 6); }, true},
        {[] { AnalyticsPluginHandler::RateEvent("app", 0, 1); }, true},
        {[] { AnalyticsPluginHandler::RateEvent(" ", 5, 3); }, true},
        {[] { AnalyticsPluginHandler::AchieveLevelEvent("12"); }, false},
        {[] { AnalyticsPluginHandler::AchieveLevelEvent(""); }, true},
        {[] { AnalyticsPluginHandler::CompletedRegistrationEvent("Email"); }, false},
        {[] { AnalyticsPluginHandler::CompletedPurchaseEvent("chips_1", "0.99", "USD", "CHIPS"); }, false},
        {[] { AnalyticsPluginHandler::CompletedPurchaseEvent("chips_1", "0.99", "", "CHIPS"); }, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Cleared for each case, so that the count is that of this call alone and an invalid call
        // has to log exactly one line.
        lines.clear();
        cases[i].call();
        EXPECT_EQ(lines.size(), cases[i].logs ? 1u : 0u) << "case " << i;
    }
    lines.clear();
    AnalyticsPluginHandler::CompletedPurchaseEvent("chips_1", "0.99", "", "CHIPS");
    ASSERT_EQ(lines.size(), 1u);
    // An empty argument is reported with the same reason as a null one. All the arguments are
    // listed, so the empty one shows as a name with nothing after the equals sign.
    EXPECT_EQ(lines[0], "/!\\ Unable to log analytics of CompletedPurchaseEvent, reason: parameters is null, "
                        "ProductID=chips_1, Price=0.99, CurrencyCode=, Category=CHIPS");
}

} // namespace
} // namespace hv::test
