// App-level settings: the clean-up after a client update, stored settings with their defaults, endpoint addresses
// for the plugins, the edition's addresses and `--server`, and the constants read once.
#include "AppFixture.h"
#include "app/config/Constants.h"
#include "app/config/EditionSettings.h"
#include "app/core/AppNeighbours.h"
#include "app/core/PlayerPrefs.h"

namespace hv {
namespace {

class AppSettingsTest : public test::AppTest {
protected:
    int cleaned = 0;
    void SetUp() override {
        AppTest::SetUp();
        AppNeighbours::Get().cleanImageCache = [this] { ++cleaned; };
    }
    void StoreRepo() {
        ApplicationProperty::AssetRepoURL("https://repo.example");
        ApplicationProperty::AssetRepoVersion("7");
    }
};

TEST_F(AppSettingsTest, AFirstStartStoresTheVersionAndCleansUp) {
    StoreRepo();
    ApplicationProperty::ValidationApplicationUpdate();
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(ApplicationProperty::ActiveAppVersion(), "2.0.0.29");
    EXPECT_FALSE(PlayerPrefs::HasKey("AssetRepoURL"));
    EXPECT_FALSE(PlayerPrefs::HasKey("AssetRepoVersion"));
    ApplicationProperty::ValidationApplicationUpdate();
    EXPECT_EQ(cleaned, 1);
}

TEST_F(AppSettingsTest, AnOlderClientsVersionIsCleanedUpOnce) {
    ApplicationProperty::ActiveAppVersion("1.9.0.3");
    StoreRepo();
    ApplicationProperty::ValidationApplicationUpdate();
    ApplicationProperty::ValidationApplicationUpdate();
    EXPECT_EQ(cleaned, 1);
    EXPECT_EQ(ApplicationProperty::ActiveAppVersion(), "2.0.0.29");
    EXPECT_EQ(ApplicationProperty::AssetRepoURL(), "");
}

TEST_F(AppSettingsTest, StoredSettingsAndTheirDefaults) {
    EXPECT_EQ(ApplicationProperty::Campaign_Code(), "ZENT");
    ApplicationProperty::Campaign_Code("SPRING");
    ApplicationProperty::Campaign_Code("");
    EXPECT_EQ(ApplicationProperty::Campaign_Code(), "SPRING");
    EXPECT_TRUE(ApplicationProperty::AllowRepoChange());
    ApplicationProperty::AllowRepoChange(false);
    EXPECT_FALSE(ApplicationProperty::AllowRepoChange());
    EXPECT_EQ(PlayerPrefs::GetString("AllowRepoChange"), "False");
}

TEST_F(AppSettingsTest, EndpointAddressesForThePlugins) {
    AppNeighbours::Get().uriEntry = [](std::string_view key) -> std::optional<AppNeighbours::UriEntry> {
        if (key == "APP_VERSION") return AppNeighbours::UriEntry{"Auth", "//auth/", "app-version"};
        if (key == "DATA_COLLECTION_LOG") return AppNeighbours::UriEntry{"Log", "logs", "collect"};
        if (key == "SPIN") return AppNeighbours::UriEntry{"CasinoSlot", "slots", "spin"};
        return std::nullopt;
    };
    EditionSettings::UseServer("http://127.0.0.1:9000///");
    EXPECT_EQ(ApplicationProperty::GetServerRequestUrl("APP_VERSION"), "http://127.0.0.1:9000/auth//app-version");
    EXPECT_EQ(ApplicationProperty::GetServerRequestUrl("DATA_COLLECTION_LOG"), "http://127.0.0.1:9000/logs/collect");
    EXPECT_FALSE(ApplicationProperty::GetServerRequestUrl("SPIN"));
    EXPECT_FALSE(ApplicationProperty::GetServerRequestUrl("NOPE"));
}

TEST_F(AppSettingsTest, TheEditionsAddressesAreSettingsThatServerReplaces) {
    EXPECT_EQ(ApplicationProperty::AuthServerUrl(), "http://127.0.0.1:8080");
    EXPECT_EQ(ApplicationProperty::LeaderBoardServerUrl(), ApplicationProperty::CasinoSlotServiceUrl());
    EXPECT_EQ(ApplicationProperty::TvGameServerUrl(), "http://127.0.0.1:8080");
    EditionSettings::UseServer("http://127.0.0.1:5555");
    for (const auto& address : {ApplicationProperty::AuthServerUrl(), ApplicationProperty::GiftServerUrl(),
                                ApplicationProperty::LogsServerUrl(), ApplicationProperty::CasinoSlotServiceUrl(),
                                ApplicationProperty::TvGameServerUrl()})
        EXPECT_EQ(address, "http://127.0.0.1:5555");
    // A page's address keeps its path on the server named: the server's root is no page.
    EXPECT_EQ(Constants::TRELLIS_CARD_USER_URL(), "http://127.0.0.1:5555/members");
    EXPECT_EQ(Constants::NON_TRELLIS_CARD_USER_URL(), "http://127.0.0.1:5555/site");
    EXPECT_EQ(Constants::TERMS_OF_SERVICES(), "http://127.0.0.1:5555/support/terms_of_service/index.html");
}

// Only a web address on the origin of the edition's own hosts is a page of ours: the scheme, the host and the port
// (written or implied) must all be the same.
TEST_F(AppSettingsTest, AnOwnPageIsAWebAddressOnTheOriginOfTheEditionsHosts) {
    EditionSettings::UseServer("http://127.0.0.1:5555");
    struct Case {
        const char* url;
        bool own;
    } cases[] = {
        {"http://127.0.0.1:5555/pages/slot?ZentToken=x", true},
        {"HTTP://127.0.0.1:5555/pages/slot", true},
        {"http://127.0.0.1:5555", true},
        {"http://127.0.0.1:5556/pages/slot", false},
        {"http://127.0.0.1/pages/slot", false},
        {"https://127.0.0.1:5555/pages/slot", false},
        {"http://localhost:5555/pages/slot", false},
        {"http://evil.example/pages/slot", false},
        {"http://127.0.0.1:5555@evil.example/pages/slot", false},
        {"//127.0.0.1:5555/pages/slot", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditionSettings::IsOwnPage(c.url), c.own) << c.url;
    EditionSettings::UseServer("https://casino.example");
    EXPECT_TRUE(EditionSettings::IsOwnPage("https://casino.example:443/pages/slot"));
    EXPECT_FALSE(EditionSettings::IsOwnPage("http://casino.example/pages/slot"));
}

TEST_F(AppSettingsTest, ConstantsReadTheirStoredFlagsOnce) {
    PlayerPrefs::SetInt("NofitySource", 3);
    EXPECT_FALSE(Constants::isTestLocal());
    EXPECT_EQ(Constants::NotifySource(), 3);
    PlayerPrefs::SetInt("Simulator", 1);
    EXPECT_FALSE(Constants::isTestLocal()); // takes effect at the next start
    ProcessStatics::ResetAll();
    PlayerPrefs::SetInt("Simulator", 1);
    PlayerPrefs::SetInt("NofitySource", -2);
    EXPECT_TRUE(Constants::isTestLocal());
    EXPECT_EQ(Constants::NotifySource(), 0);

    EXPECT_EQ(Constants::GetS3Path(Constants::S3PATH::Avatar), "");
    Constants::S3_ROOT = "https://cdn.example/";
    Constants::FOLDER_PATH = "hv/";
    Constants::METHOD_AVATAR = "avatars/";
    EXPECT_EQ(Constants::GetS3Path(Constants::S3PATH::Avatar), "https://cdn.example/hv/avatars/");
    EXPECT_EQ(Constants::GetS3Path(static_cast<Constants::S3PATH>(42)), "https://cdn.example/hv/");
}

} // namespace
} // namespace hv
