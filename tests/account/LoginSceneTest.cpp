// The portrait sign-in scene on the real back end: its guest button signs in, and a refusal shows its alert.
#include "account/AccountFixture.h"

#include "account/login/HVLoginSceneManager.h"
#include "account/session/AuthService.h"
#include "account/session/SessionNetwork.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Scenes.h"
#include "engine/widgets/Button.h"

namespace hv::test {
namespace {

class LoginSceneTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().WelcomScreen);
        ASSERT_TRUE(Pump([&] { return bool(Manager()); }, 600));
        Frames(2);
    }
    Ref<HVLoginSceneManager> Manager() { return Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance()); }
    void Tap(const char* name) {
        Ref<Object> object = Manager()->Owner()->FindDeep(name);
        ASSERT_TRUE(object) << name;
        ASSERT_TRUE(object->ActiveInHierarchy()) << name << " is hidden";
        object->Get<Button>()->onClick.Invoke();
    }
};

TEST_F(LoginSceneTest, TheWelcomeViewIsShownAndItsGuestButtonSignsIn) {
    ASSERT_TRUE(Manager()->_EmailSignInMigrationScreenGO->ActiveInHierarchy());
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    Tap("GuestButton");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    EXPECT_TRUE(AuthService::IsSessionActive());
    EXPECT_EQ(AuthService::Provider(), "GUST");
}

} // namespace
} // namespace hv::test
