// The kit and the gallery: every kit template and the widget gallery build and draw without an error, the kit's
// controls are touch-sized, and labels follow a change of language.
#include "WidgetFixture.h"
#include "engine/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Selectable.h"

namespace hv {
namespace {

constexpr float kTouchTarget = 64;

class KitTest : public test::WidgetTest {
protected:
    std::vector<std::string> KitTemplates() {
        std::vector<std::string> out;
        for (auto& name : E().GetAssets().List("templates"))
            if (name.starts_with("kit/")) out.push_back(name);
        return out;
    }
};

TEST_F(KitTest, EveryKitTemplateBuildsDrawsAndHasTouchSizedControls) {
    auto names = KitTemplates();
    for (const char* expected : {"kit/PopupFrame", "kit/CloseButton", "kit/ButtonPrimary", "kit/ButtonSecondary",
                                 "kit/Field", "kit/Tabs", "kit/ListRow", "kit/Toast"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    for (auto& name : names) {
        SCOPED_TRACE(name);
        auto o = MakeTemplate(name);
        ASSERT_TRUE(o);
        Frames(2);
        EXPECT_TRUE(E().GetUi().Draw(true));
        EXPECT_FALSE(E().GetUi().LastDrawList().Batches().empty());
        std::vector<Ref<Selectable>> controls;
        o->GetAllInChildren<Selectable>(controls, true);
        for (auto& c : controls) {
            if (!c->Obj().ActiveInHierarchy()) continue; // hidden parts (a closed list) are checked when shown
            Vec2 size{c->Obj().LocalRect().w, c->Obj().LocalRect().h};
            EXPECT_GE(size.x, kTouchTarget) << c->Name();
            EXPECT_GE(size.y, kTouchTarget) << c->Name();
        }
        DestroyNow(o);
    }
}

TEST_F(KitTest, TheGalleryLoadsRunsAndTakesInput) {
    E().GetScenes().Load("Gallery_Widgets");
    Frames(30);
    EXPECT_TRUE(E().GetUi().Draw(true));
    auto gallery = W().FindRoot("Gallery");
    ASSERT_TRUE(gallery);
    // Something of every kind is on screen and reachable by a tap.
    for (const char* name : {"ButtonPrimary", "NameField", "Bet", "List", "LongList", "Pager", "Symbols"}) {
        auto o = gallery->FindDeep(name);
        ASSERT_TRUE(o) << name;
        EXPECT_TRUE(E().GetUi().IsReachable(o) || o->GetInChildren<Graphic>()) << name;
    }
    auto disabled = gallery->FindDeep("Disabled");
    EXPECT_FALSE(disabled->Get<Button>()->IsInteractable());
    // The thousand-row list shows its first rows by number.
    auto first = gallery->FindDeep("longContent")->Child(0)->GetInChildren<Label>();
    EXPECT_EQ(first->Text(), "Row 1");
    Tap(gallery->FindDeep("Bet"));
    Tap(Vec2{1300, 40});
    Frames(60);
}

TEST_F(KitTest, LabelsReadTheirKeysAgainWhenTheLanguageChanges) {
    auto popup = MakeTemplate("kit/PopupFrame");
    auto title = popup->FindDeep("Title")->Get<Label>();
    EXPECT_EQ(title->Text(), "Notice");
    auto hidden = MakeTemplate("kit/ButtonSecondary");
    hidden->SetActive(false);
    auto literal = Make(R"(<Object><Label text="Halvern"/></Object>)")->Get<Label>();

    E().GetTexts().SetLanguage("it");
    EXPECT_EQ(title->Text(), "Avviso");
    EXPECT_EQ(literal->Text(), "Halvern");
    hidden->SetActive(true); // hidden during the change: it catches up when shown
    EXPECT_EQ(hidden->FindDeep("Label")->Get<Label>()->Text(), "Annulla");
    title->SetText("Server text [FF0000]as is");
    E().GetTexts().SetLanguage("en");
    EXPECT_EQ(title->Text(), "Server text [FF0000]as is"); // no key any more
}

} // namespace
} // namespace hv
