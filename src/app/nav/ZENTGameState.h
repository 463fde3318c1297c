/*
 * Describes each scene as a struct derived from SceneID whose members are its views, so a view is
 * reached by plain member access on its scene. A constructor passes the scene's number and name to
 * the base, then points DefaultView at one of the struct's own views, while each view receives a
 * pointer back to its scene. These pointers name addresses inside one particular object, so
 * callers work with the references returned by the static accessors. The two sign-in scenes share
 * their view members through a common second base.
 */
#pragma once
// The registry of every scene and view, by number and name. Built once, in table order, on first use; it never
// changes afterwards except for the entries' ViewData (which the reset hook clears). Scene and view numbers are
// separate number spaces; view 99 is both the landscape welcome view and "About", and the two sign-in scenes carry
// the same twelve views under different numbers.
//
//   LoadView(&ZENTGameState::SlotLobby().SlotLobbyView);
#include "app/nav/SceneID.h"
#include <vector>

namespace hv {

// Has no data members: the nested structs describe the entries, and the static functions reach the
// one registered set.
class ZENTGameState {
public:
    struct SplashScreenScene final : SceneID {
        // The base is built first, then the views, and this body runs last. A view's constructor
        // can therefore be given a scene whose SceneID part is ready, and DefaultView is set to a
        // view that already exists.
        SplashScreenScene() : SceneID(1, "Common_SplashScreen") { DefaultView = &SplashScreen; }
        ViewID SplashScreen{1, "SplashScreen", this};
    };
    /// The twelve sign-in views, in both sign-in scenes.
    struct SignInViews {
        // The numbers are matched to views by position only. With the table of LoginScene, n[0] =
        // 3 goes to SignIn and n[5] = 99 to WelcomScreen; the portrait table gives 208 and 213 for
        // the same two. Passing an array of another length does not compile, but a table declared
        // with twelve slots and fewer values would be filled up with 0.
        SignInViews(const SceneID* s, const int (&n)[12])
            : SignIn(n[0], "SocialZentSignIn", s), ZENTSignup(n[1], "ZENTSignup", s),
              ZentForgotPassword(n[2], "ZentForgotPassword", s), SocialTOS(n[3], "SocialTOS", s),
              AgeVerificationForm(n[4], "AgeVerificationForm", s), WelcomScreen(n[5], "JXP_Welcome", s),
              Email_Migrate(n[6], "Email_Migrate", s), Email_Conformation(n[7], "Email_Conformation", s),
              Set_Password(n[8], "Set_Password", s), Enter_Password(n[9], "Enter_Password", s),
              Forgot_Password(n[10], "Forgot_Password", s),
              SelfExcludeConfirmation(n[11], "Self_Exclude_Confirmation", s) {}
        // Initialization follows this declaration order whatever the initializer list says, so the
        // two are kept alike. A view added here also needs a slot in both number tables and an
        // entry in All().
        ViewID SignIn, ZENTSignup, ZentForgotPassword, SocialTOS, AgeVerificationForm, WelcomScreen, Email_Migrate,
            Email_Conformation, Set_Password, Enter_Password, Forgot_Password, SelfExcludeConfirmation;
        /// In the order the configuration tests them when it moves a sign-in view to the portrait scene.
        std::vector<const ViewID*> All() const {
            // The order differs from the member order: WelcomScreen comes first, and
            // SelfExcludeConfirmation precedes Forgot_Password. One index means the same view in
            // both scenes, so entry 0 is 99 in one and 213 in the other, and entry 11 is 236 and
            // 233. The pointers lead into this object; the vector is built anew on each call.
            return {&WelcomScreen,       &SignIn,         &Email_Migrate,           &ZENTSignup,
                    &ZentForgotPassword, &SocialTOS,      &AgeVerificationForm,     &Email_Conformation,
                    &Set_Password,       &Enter_Password, &SelfExcludeConfirmation, &Forgot_Password};
        }
    };
    // SceneID has to stay the first base: bases are built in the order listed, and SignInViews
    // hands the scene pointer on to twelve views.
    struct LoginScene final : SceneID, SignInViews {
        // Slots follow the member order of SignInViews, not rising numbers: the last two are 236
        // for Forgot_Password and 234 for SelfExcludeConfirmation. As a static constant the table
        // can be read while the bases are still being built.
        static constexpr int kNumbers[12] = {3, 4, 5, 6, 7, 99, 138, 224, 228, 229, 236, 234};
        LoginScene() : SceneID(3, "Common_Login"), SignInViews(this, kNumbers) { DefaultView = &WelcomScreen; }
    };
    // The view names come from SignInViews and are the same text as in LoginScene, so a name alone
    // does not tell the two scenes' views apart; the number or the owning scene does.
    struct LoginPortraitScene final : SceneID, SignInViews {
        static constexpr int kNumbers[12] = {208, 209, 210, 211, 212, 213, 214, 225, 230, 231, 233, 235};
        LoginPortraitScene() : SceneID(34, "Common_Login_Portrait"), SignInViews(this, kNumbers) {
            DefaultView = &WelcomScreen;
        }
    };
    struct PortraitLaunchScene final : SceneID {
        PortraitLaunchScene() : SceneID(35, "Portrait_Launch_Screen") { DefaultView = &Launch; }
        ViewID Launch{215, "Portrait_Launch", this};
    };
    struct UserProfileScene final : SceneID {
        UserProfileScene() : SceneID(10, "Common_UserProfile") { DefaultView = &UserProfile; }
        ViewID UserProfile{91, "UserProfile", this};
        ViewID SetProfilePic{92, "SetProfilePic", this};
    };
    struct TransactionHistoryScene final : SceneID {
        TransactionHistoryScene() : SceneID(11, "Common_TransactionHistory") { DefaultView = &TransactionHistory; }
        ViewID TransactionHistory{93, "TransactionHistory", this};
    };
    struct SettingsScene final : SceneID {
        SettingsScene() : SceneID(12, "Common_Settings") { DefaultView = &Settings; }
        ViewID Settings{94, "Settings", this};
        ViewID Language{95, "Language", this};
        ViewID PlayMode{96, "Playmode", this};
        ViewID PasswordManagement{97, "PasswordManagement", this};
        ViewID HowToPlay{98, "HowToPlay", this};
        // Login stands before Settings in the table, so a search by number that stops at its first
        // match finds the welcome view for 99 and not this one. Use the owning scene as well when
        // looking up this number.
        ViewID About{99, "About", this};
        ViewID HelpAndSupport{100, "HelpAndSupport", this};
        ViewID Feedback{101, "Feedback", this};
        ViewID Logout{102, "Logout", this};
        ViewID PrivacyPolicy{103, "PrivacyPolicy", this};
        ViewID TermsOfService{104, "TermsOfService", this};
        // Lies outside the run 94 to 104 of the other settings views, so a range check on that run
        // does not cover it.
        ViewID SelfExclusionPage{136, "SelfExclusionPage", this};
    };
    struct BuyChipsScene final : SceneID {
        BuyChipsScene() : SceneID(15, "Common_BuyChips") { DefaultView = &BuyChips; }
        ViewID BuyChips{131, "BuyChips", this};
    };
    struct AddFundsScene final : SceneID {
        AddFundsScene() : SceneID(21, "Common_AddFunds") { DefaultView = &AddFunds; }
        ViewID AddFunds{137, "AddFunds", this};
    };
    struct WithdrawFundsScene final : SceneID {
        WithdrawFundsScene() : SceneID(16, "Common_WithdrawFunds") { DefaultView = &WithdrawFunds; }
        ViewID WithdrawFunds{117, "WithdrawFunds", this};
        ViewID WithdrawPolicy{118, "WithdrawPolicy", this};
    };
    // Three of this scene's views repeat names used elsewhere: TransactionHistory is 120 here and
    // 93 in its own scene, AddFunds is 121 against 137, and BuyChips is 123 against 131. They are
    // separate entries with separate view data.
    struct AccountFundsScene final : SceneID {
        AccountFundsScene() : SceneID(17, "Common_AccountFunds") { DefaultView = &AccountFunds; }
        ViewID AccountFunds{119, "AccountFunds", this};
        ViewID TransactionHistory{120, "TransactionHistory", this};
        ViewID AddFunds{121, "AddFunds", this};
        ViewID BuyChips{123, "BuyChips", this};
    };
    struct ApplicationLauncherScene final : SceneID {
        // The scene is named "Launcher" and its view "ApplicationLauncher", so one text cannot
        // stand in for the other.
        ApplicationLauncherScene() : SceneID(24, "Launcher") { DefaultView = &Launcher; }
        ViewID Launcher{132, "ApplicationLauncher", this};
    };
    struct SwitchGameScene final : SceneID {
        SwitchGameScene() : SceneID(37, "SwitchGame") { DefaultView = &Slot; }
        ViewID Slot{139, "Slot", this};
        ViewID Brix{140, "Brix", this};
        ViewID BrixGame{141, "BrixGame", this};
        // Shares its member name with the view of HVSportsWebScene, but that one has number 207
        // and the text "HV_Sports_Web".
        ViewID HVSportsWebView{142, "HVSportsWeb", this};
        ViewID LoginLandscapeView{217, "LoginLandscapeView", this};
        ViewID LoginPortraitView{218, "LoginPortraitView", this};
        ViewID VIPLobbyView{227, "VIPLobbyView", this};
        ViewID SlotWebGameView{232, "SlotWebGameView", this};
        // This and the next two are the highest view numbers; the next one below is 236. Code that
        // stores or indexes view numbers has to cover values up to 2370, with a wide gap in
        // between.
        ViewID TrellisLinkPortrait{2368, "TrellisLinkPortrait", this};
        ViewID TrellisLinkPortraitWebView{2369, "TrellisLinkPortraitWebView", this};
        ViewID TrellisPriorityPassPortrait{2370, "TrellisPriorityPassPortrait", this};
    };
    // The three slot machine scenes count up, 25, 26 and 27, while their views count down, 204,
    // 203 and 202. A view number therefore cannot be worked out from a scene number with a fixed
    // offset.
    struct SlotMachineScene final : SceneID {
        SlotMachineScene() : SceneID(25, "SlotMachine_5x4") { DefaultView = &SlotScene; }
        ViewID SlotScene{204, "SlotMachine", this};
    };
    struct SlotMAchineScene3x1 final : SceneID {
        SlotMAchineScene3x1() : SceneID(26, "SlotMachine_3x1") { DefaultView = &SlotScene3x1; }
        // The view's text has a capital X and no underscore, unlike the scene's "SlotMachine_3x1";
        // the 3x3 scene below uses one text for both.
        ViewID SlotScene3x1{203, "SlotMachine3X1", this};
    };
    struct SlotMAchineScene3x3 final : SceneID {
        SlotMAchineScene3x3() : SceneID(27, "SlotMachine_3x3") { DefaultView = &SlotScene3x3; }
        ViewID SlotScene3x3{202, "SlotMachine_3x3", this};
    };
    struct SlotLobbyScene final : SceneID {
        SlotLobbyScene() : SceneID(29, "JXP_Lobby") { DefaultView = &SlotLobbyView; }
        ViewID SlotLobbyView{201, "SlotLobby", this};
    };
    struct WebCasinoScene final : SceneID {
        WebCasinoScene() : SceneID(30, "JXP_Game") { DefaultView = &WebCasino; }
        ViewID WebCasino{200, "WebCasino", this};
    };
    struct SlotLobbySceneVip final : SceneID {
        SlotLobbySceneVip() : SceneID(40, "Casino_VIP_Lobby") { DefaultView = &SlotLobbyVIPView; }
        // The text is spelled with a capital L in second place, so an exact comparison has to use
        // that spelling.
        ViewID SlotLobbyVIPView{226, "SLotLobbyVIP", this};
    };
    struct BRIXGameScene final : SceneID {
        BRIXGameScene() : SceneID(32, "BRIX_Game") { DefaultView = &BRIXGameView; }
        ViewID BRIXGameView{206, "BRIXGame", this};
    };
    struct BRIXLobbyScene final : SceneID {
        BRIXLobbyScene() : SceneID(31, "BRIX_Lobby") { DefaultView = &BRIXLobbyView; }
        ViewID BRIXLobbyView{205, "BRIXLobby", this};
    };
    struct HVSportsWebScene final : SceneID {
        HVSportsWebScene() : SceneID(33, "HV_Sports_Web") { DefaultView = &HVSportsWebView; }
        ViewID HVSportsWebView{207, "HV_Sports_Web", this};
    };
    // The one web scene with two views: 216 is the default, and 219 has to be asked for
    // explicitly.
    struct HVWebScene final : SceneID {
        HVWebScene() : SceneID(36, "HV_Web_Screen") { DefaultView = &HVWebView; }
        ViewID HVWebView{216, "HV_Web", this};
        ViewID HVLandingView{219, "HV_LandingView", this};
    };
    // The trellis scenes are numbered 41, 38 and 42 and their views 220, 221 and 222. In each of
    // the three, scene and view carry the same text, so a lookup by name must know which kind it
    // wants.
    struct HVTrellisLinkScene final : SceneID {
        HVTrellisLinkScene() : SceneID(41, "HV_Sports_LinkTrellis") { DefaultView = &HVTrellisLinkView; }
        ViewID HVTrellisLinkView{220, "HV_Sports_LinkTrellis", this};
    };
    struct HVTrellisLinkLandscape final : SceneID {
        HVTrellisLinkLandscape() : SceneID(38, "HV_LinkTrellis_Landscape") { DefaultView = &HVTrellisLandscapeView; }
        ViewID HVTrellisLandscapeView{221, "HV_LinkTrellis_Landscape", this};
    };
    struct HVTrellisLinkPortrait final : SceneID {
        HVTrellisLinkPortrait() : SceneID(42, "HV_LinkTrellis_Portrait") { DefaultView = &HVTrellisPortraitView; }
        ViewID HVTrellisPortraitView{222, "HV_LinkTrellis_Portrait", this};
    };
    // Last in table order although its number is 39; the highest scene number is 42.
    struct HVLineBustingScene final : SceneID {
        HVLineBustingScene() : SceneID(39, "HV_Line_Busting") { DefaultView = &HVLineBustingView; }
        ViewID HVLineBustingView{223, "HV_Line_Busting", this};
    };

