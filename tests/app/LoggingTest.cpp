// The log gate (debug switch, strict types), the exact line format with and without stack traces, and the crash
// log kept across starts.
#include "AppFixture.h"
#include "app/core/GorvikUtils.h"
#include "app/core/PlayerPrefs.h"

namespace hv {
namespace {

class LoggingTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Logger::SetCapture([this](const std::string& line) { lines.push_back(line); });
    }
    // Made afresh at each comparison and exact to the millisecond, so it matches a logged line
    // only while the clock stands still between the two.
    std::string Stamp() const { return "[" + GorvikUtils::LogTimeStamp() + "]\n"; }
};

TEST_F(LoggingTest, NothingIsWrittenWhileDebugIsOff) {
    // Critical is among these types: with debug off, severity does not open the gate.
    for (auto type : EnumValues<ZENTLogType>())
        GorvikUtils::Log("x", type);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LoggingTest, StrictLoggingLetsOnlyTheListedTypesThrough) {
    ApplicationProperty::EnableDebug(true);
    auto& settings = ApplicationConfig::DeveloperConfig();
    settings._EnableStrictLog = true;
    settings._LogTypes = {ZENTLogType::Http};
    GorvikUtils::Log("http", ZENTLogType::Http);
    GorvikUtils::Log("plain", ZENTLogType::Default);
    // Strict mode makes no exception for critical errors; they have to be listed too.
    GorvikUtils::Log("bad", ZENTLogType::Critical);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("http"), std::string::npos);

    // An empty list lets nothing through; it does not mean "no restriction". The count therefore
    // stays at the one line logged before.
    settings._LogTypes.clear();
    GorvikUtils::Log("http", ZENTLogType::Http);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(LoggingTest, LinesHaveTheirExactShape) {
    ApplicationProperty::EnableDebug(true);
    // A fixed trace makes whole lines comparable.
    Logger::SetStackTraceSource([] { return std::string("at Spin()"); });

    // The four calls cover both types with traces ignored and then wanted. A critical line always
    // carries a trace of its own, and the general switch adds one to any line, so "twice" ends
    // with two.
    ApplicationProperty::IgnoreStackTrace(true);
    GorvikUtils::Log("plain", ZENTLogType::Default);
    GorvikUtils::Log("broken", ZENTLogType::Critical);
    ApplicationProperty::IgnoreStackTrace(false);
    GorvikUtils::Log("traced", ZENTLogType::Default);
    GorvikUtils::Log("twice", ZENTLogType::Critical);

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], Stamp() + "plain\n");
    EXPECT_EQ(lines[1], Stamp() + "[Critical Error] : ------------ \nbroken\nat Spin()\n");
    EXPECT_EQ(lines[2], Stamp() + "traced\nat Spin()\n");
    EXPECT_EQ(lines[3], Stamp() + "[Critical Error] : ------------ \ntwice\nat Spin()\nat Spin()\n");
}

TEST_F(LoggingTest, TheTimeStampIsTwelveHourLocalTimeWithMilliseconds) {
    auto stamp = GorvikUtils::LogTimeStamp();
    // The length is fixed at 15, so hours below ten must be padded. Checking it first also keeps
    // the index of the dot in range.
    ASSERT_EQ(stamp.size(), std::string("hh:mm:ss.fff AM").size()) << stamp;
    EXPECT_TRUE(stamp.ends_with("AM") || stamp.ends_with("PM"));
    EXPECT_EQ(stamp[8], '.');
}

TEST_F(LoggingTest, TheKeptCrashLogIsWrittenAtEveryStartUntilReplaced) {
    Logger::HandleCrashLog("reel index out of range", "at Reel::Stop", LogLevel::Error);
    Logger::HandleCrashLog("", "", LogLevel::Info); // empty parts keep what is stored
    EXPECT_EQ(PlayerPrefs::GetString(Logger::kCrashTraceKey), "at Reel::Stop");
    ApplicationProperty::EnableDebug(true);
    ApplicationProperty::IgnoreStackTrace(true);
    // Each start writes two lines, the message and then the trace, so two starts make four.
    // Logging must not use up the stored crash, or the second round would have nothing to write.
    for (int start = 0; start < 2; ++start)
        GorvikUtils::LogLastCrashLog();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], lines[2]);
    EXPECT_NE(lines[0].find("crashLog :[" + GorvikUtils::LogTimeStamp() + "]\nreel index out of range"),
              std::string::npos);
    EXPECT_NE(lines[1].find("stackTrace :at Reel::Stop"), std::string::npos);
}

TEST_F(LoggingTest, StoredSwitchesOverrideTheDeveloperSettingsAndAreCopiedIntoThem) {
    auto& settings = ApplicationConfig::DeveloperConfig();
    settings._IgnoreAllStackTrace = false;
    EXPECT_FALSE(ApplicationProperty::IgnoreStackTrace());
    // The setter stores the switch, and from then on the stored value outranks the settings.
    ApplicationProperty::IgnoreStackTrace(true);
    settings._IgnoreAllStackTrace = false; // someone resets the asset's copy
    // This read also copies the stored value back into the settings, which the next check relies
    // on, so the two must stay in this order.
    EXPECT_TRUE(ApplicationProperty::IgnoreStackTrace());
    EXPECT_TRUE(settings._IgnoreAllStackTrace);

    settings._AllowDataCollection = false;
    EXPECT_TRUE(ApplicationProperty::AllowDataCollection()); // true while never stored, whatever the settings say
    PlayerPrefs::SetString("EnableDebug", "sometimes");      // damaged: the settings' value holds
    settings._AllowDebugLog = true;
    EXPECT_TRUE(ApplicationProperty::EnableDebug());
}

} // namespace
} // namespace hv
