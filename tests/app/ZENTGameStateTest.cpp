// The scene and view registry: its size, defaults, and the two equalities as features meet them.
#include "app/nav/ZENTGameState.h"
#include <gtest/gtest.h>
#include <set>

namespace hv {
namespace {

using S = ZENTGameState;

TEST(ZENTGameStateTest, TwentySevenScenesAndSeventySixViewsEachDefaultingToItsOwn) {
    size_t views = 0;
    // A set drops duplicates, so its size matches the scene count only when no two scenes share a
    // number.
    std::set<int> sceneNumbers;
    for (auto* scene : S::Scenes()) {
        views += scene->Views().size();
        sceneNumbers.insert(scene->SceneId);
        // This is an ASSERT because the next line reads through the pointer and a null default
        // would crash the run.
        ASSERT_TRUE(scene->DefaultView) << scene->SceneName;
        EXPECT_EQ(scene->DefaultView->Scene, scene) << scene->SceneName;
        EXPECT_EQ(scene->ViewType(), ViewID::Type::Scene);
        for (auto* view : scene->Views())
            EXPECT_EQ(view->Scene, scene);
    }
    EXPECT_EQ(S::Scenes().size(), 27u);
    EXPECT_EQ(sceneNumbers.size(), 27u);
    EXPECT_EQ(views, 76u);
    // Comparing addresses proves that the default is the scene's own member object, which an equal
    // view number alone would not show.
    EXPECT_EQ(S::SlotLobbyVip().DefaultView, &S::SlotLobbyVip().SlotLobbyVIPView);
    EXPECT_EQ(S::HVLineBusting().DefaultView->ViewName, "HV_Line_Busting");
    EXPECT_EQ(S::SwitchGame().TrellisPriorityPassPortrait.ViewId, 2370);
    EXPECT_EQ(S::LoginPortrait().Views().front()->ViewName, "SocialZentSignIn");
}

TEST(ZENTGameStateTest, ViewEqualityIsByNumberAndSceneEqualityBetweenScenes) {
    // View equality looks at the number alone, so two views of different scenes that both carry 99
    // count as equal. Code that must tell them apart has to compare their scenes too.
    EXPECT_TRUE(ViewID::AreEqual(&S::Settings().About, &S::Login().WelcomScreen)); // both 99
    EXPECT_FALSE(ViewID::AreEqual(&S::Login().SignIn, &S::LoginPortrait().SignIn));
    EXPECT_FALSE(ViewID::AreEqual(&S::SlotLobby(), &S::SlotLobby())); // a scene reference is never view-equal
    EXPECT_TRUE(SceneID::AreEqual(&S::SlotLobby(), &S::SlotLobby()));
    EXPECT_TRUE(SceneID::AreEqual(S::SlotLobby().SlotLobbyView.Scene, &S::SlotLobby()));
    // The same pair gives different answers depending on which side is asked: the view refuses a
    // scene, while the scene accepts the view's back pointer on the next line.
    EXPECT_FALSE(S::SlotLobby().SlotLobbyView.Equals(&S::SlotLobby()));
    EXPECT_TRUE(S::SlotLobby().Equals(S::SlotLobby().SlotLobbyView.Scene));
    // Null is accepted on either side: one null is unequal to anything real, and two nulls are
    // equal.
    EXPECT_FALSE(ViewID::AreEqual(&S::SlotLobby().SlotLobbyView, nullptr));
    EXPECT_TRUE(ViewID::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(SceneID::AreEqual(nullptr, &S::SlotLobby()));
    EXPECT_EQ(S::SlotLobby().LogName(), "JXP_Lobby");
    EXPECT_EQ(S::SlotLobby().SlotLobbyView.LogName(), "SlotLobby");
}

} // namespace
} // namespace hv
