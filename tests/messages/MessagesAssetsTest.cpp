/*
 * Checks the real message assets against the code that loads them. One test builds each template
 * under "messages/" on the canvas and loads the alert and status dialog configurations; the other
 * feeds broken alert configurations to the loader and expects an asset error that points at the
 * source text.
 */
#include "messages/AlertDialougeConfig.h"
#include "messages/MessagesFixture.h"
#include "messages/StatusDialougeConfig.h"
#include "support/AssetErrors.h"

namespace hv::test {
namespace {

class MessagesAssetsTest : public MessagesTest {};

TEST_F(MessagesAssetsTest, EveryTemplateOfThisFolderBuildsAndBothConfigurationsNameRealTemplates) {
    int built = 0;
    for (auto& name : E().GetAssets().List("templates")) {
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test: "messages/InboxPopup" passes and a template of another folder is skipped.
        if (name.rfind("messages/", 0) != 0) continue;
        auto instance = E().GetAssets().Instantiate(name, canvas);
        EXPECT_TRUE(instance) << name;
        DestroyNow(instance);
        ++built;
    }
    // Without this lower bound the loop would pass even if the listing held no template of this
    // folder.
    EXPECT_GE(built, 9);

    auto alerts = ZentConfig::Load("AlertDialougeConfig")->LoadConfig<AlertDialougeConfig>();
    ASSERT_TRUE(alerts);
    EXPECT_EQ(alerts->_Types.front()._Category, AlertDialougeCategory::Default);
    for (auto category : {AlertDialougeCategory::Default, AlertDialougeCategory::System, AlertDialougeCategory::Confirm,
                          AlertDialougeCategory::TitleBodyOneButtonAndClose, AlertDialougeCategory::Input})
        EXPECT_TRUE(std::any_of(alerts->_Types.begin(), alerts->_Types.end(), [&](auto& item) {
            return item._Category == category;
        })) << ToString(category);
    auto status = ZentConfig::Load("StatusDialougeConfig")->LoadConfig<StatusDialougeConfig>();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->_Types.at(0)._Type, StatusDialougeType::Default);
}

TEST_F(MessagesAssetsTest, ABrokenConfigurationNamesItsFileAndLine) {
    // One mistake per row: an unknown category, a template that does not exist, an unknown
    // attribute and an unknown child element.
    const char* broken[] = {
        R"(<AlertDialougeConfig><AlertDialougeItem _Category="Nope" _PrefabRef="messages/AlertDialog_Default"/></AlertDialougeConfig>)",
        R"(<AlertDialougeConfig><AlertDialougeItem _Category="Default" _PrefabRef="messages/NoSuchTemplate"/></AlertDialougeConfig>)",
        R"(<AlertDialougeConfig><AlertDialougeItem _Colour="red"/></AlertDialougeConfig>)",
        R"(<AlertDialougeConfig><Row/></AlertDialougeConfig>)",
    };
    for (auto xml : broken) {
        auto node = Assets::ParseText(xml, "broken.xml");
        ExpectAssetError([&] { ZentConfig::FromAsset(*node, "broken"); }, "broken.xml:", xml);
    }
}

} // namespace
} // namespace hv::test
