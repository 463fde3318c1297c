// The variants block of the sign-in answer, and templates by name.
#include "media/resources/VariantResponse.h"
#include "media/resources/ZentResourceManager.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

TEST(VariantResponseTest, TheRepositoryVersionIsTakenOnlyWhenItIsOne) {
    // The version is a number without a leading zero, optionally followed by an underscore and
    // more digits: "10" passes and "07" does not. No hyphen, nothing after it, or an underscore
    // with no digits behind it gives no version.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"HVQT-12_3", "12_3"},   {"HVQT-7", "7"},         {"HVQT-10", "10"},      {"HVQT-07", std::nullopt},
        {"HVQT-", std::nullopt}, {"A-1-2", std::nullopt}, {"HVQT", std::nullopt}, {"HVQT-1_", std::nullopt},
    };
    for (auto& [text, expected] : cases)
        EXPECT_EQ(VariantResponse::VersionOf(text), expected) << text;
}

TEST(VariantResponseTest, VariantsKeepTheirOrderAndTypesMatchExactly) {
    VariantResponse parsed(Json::Parse(R"({"downloadPath":"http://x/","group":"g","rpVer":"HVQT-3",
        "variantList":[{"id":4,"component":"Lobby","key":"VarA","resourceType":"GameBundles"},
                       {"id":5,"resourceType":"gamebundles"},{"id":6,"resourceType":"AuxBundles"}]})"));
    EXPECT_EQ(parsed.BasePath, "http://x/");
    EXPECT_EQ(parsed.RepositotyVersion, "3");
    ASSERT_TRUE(parsed.SceneCollection);
    auto& list = *parsed.SceneCollection;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].ResourceType, ResourceType::GameBundles);
    // Key() folds "VarA" to lower case, while resource types are compared with their case intact.
    EXPECT_EQ(list[0].Key(), "vara");
    // A type that matches no name exactly becomes PreFetchBundles; the entry is not dropped, so
    // the list still has three items.
    EXPECT_EQ(list[1].ResourceType, ResourceType::PreFetchBundles) << "another letter case is not the same type";
    EXPECT_EQ(list[2].ResourceType, ResourceType::AuxBundles);
    // Without a "variantList" the collection stays unset, so callers must test it before they read
    // it.
    EXPECT_FALSE(VariantResponse(Json::Parse("{}")).SceneCollection);
}

class ResourceManagerTest : public EngineTest {};

TEST_F(ResourceManagerTest, ShippedTemplatesLoadAndOthersDoNot) {
    auto shipped = ZentResourceManager::Load("kit/ButtonPrimary");
    ASSERT_TRUE(shipped);
    EXPECT_FALSE(shipped->element.empty());
    // A name without a template and an empty name both give a null result, not an error.
    EXPECT_FALSE(ZentResourceManager::Load("no/Such_PopUp"));
    EXPECT_FALSE(ZentResourceManager::Load(""));
    EXPECT_EQ(ZentResourceManager::GetSceneVariant("Lobby"), "");
}

} // namespace
} // namespace hv::test
