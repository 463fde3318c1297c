// Templates: fields, references by id, includes, bindings, step order around SetAsset, and errors with file:line.
#include "engine/Assets.h"
#include "engine/Registry.h"
#include "support/AssetErrors.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

std::vector<std::string> gOrder;

class Sample : public Component {
public:
    static void Describe(Class<Sample>& c) {
        c.Field("count", &Sample::count);
        c.Field("title", &Sample::title);
        c.Field("other", &Sample::other);
        c.Field("tint", &Sample::tint);
        c.Field("onHit", &Sample::onHit);
        c.Field("others", &Sample::others);
        c.Method("Hit", &Sample::Hit);
        c.Method("HitWith", &Sample::HitWith);
    }
    int count = 3; // a constructor default holds where the data is silent
    std::string title;
    Ref<Object> other;
    std::vector<Ref<Object>> others;
    Color tint;
    Event<int> onHit;
    int hits = 0, lastValue = 0;
    void Hit() { ++hits; }
    void HitWith(int v) { lastValue = v; }
    void OnCreated() override { gOrder.push_back("created:" + title); }
    void OnFirstFrame() override { gOrder.push_back("first:" + title); }
    void Fill(const Args& a) {
        if (auto s = a.First<std::string>()) title = *s;
        gOrder.push_back("set");
    }
};
HV_COMPONENT(Sample);

class TemplateTest : public test::EngineTest {
protected:
    Ref<Object> Make(const std::string& xml) {
        auto node = Assets::ParseText(xml, "test.xml");
        return E().GetAssets().Instantiate(*node);
    }
};

TEST_F(TemplateTest, FieldsReferencesAndBindings) {
    gOrder.clear();
    auto root = Make(R"(<Object name="Root" size="300 200">
  <Sample title="root" tint="#FF000080" other="#kid" onHit="#kid:Sample.HitWith"/>
  <Object id="kid" anchor="fill" margin="10"><Sample title="kid" count="9"/></Object>
</Object>)");
    auto s = root->Get<Sample>();
    auto kid = root->Find("kid");
    ASSERT_TRUE(kid);
    EXPECT_EQ(s->count, 3);
    EXPECT_EQ(kid->Get<Sample>()->count, 9);
    EXPECT_EQ(s->other, kid);
    EXPECT_NEAR(s->tint.a, 128 / 255.f, 1e-3);
    s->onHit.Invoke(42);
    EXPECT_EQ(kid->Get<Sample>()->lastValue, 42);
    EXPECT_EQ(gOrder, (std::vector<std::string>{"created:root", "created:kid"}));
    s->Fill({Value(std::string("filled"))}); // the opener fills it in the same frame
    Frames(1);
    EXPECT_EQ(gOrder.back(), "first:kid");
    EXPECT_EQ(gOrder[3], "first:filled"); // first frame comes after SetAsset
}

TEST_F(TemplateTest, AListOfManyReferencesResolvesEveryOne) {
    // References resolve after the whole template is read, so the list must not move while it is filled.
    std::string ids, kids;
    constexpr int kMany = 20;
    for (int i = 0; i < kMany; ++i) {
        ids += "#k" + std::to_string(i) + ";";
        kids += "<Object id=\"k" + std::to_string(i) + "\" name=\"K" + std::to_string(i) + "\"/>";
    }
    auto root = Make("<Object name=\"Root\"><Sample others=\"" + ids + "\"/>" + kids + "</Object>");
    auto s = root->Get<Sample>();
    ASSERT_EQ(s->others.size(), static_cast<size_t>(kMany));
    for (int i = 0; i < kMany; ++i)
        EXPECT_EQ(s->others[i], root->Find("K" + std::to_string(i))) << i;
}

TEST_F(TemplateTest, InactiveChildIsNotCreatedUntilShown) {
    gOrder.clear();
    auto root = Make(R"(<Object name="Root"><Object id="hidden" active="false"><Sample title="h"/></Object></Object>)");
    EXPECT_TRUE(gOrder.empty());
    root->Find("hidden")->SetActive(true);
    EXPECT_EQ(gOrder, (std::vector<std::string>{"created:h"}));
}

TEST_F(TemplateTest, ErrorsNameFileAndLine) {
    struct Case {
        const char* xml;
        const char* needle;
    };
    const Case cases[] = {
        {"<Object>\n  <NoSuchClass/>\n</Object>", "test.xml:2: unknown class 'NoSuchClass'"},
        {"<Object>\n\n  <Sample nope=\"1\"/>\n</Object>", "test.xml:3: class 'Sample' has no field 'nope'"},
        {"<Object>\n  <Sample count=\"many\"/>\n</Object>", "test.xml:2: not a whole number"},
        {"<Object>\n  <Sample other=\"#missing\"/>\n</Object>", "no object with id 'missing'"},
        {"<Object>\n  <Sample onHit=\"Sample.Nope\"/>\n</Object>", "no bindable method 'Nope'"},
        {"<Object>\n  <Sample title=\"@NO_SUCH_KEY\"/>\n</Object>", "unknown text key 'NO_SUCH_KEY'"},
        {"<Object bogus=\"1\"/>", "unknown object attribute 'bogus'"},
        {"<Object><Sample></Object>", "test.xml:1:"},
    };
    for (auto& c : cases)
        test::ExpectAssetError([&] { Make(c.xml); }, c.needle, c.xml);
    Frames(1);
    EXPECT_EQ(W().Roots().size(), 0u); // a failed instance leaves nothing behind
}

TEST_F(TemplateTest, TheRegistryKnowsEveryDescribedClass) {
    for (auto* info : Registry::All()) {
        EXPECT_FALSE(info->name.empty());
        EXPECT_EQ(Registry::Find(info->name), info);
    }
    ASSERT_NE(Registry::Find("Sample"), nullptr);
    EXPECT_NE(Registry::Find("Sample")->FindMethod("Hit"), nullptr);
}

} // namespace
} // namespace hv
