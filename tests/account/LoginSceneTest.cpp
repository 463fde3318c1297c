// The portrait sign-in scene on the real back end: its guest button signs in, and a refusal shows its alert.
#include "account/AccountFixture.h"
// The user state forward-declares the alert message with the other tag; the two headers meet here.
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "net/AlertDialogInfo.h"

#include "account/login/HVLoginSceneManager.h"
#include "account/session/AuthService.h"
#include "account/session/SessionNetwork.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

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
    Ref<Object> Find(const char* name) { return Manager()->Owner()->FindDeep(name); }
    bool Shown(const char* name) {
        Ref<Object> object = Find(name);
        return object && object->ActiveInHierarchy();
    }
    void Type(const char* field, const std::string& text) { Find(field)->Get<InputField>()->SetText(text); }
    std::string Typed(const char* field) { return Find(field)->Get<InputField>()->Text(); }
    std::string Error(const char* name) { return Find(name)->Get<Label>()->Text(); }
    /// Opens the registration view and creates an account.
    void Register(const std::string& email, const std::string& password) {
        Tap("RegisterButton");
        ASSERT_TRUE(Pump([&] { return Shown("RegisterSubmit"); }, 600));
        Type("RegisterEmail", email);
        Type("RegisterPassword", password);
        Tap("RegisterSubmit");
        ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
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

TEST_F(LoginSceneTest, ANewAccountSignsInWithItsEmail) {
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    Register("ann@example.com", "long-secret-1");
    EXPECT_TRUE(AuthService::IsSessionActive());
    EXPECT_EQ(AuthService::Provider(), "HVQT");
    auto bodies = Bodies("/auth/signup");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["useremail"].Text(), "ann@example.com");
    EXPECT_EQ(LogText().find("long-secret-1"), std::string::npos) << "the password reached the log";
}

TEST_F(LoginSceneTest, AShortPasswordIsShownBesideTheFieldAndNothingIsSent) {
    Tap("RegisterButton");
    ASSERT_TRUE(Pump([&] { return Shown("RegisterSubmit"); }, 600));
    Type("RegisterEmail", "bob@example.com");
    Type("RegisterPassword", "short");
    Tap("RegisterSubmit");
    EXPECT_TRUE(Shown("RegisterError"));
    EXPECT_EQ(Error("RegisterError"), NetText("LOGIN_PASSWORD_SHORT"));
    EXPECT_EQ(Typed("RegisterPassword"), "short");
    EXPECT_FALSE(AuthService::Instance().HasPendingLogin());
}

TEST_F(LoginSceneTest, AWrongPasswordIsShownBesideTheFieldKeepsTheInputAndTheRightOneSignsIn) {
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    Register("cleo@example.com", "right-password");
    AuthService::LogoutApp(false);
    ASSERT_TRUE(Pump([&] { return Shown("SignInButton"); }));

    Tap("SignInButton");
    ASSERT_TRUE(Pump([&] { return Shown("SigninSubmit"); }, 600));
    Type("SigninEmail", "cleo@example.com");
    Type("SigninPassword", "wrong-password");
    Tap("SigninSubmit");
    ASSERT_TRUE(Pump([&] { return Shown("SigninError"); }));
    EXPECT_FALSE(Error("SigninError").empty());
    EXPECT_EQ(Typed("SigninEmail"), "cleo@example.com");
    EXPECT_EQ(Typed("SigninPassword"), "wrong-password");
    EXPECT_FALSE(AuthService::Instance().HasPendingLogin()) << "a refusal frees the next sign-in";

    Type("SigninPassword", "right-password");
    Tap("SigninSubmit");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    EXPECT_EQ(Bodies("/auth/signin").back()["checkEmail"].Text(), "false") << "e-mail sign-in writes it lower case";
    std::string log = LogText();
    EXPECT_EQ(log.find("right-password"), std::string::npos);
    EXPECT_EQ(log.find("wrong-password"), std::string::npos);
}

} // namespace
} // namespace hv::test