    static const SplashScreenScene& SplashScreen();
    static const LoginScene& Login();
    static const LoginPortraitScene& LoginPortrait();
    static const PortraitLaunchScene& LaunchScene();
    static const UserProfileScene& UserProfile();
    static const TransactionHistoryScene& TransactionHistory();
    static const SettingsScene& Settings();
    static const BuyChipsScene& BuyChips();
    static const AddFundsScene& AddFunds();
    // The accessor is spelled with a capital D, unlike the scene type and its WithdrawFunds view.
    static const WithdrawFundsScene& WithDrawFunds();
    static const AccountFundsScene& AccountFunds();
    static const ApplicationLauncherScene& ApplicationLauncher();
    static const SwitchGameScene& SwitchGame();
    static const SlotMachineScene& SlotMachine();
    static const SlotMAchineScene3x1& SlotMachine3x1();
    static const SlotMAchineScene3x3& SlotMachine3x3();
    static const SlotLobbyScene& SlotLobby();
    static const WebCasinoScene& WebCasino();
    static const SlotLobbySceneVip& SlotLobbyVip();
    static const BRIXGameScene& BRIXGame();
    static const BRIXLobbyScene& BRIXLobby();
    static const HVSportsWebScene& HVSportsWeb();
    static const HVWebScene& HVWebScreen();
    static const HVTrellisLinkScene& HVTrellisLink();
    static const HVTrellisLinkLandscape& HVTrellisLandscape();
    static const HVTrellisLinkPortrait& HVTrellisPortrait();
    static const HVLineBustingScene& HVLineBusting();

    /// Every scene, in table order.
    static const std::vector<const SceneID*>& Scenes();
};

} // namespace hv
