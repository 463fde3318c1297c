// Templates: fields, references by id, includes, bindings, step order around SetAsset, and errors with file:line.
#include "engine/Assets.h"
#include "engine/Registry.h"
#include "support/AssetErrors.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

// Builds objects from small XML templates and checks the fields, references, bindings and includes
// that result, and the messages for faulty ones. Sample is the component the templates use, and it
// notes its steps in gOrder, which the tests that compare the order clear first because it
// outlives a single test. Make parses and instantiates one text; IncludeTest first defines two
// shared templates that its tests include, override and nest.
std::vector<std::string> gOrder;

class Sample : public Component {
public:
    // Templates can set or bind only the names given here. The counters hits and lastValue are
    // left out, and the tests read them directly.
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
    // Keeps the old title when the first argument is not a string, but notes "set" either way.
    void Fill(const Args& a) {
        if (auto s = a.First<std::string>()) title = *s;
        gOrder.push_back("set");
    }
};
HV_COMPONENT(Sample);

class TemplateTest : public test::EngineTest {
protected:
    Ref<Object> Make(const std::string& xml) {
        // The name given here is the file name that the expected error messages begin with.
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
    // The template gives the root no count, so the default of 3 holds, while the kid's 9 replaces
    // it.
    EXPECT_EQ(s->count, 3);
    EXPECT_EQ(kid->Get<Sample>()->count, 9);
    EXPECT_EQ(s->other, kid);
    // The last two hex digits are the opacity: 80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(s->tint.a, 128 / 255.f, 1e-3);
    s->onHit.Invoke(42);
    EXPECT_EQ(kid->Get<Sample>()->lastValue, 42);
    EXPECT_EQ(gOrder, (std::vector<std::string>{"created:root", "created:kid"}));
    s->Fill({Value(std::string("filled"))}); // the opener fills it in the same frame
    Frames(1);
    EXPECT_EQ(gOrder.back(), "first:kid");
    // The entries are created:root, created:kid, set, first:filled, first:kid, so index 3 is the
    // root's first frame, already with the new title.
    EXPECT_EQ(gOrder[3], "first:filled"); // first frame comes after SetAsset
}

TEST_F(TemplateTest, AListOfManyReferencesResolvesEveryOne) {
    // References resolve after the whole template is read, so the list must not move while it is filled.
    std::string ids, kids;
    // Large enough that a list growing one entry at a time has to move its storage while it is
    // filled.
    constexpr int kMany = 20;
    for (int i = 0; i < kMany; ++i) {
        // Every id is followed by a semicolon, the last one too; the exact size checked below
        // shows that the trailing one adds no empty entry.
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
    // The component exists already, but its created step waits until the object is shown and then
    // runs without a frame passing.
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
    // One frame lets deferred destruction finish before the roots are counted.
    Frames(1);
    EXPECT_EQ(W().Roots().size(), 0u); // a failed instance leaves nothing behind
}

// An include sets fields, captions and bindings of the included template's objects by id, and adds its own.
class IncludeTest : public TemplateTest {
protected:
    void SetUp() override {
        // The base fixture comes first, since defining templates needs the engine's assets.
        TemplateTest::SetUp();
        WriteTemplate("Frame", R"(<Object id="frame" name="Frame">
  <Sample title="frame"/>
  <Object id="close" name="CloseKid"><Sample title="close" onHit="#frame:Sample.Hit"/></Object>
  <Object id="content" name="Content"/>
</Object>)");
        // A template whose root is an include: it extends the frame, and its includer sees the frame's ids.
        WriteTemplate("Dialog", R"(<Include template="test/Frame" name="Dialog">
  <Set id="close" Sample.count="5"/>
  <Object name="Extra"/>
  <Include id="nested" template="test/Frame" name="Nested"/>
</Include>)");
    }
    void WriteTemplate(const std::string& name, const std::string& xml) {
        // Templates are defined in memory under "test/" plus the name, which is what an include's
        // template attribute refers to.
        E().GetAssets().Define("test/" + name, Assets::ParseText(xml, name + ".xml"));
    }
};

TEST_F(IncludeTest, SetsInnerFieldsBindingsAndChildrenInTheIncludersScope) {
    auto root = Make(R"(<Object id="outer" name="Outer">
  <Sample title="outer" other="#frame/close"/>
  <Include id="frame" template="test/Frame" size="40 30" Sample.title="renamed">
    <Set id="close" name="Close" Sample.title="shut" Sample.onHit="#outer:Sample.HitWith"/>
    <Set id="content"><Object name="Added"><Sample title="added" other="#outer"/></Object></Set>
  </Include>
</Object>)");
    auto frame = root->Find("Frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Get<Sample>()->title, "renamed");
    // Attributes on the include apply to the included template's root object, here its size and
    // its title.
    EXPECT_EQ(frame->Place().size, (Vec2{40, 30}));
    auto close = frame->Find("Close");
    ASSERT_TRUE(close) << "the name set from outside holds";
    EXPECT_EQ(close->Get<Sample>()->title, "shut");
    close->Get<Sample>()->onHit.Invoke(7); // the binding is replaced, and resolves among the includer's ids
    EXPECT_EQ(root->Get<Sample>()->lastValue, 7);
    // The template bound this event to the frame's Hit; a count of 0 shows that the new binding
    // replaced it and was not added beside it.
    EXPECT_EQ(frame->Get<Sample>()->hits, 0);
    // Children written inside a Set are placed under the inner object with that id, and their
    // references still see the includer's ids.
    auto added = frame->Find("Content/Added");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Get<Sample>()->other, root);
    EXPECT_EQ(root->Get<Sample>()->other, close) << "an inner id is reached as includeId/innerId";
}

TEST_F(IncludeTest, ATemplateRootedInAnIncludeExtendsIt) {
    auto root = Make(R"(<Object name="Outer">
  <Include template="test/Dialog" pos="5 0">
    <Set id="close" Sample.title="again"/>
    <Set id="nested/close" Sample.title="deep"/>
    <Set id="nested" active="false"/>
  </Include>
</Object>)");
    auto dialog = root->Find("Dialog");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->Find("Extra"));
    auto close = dialog->Find("CloseKid");
    ASSERT_TRUE(close);
    // Two layers meet on this object: the count of 5 comes from the dialog's own Set, the title
    // from the outer one, and neither wipes out the other.
    EXPECT_EQ(close->Get<Sample>()->count, 5);
    EXPECT_EQ(close->Get<Sample>()->title, "again");
    EXPECT_EQ(dialog->Place().position, (Vec2{5, 0}));
    // Hit takes no parameter although the event carries an int; the binding works and the value is
    // dropped. The frame's root and the dialog are one object, so the hit is counted there.
    close->Get<Sample>()->onHit.Invoke(1);
    EXPECT_EQ(dialog->Get<Sample>()->hits, 1) << "the frame's own binding stays where nobody replaced it";
    auto nested = dialog->Find("Nested");
    ASSERT_TRUE(nested);
    // Both frames have an object with the id close; the path nested/close picks the inner one, and
    // the dialog's own keeps "again".
    EXPECT_EQ(nested->Find("CloseKid")->Get<Sample>()->title, "deep");
    // Hiding the nested frame affects that object alone, and it can still be found and read.
    EXPECT_FALSE(nested->ActiveSelf());
    EXPECT_TRUE(dialog->ActiveInHierarchy());
}

TEST_F(IncludeTest, AWrongInnerNameIsRefusedWithFileAndLine) {
    struct Case {
        const char* xml;
        const char* needle;
    };
    // The errors point to the including text, not to the template it includes. The third case
    // names the object by its name, "Content", although the Set gave its id.
    const Case cases[] = {
        {"<Object>\n  <Include template=\"test/Frame\">\n    <Set id=\"nope\"/>\n  </Include>\n</Object>",
         "test.xml:3: template 'test/Frame' has no object with id 'nope'"},
        {"<Object>\n  <Include template=\"test/Frame\">\n    <Set id=\"close\" Sample.nope=\"1\"/>\n"
         "  </Include>\n</Object>",
         "test.xml:3: class 'Sample' has no field 'nope'"},
        {"<Object>\n  <Include template=\"test/Frame\">\n    <Set id=\"content\" Sample.title=\"x\"/>\n"
         "  </Include>\n</Object>",
         "test.xml:3: object 'Content' has no Sample"},
        {"<Object>\n  <Include template=\"test/Frame\" Nope.x=\"1\"/>\n</Object>", "test.xml:2: unknown class 'Nope'"},
        {"<Object>\n  <Include template=\"test/Frame\"><Set Sample.title=\"x\"/></Include>\n</Object>",
         "test.xml:2: <Set> needs the id"},
        {"<Object>\n  <Set id=\"close\"/>\n</Object>", "test.xml:2: <Set> belongs directly inside an <Include>"},
    };
    for (auto& c : cases)
        test::ExpectAssetError([&] { Make(c.xml); }, c.needle, c.xml);
    Frames(1);
    // An include that fails partway must not leave the objects built so far in the world.
    EXPECT_EQ(W().Roots().size(), 0u);
}

TEST_F(TemplateTest, TheRegistryKnowsEveryDescribedClass) {
    for (auto* info : Registry::All()) {
        EXPECT_FALSE(info->name.empty());
        // Looking a class up by its own name must give the same entry, which fails if two classes
        // share a name.
        EXPECT_EQ(Registry::Find(info->name), info);
    }
    ASSERT_NE(Registry::Find("Sample"), nullptr);
    EXPECT_NE(Registry::Find("Sample")->FindMethod("Hit"), nullptr);
}

} // namespace
} // namespace hv
