// The settings menu: its records, its requests' bodies, and the pop-up's rows against the back end (a refused
// switch moves back).
#include "account/AccountFixture.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "ui/controls/SwipeToggleComponent.h"

#include "account/records/GuestUserContent.h"
#include "account/settings/HVSlotGameSettingsHandler.h"
#include "account/settings/MenuResponse.h"
#include "account/settings/SettingsRequest.h"
#include "account/settings/SlotGameSettings.h"
#include "account/settings/SlotGameSettingsItemHandler.h"
#include "app/core/AppPlatform.h"
#include "app/core/UserProperty.h"
#include "base/Json.h"
#include "engine/Ui.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Tween.h"
#include "media/FakeAudio.h"
#include "media/sound/AudioClip.h"
#include "media/sound/SoundManager.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"

#include <functional>

namespace hv::test {
namespace {

TEST(SettingsRecords, TheMenuAnswerParsesAsTheScreensExpect) {
    // A missing menu gives no record, while a menu of the wrong kind, such as the object further
    // down, throws. Callers have to expect both.
    EXPECT_FALSE(MenuResponse::Parse(std::string(R"({"tos":"t"})"))) << "no menu, no record";
    auto empty = MenuResponse::Parse(std::string(R"({"menu":[]})"));
    ASSERT_TRUE(empty);
    // An empty menu list is read as an absent one, so screens must test the pointer before they go
    // through the groups.
    EXPECT_FALSE(empty->Menu);
    EXPECT_EQ(empty->TosUrl, "");
    ASSERT_TRUE(empty->UserInfo) << "an absent user line is an empty one";
    EXPECT_FALSE(empty->UserInfo->Desc);
    EXPECT_FALSE(empty->GuestUserInfo);
    EXPECT_THROW(MenuResponse::Parse(std::string(R"({"menu":{}})")), JsonError);
    EXPECT_THROW(MenuResponse::Parse(std::string("not json")), JsonError);

    // Mixes complete and incomplete entries in one answer: a row without an id, a group without
    // rows and an offer with an empty button.
    auto menu = MenuResponse::Parse(std::string(
        R"({"menu":[{"id":"GUST","items":[{"id":"sound","value":"False"},{"name":"no id"}]},{"id":"EA","items":[]}],
            "gucContent":{"msg":[],"btns":[{"text":"Go","cmd":"LOGIN_FB"},{}],"head":["Main"]}})"));
    ASSERT_TRUE(menu && menu->Menu);
    ASSERT_EQ(menu->Menu->size(), 2u);
    ASSERT_TRUE((*menu->Menu)[0]->Items);
    const auto& sound = *(*menu->Menu)[0]->Items->front();
    // The text "False" with a capital reads as false, while a text that is no truth value, like
    // "maybe" below, throws.
    EXPECT_FALSE(sound.Switch());
    EXPECT_FALSE(sound.Icon);
    EXPECT_FALSE((*menu->Menu)[1]->Items) << "a group without rows has none";
    EXPECT_THROW(MenuItemResponse::Parse(std::string(R"({"value":"maybe"})"))->Switch(), JsonError);
    const GuestUserContent& offer = *menu->GuestUserInfo;
    EXPECT_FALSE(offer.Messages) << "an empty list stays absent";
    ASSERT_TRUE(offer.Buttons);
    EXPECT_EQ((*offer.Buttons)[0]->Command, "LOGIN_FB");
    // The empty button keeps its place in the list as an empty entry, so code that goes through
    // the buttons has to check each one.
    EXPECT_FALSE((*offer.Buttons)[1]) << "an empty button object is none";
    EXPECT_EQ(offer.HeadMessage->size(), 1u);
}

TEST(SettingsRecords, SettingRequestsCarryTheirKeyAsText) {
    using Type = SettingsRequest::RequestParameterType;
    // Each setting is paired with the key it is sent under. Push notification goes as "pn", and
    // the type None adds no key, which leaves an empty body.
    struct Case {
        Type type;
        const char* value;
        const char* body;
    } cases[] = {
        {Type::Sound, "True", R"({"sound":"True"})"},
        {Type::Language, "it_IT", R"({"language":"it_IT"})"},
        {Type::PushNotification, "False", R"({"pn":"False"})"},
        {Type::None, "x", "{}"},
    };
    for (const Case& c : cases) {
        auto request = SettingsRequest::CreateSetUserSettingsRequest({c.type, c.value}, {});
        // Both sides are parsed before they are compared, so the spacing of the written text does
        // not matter.
        EXPECT_EQ(Json::Parse(request->GetPostData()), Json::Parse(c.body)) << c.body;
    }
    // An empty user name is left out of the body altogether, and the new password goes inside the
    // first entry of the "credential" list.
    auto change = SettingsRequest::CreatePasswordManagementRequest("", "a@b.c", "old", "new", {});
    Json body = Json::Parse(change->GetPostData());
    EXPECT_FALSE(body.Has("username"));
    EXPECT_EQ(body["credential"][0]["newpwd"].Text(), "new");
}

// Adds to the account fixture a ready switch row and a canvas for the busy dialog, the two things
// that the row tests need from the screen around them.
class SettingsRowTest : public AccountTest {
protected:
    /// A switch row as the pop-up builds it, for a signed-in guest.
    Ref<SlotGameSettingsItemHandler> SoundRow(bool on) {
        Ref<Object> row = E().GetAssets().Instantiate("account/SettingsSwitchRow");
        // Puts the record together as the server would send it: for true the text is
        // {"id":"sound","name":"Sound","value":"true"}.
        auto item = MenuItemResponse::Parse(std::string(R"({"id":"sound","name":"Sound","value":")") +
                                            (on ? "true" : "false") + "\"}");
        Ref<SlotGameSettingsItemHandler> handler = row->Get<SlotGameSettingsItemHandler>();
        // The row takes its record as the one entry of the argument list, the way all rows in
        // these tests are filled.
        handler->SetAsset(Value(), Args{Value(item)});
        return handler;
    }
    /// Gives the busy dialog a canvas of its own, so that it can show.
    void ShowBusyDialogOnACanvas() {
        Ref<Object> canvas = W().Create("StatusDialogCanvas");
        canvas->Add<Canvas>();
        // The lambda holds its own reference to the canvas, so the dialog can ask for it after
        // this method has returned.
        MessagesNeighbours::Get().statusDialogCanvas = [canvas] { return canvas; };
    }
};

// Takes one switch through an accepted change and then a refused one. After each, the toggle, the
// sliding knob, the label and the stored property have to agree.
TEST_F(SettingsRowTest, ASwitchIsStoredOnTheServerAndARefusalMovesItBack) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    Ref<SlotGameSettingsItemHandler> row = SoundRow(true);
    EXPECT_TRUE(row->_Toggle->IsOn());
    EXPECT_TRUE(UserProperty::IsSoundEnable());

    // The sliding switch is looked at only after a frame has run, and its pointer is checked
    // before its knob's position is read.
    Frames(1);
    ASSERT_TRUE(row->swipeToggle);
    // The knob's place when on is the measure for the rest of the test: off is the same distance
    // on the other side, so the later checks expect -onX.
    const float onX = row->swipeToggle->handle->Place().position.x;
    EXPECT_TRUE(row->swipeToggle->isOn);
    EXPECT_EQ(row->_StatusLabel->color, *row->_onMaterial.face);

    row->_Toggle->SetIsOn(false); // the player's tap
    EXPECT_TRUE(row->swipeToggle->switching) << "the knob slides at once";
    ASSERT_TRUE(Pump([&] { return Bodies("/auth/set-user-info").size() == 1; }));
    // Waited for on its own, because the server has the request before the client has its answer,
    // and the property changes only with the answer.
    ASSERT_TRUE(Pump([&] { return !UserProperty::IsSoundEnable(); }));
    EXPECT_EQ(Bodies("/auth/set-user-info")[0]["sound"].Text(), "False");
    EXPECT_EQ(row->_StatusLabel->Text(), "OFF");
    EXPECT_EQ(row->_StatusLabel->color, *row->_offMaterial.face);
    // Applies only when the off look has no outline of its own. In that case the outline of the on
    // look must not stay behind on the label.
    if (!row->_offMaterial.outlineColor) EXPECT_EQ(row->_StatusLabel->outline, 0) << "the on look's outline goes";
    // Gives the slide time to finish, since the knob's position is compared exactly afterwards.
    Frames(30);
    EXPECT_FALSE(row->swipeToggle->isOn) << "the confirmed state, whenever the answer came";
    EXPECT_FLOAT_EQ(row->swipeToggle->handle->Place().position.x, -onX);

    // The server refuses the next change: the switch goes back to where it was, and the alert shows.
    PostText("/control/fault", Json::Parse(R"({"kind":"answer","path":"/auth/set-user-info","times":"1",
        "body":{"alert":{"type":"error","message":{"code":"1001","value":"Not now.","actions":[{"button":"OK","command":""}]}}}})"));
    row->_Toggle->SetIsOn(true);
    // The count covers the whole test, so the refused change is request number two.
    ASSERT_TRUE(Pump([&] { return Bodies("/auth/set-user-info").size() == 2; }));
    Frames(30);
    EXPECT_FALSE(row->_Toggle->IsOn()) << "a refused change leaves the switch as the server has it";
    EXPECT_EQ(row->_StatusLabel->Text(), "OFF");
    EXPECT_FALSE(UserProperty::IsSoundEnable());
    EXPECT_FALSE(row->swipeToggle->isOn) << "the sliding switch went back too";
    EXPECT_FLOAT_EQ(row->swipeToggle->handle->Place().position.x, -onX);
}

// Raises the busy dialog by a single change, by two changes that overlap, and by a change whose
// row is destroyed. In all three the dialog has to go once the answers are in.
TEST_F(SettingsRowTest, TheBusyDialogGoesWithEveryAnswerEvenOnceTheRowIsGone) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    ShowBusyDialogOnACanvas();
    // The owner object is kept because the last part of the test destroys it.
    Ref<Object> owner = E().GetAssets().Instantiate("account/SettingsSwitchRow");
    auto item = MenuItemResponse::Parse(std::string(R"({"id":"pushnotif","name":"Push","value":"true"})"));
    Ref<SlotGameSettingsItemHandler> row = owner->Get<SlotGameSettingsItemHandler>();
    row->SetAsset(Value(), Args{Value(item)});
    Frames(1);
    // Waits first for the given total of requests and then for the dialog to hide. The totals are
    // 1, then 3 after the overlapping pair, then 4.
    auto answered = [&](size_t count) {
        return Pump([&] { return Bodies("/auth/set-user-info").size() == count; }) &&
               Pump([] { return !StatusDialog::pIsActive(); }, 120);
    };

    row->_Toggle->SetIsOn(false);
    EXPECT_TRUE(StatusDialog::pIsActive()) << "busy while the change is on its way";
    EXPECT_TRUE(answered(1));
    // A second change before the first answer: each answer hides, the last one sets the switch.
    row->_Toggle->SetIsOn(true);
    // One frame passes between the two changes, which is enough to start the first but is not a
    // wait for its answer.
    Frames(1);
    row->_Toggle->SetIsOn(false);
    EXPECT_TRUE(answered(3));
    EXPECT_FALSE(row->_Toggle->IsOn());
    // The pop-up closes while the answer is on its way: nobody is left to take it, but the dialog still goes.
    row->_Toggle->SetIsOn(true);
    // Destroys the row at once with its request still out. The row's reference is not used after
    // this point.
    DestroyNow(owner);
    EXPECT_TRUE(answered(4));
}

// Each id in the list has a picture named after it, while a row whose id has none must be left
// with the one drawn in its template.
TEST_F(SettingsRowTest, EachRowShowsThePictureOfItsIdAndARowWithoutOneKeepsTheTemplates) {
    auto row = [&](const char* json) {
        Ref<Object> object = E().GetAssets().Instantiate("account/SettingsRow");
        Ref<SlotGameSettingsItemHandler> handler = object->Get<SlotGameSettingsItemHandler>();
        handler->SetAsset(Value(), Args{Value(MenuItemResponse::Parse(std::string(json)))});
        return handler;
    };
    // The id "settings" has no picture of its own, so this row shows what the template holds, and
    // that name is the one to compare with.
    const std::string kept = row(R"({"id":"settings"})")->_SettingsMenuImage->sprite.name;
    for (const char* id : {"support", "logout", "cngpwd", "register", "login"}) {
        // The text built here lives until the call is over, and the helper parses it within the
        // call, so passing its pointer is enough.
        auto handler = row((std::string(R"({"id":")") + id + R"("})").c_str());
        EXPECT_EQ(handler->_SettingsMenuImage->sprite.name, std::string("settings/") + id);
        // Without this, a template that already showed the expected picture would let the check
        // above pass with nothing assigned.
        EXPECT_NE(handler->_SettingsMenuImage->sprite.name, kept) << id;
    }
    // A local link row takes its picture from the table too, whatever the row's setting.
    Ref<Object> object = E().GetAssets().Instantiate("account/SettingsRow");
    Ref<SlotGameSettingsItemHandler> link = object->Get<SlotGameSettingsItemHandler>();
    // Set on purpose before the row is filled: the picture of a local link must come from the
    // table in spite of it.
    link->isFromRemote = true;
    // A link row is filled with this record and not with a menu item, so SetAsset has to deal with
    // both kinds.
    auto terms = std::make_shared<PlayerTermsLink>();
    terms->Id = "prp";
    terms->Name = "Privacy";
    link->SetAsset(Value(), Args{Value(terms)});
    EXPECT_EQ(link->_SettingsMenuImage->sprite.name, "settings/prp");
}

// The support row writes to the mailbox the server names, or to the edition's own when it names none.
TEST_F(SettingsRowTest, TheSupportRowWritesToTheServersMailboxOrTheEditions) {
    std::vector<std::string> opened;
    // Collects the links in place of opening them. The two rows press in turn, so the first entry
    // is for the row without a mailbox and the second for the one that names its own.
    MessagesNeighbours::Get().openUrl = [&](const std::string& url) { opened.push_back(url); };
    for (const char* json :
         {R"({"id":"support","name":"Help"})", R"({"id":"support","name":"Help","email":"desk@example.com"})"}) {
        Ref<Object> object = E().GetAssets().Instantiate("account/SettingsRow");
        object->Get<SlotGameSettingsItemHandler>()->SetAsset(Value(),
                                                             Args{Value(MenuItemResponse::Parse(std::string(json)))});
        object->Get<Button>()->onClick.Invoke();
    }
    // Taken out before the assertions, because it refers to the local list and a failed assertion
    // would leave the test at once.
    MessagesNeighbours::Get().openUrl = nullptr;
    ASSERT_EQ(opened.size(), 2u);
    // Compared only up to the question mark, so the mailbox is fixed while the subject and text
    // after it stay free to change.
    EXPECT_TRUE(opened[0].starts_with("mailto:support@halvern.example?")) << opened[0];
    EXPECT_TRUE(opened[1].starts_with("mailto:desk@example.com?")) << opened[1];
}

TEST_F(SettingsRowTest, TheTemplatesOwnRowsShowWhenTheMenuListsThemAndSendTheirChanges) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    Ref<Object> popup = E().GetAssets().Instantiate("account/Settings");
    auto handler = popup->Get<SlotGameSettingsHandler>();
    handler->FillSettingMenu(R"({"menu":[{"id":"EA","name":"a@b.c","items":[
        {"id":"sound","name":"Sound","value":"true"},{"id":"lemail","name":"News","value":"false"},
        {"id":"selfex","name":"Self exclusion"},{"id":"clsacct","name":"Close it"}]}]})");
    auto row = [&](const char* name) { return popup->FindDeep(name); };
    // Of the four listed items only "sound" becomes a new row. The other three have rows in the
    // template already, which are switched on instead.
    EXPECT_EQ(handler->_MenuTable->ChildCount(), 1u) << "only the sound row is built";
    ASSERT_TRUE(row("SettingsRow_lemail")->ActiveSelf());
    EXPECT_TRUE(row("SettingsRow_clsacct")->ActiveSelf());
    EXPECT_TRUE(row("SettingsRow_selfex")->ActiveSelf());
    auto news = row("SettingsRow_lemail")->Get<SlotGameSettingsItemHandler>();
    EXPECT_FALSE(news->_Toggle->IsOn());
    EXPECT_EQ(news->_Title->Text(), "News");

    // The toggle is changed as a tap would change it, and the request that follows shows which
    // setting the template has tied to it.
    news->_Toggle->SetIsOn(true); // the template binds the switch to the e-mail setting
    ASSERT_TRUE(Pump([&] { return Bodies("/auth/set-user-info").size() == 1; }));
    EXPECT_EQ(Bodies("/auth/set-user-info")[0]["lemail"].Text(), "True");
    // The label turns to ON after the request has been seen at the server, so it needs a wait of
    // its own.
    ASSERT_TRUE(Pump([&] { return news->_StatusLabel->Text() == "ON"; }));

    // Each confirmation of the close-account question sends one request; cancelling sends none.
    auto close = row("SettingsRow_clsacct")->Get<SlotGameSettingsItemHandler>();
    // Stands in for the player's press: the chosen command is written on the alert, which is then
    // given to the row's callback.
    auto answer = [&](const char* command) {
        auto alert = AlertDialogInfo::GetSimpleAlertDialog("Close?");
        alert->command = command;
        close->CloseRealMoneyCallBack(alert);
    };
    // Cancelling goes first, so if it sent a request the count below would be 2 and not 1.
    answer("CANCEL");
    answer("CONTINUE");
    ASSERT_TRUE(Pump([&] { return Bodies("/auth/close-rmg-account").size() == 1; }));
    // Lets further frames pass after the first request, so a repeated one would still be counted.
    Frames(30);
    EXPECT_EQ(Bodies("/auth/close-rmg-account").size(), 1u);
    EXPECT_FALSE(Bodies("/auth/close-rmg-account")[0]["ZentToken"].Text().empty()) << "the session token goes along";
    // A lost session is the network layer's to tell: the row shows no alert of its own for it.
    HTTPResponse lost;
    lost.responseStatus = ResponseStatus::SessionError;
    lost.alertinfo = AlertDialogInfo::GetSimpleAlertDialog("Signed out.");
    // The listener is called directly with a made-up answer, so no server and no network handler
    // can be the one that raises or holds back the alert.
    close->CloseRealMoneyAccountListner(lost);
    EXPECT_FALSE(AlertDialog::IsPending(lost.alertinfo));
}

// The pop-up needs two things before it fills, the menu and the end of its opening animation. Here
// the menu comes first, so it has to wait for the second.
TEST_F(SettingsRowTest, TheOlderPopupFillsOnceMenuAndAnimationAreThereAndSendsOnlyThePlayersChanges) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    Ref<Object> popup = E().GetAssets().Instantiate("account/SettingsClassic");
    auto handler = popup->Get<HVSlotGameSettingsHandler>();
    handler->SetAsset(
        Value(), Args{Value(std::string(
                     R"({"menu":[{"id":"GUST","name":"Guest 7","items":[{"id":"sound","value":"false","sts":"enabled"},
            {"id":"pushnotif","value":"true","sts":"disabled"},{"id":"logout","name":"Bye","sts":"enabled"}]}]})"))});
    EXPECT_FALSE(handler->isValuesFilled) << "the opening animation has not ended";
    EXPECT_FALSE(handler->_GuestUserContent->ActiveSelf());
    // Stands for the end of the opening animation, the second of the two conditions, and the menu
    // kept until now is filled in during this call.
    handler->PopupTurnedOn();
    EXPECT_TRUE(handler->isValuesFilled);
    EXPECT_TRUE(handler->_GuestUserContent->ActiveSelf());
    EXPECT_EQ(handler->_udidText->Text(), "Guest 7");
    EXPECT_FALSE(handler->_soundCheckBoxToggle->IsOn());
    EXPECT_TRUE(handler->_notificationON->IsOn());
    EXPECT_FALSE(handler->_notificationON->IsInteractable()) << "a disabled row's switch is not usable";
    EXPECT_TRUE(handler->_LogoutContent->ActiveSelf());
    // Filling moves the switches as a tap does, so a few frames are run to let any request set off
    // by it reach the server.
    Frames(5);
    EXPECT_TRUE(Bodies("/auth/set-user-info").empty()) << "filling sends nothing";

    // The refusal is good for one request, which is the player's change just below.
    PostText("/control/fault", Json::Parse(R"({"kind":"answer","path":"/auth/set-user-info","times":"1",
        "body":{"alert":{"type":"error","message":{"code":"1001","value":"Not now.","actions":[{"button":"OK","command":""}]}}}})"));
    handler->_soundCheckBoxToggle->SetIsOn(true);
    ASSERT_TRUE(Pump([&] { return Bodies("/auth/set-user-info").size() == 1; }));
    EXPECT_EQ(Bodies("/auth/set-user-info")[0]["sound"].Text(), "True");
    // The switch shows the new position until the answer comes, so the return to off has to be
    // waited for.
    ASSERT_TRUE(Pump([&] { return !handler->_soundCheckBoxToggle->IsOn(); })) << "a refused change moves back";
}

TEST_F(SettingsRowTest, TheOlderPopupsBusyDialogGoesWithTheAnswerEvenOnceThePopupIsGone) {
    ASSERT_TRUE(SignInGuest(MakeForm()));
    ShowBusyDialogOnACanvas();
    Ref<Object> popup = E().GetAssets().Instantiate("account/SettingsClassic");
    auto handler = popup->Get<HVSlotGameSettingsHandler>();
    handler->SetAsset(Value(), Args{Value(std::string(R"({"menu":[{"id":"GUST","name":"Guest 7","items":[
        {"id":"sound","value":"false","sts":"enabled"},{"id":"pushnotif","value":"false","sts":"enabled"}]}]})"))});
    // Both switches are needed in their filled state, because a pop-up that is not filled yet
    // would not treat the changes below as the player's.
    handler->PopupTurnedOn();
    ASSERT_TRUE(handler->isValuesFilled);
    // The sound switch's answer finds the pop-up; the push switch's comes after the pop-up has gone, so nobody takes
    // it, but the busy dialog goes all the same.
    for (auto toggle : {handler->_soundCheckBoxToggle, handler->_notificationON}) {
        // Counted anew in each pass, so the check below asks for one more request whatever was
        // sent before.
        const size_t sent = Bodies("/auth/set-user-info").size();
        toggle->SetIsOn(true);
        EXPECT_TRUE(StatusDialog::pIsActive()) << "busy while the change is on its way";
        // The pop-up is destroyed after the change has been made but before its answer, and the
        // requests and the dialog are then watched without it.
        if (toggle == handler->_notificationON) DestroyNow(popup);
        EXPECT_TRUE(Pump([&] { return Bodies("/auth/set-user-info").size() == sent + 1; }));
        EXPECT_TRUE(Pump([] { return !StatusDialog::pIsActive(); }, 120)) << "the busy dialog stayed up";
    }
}

// The account's name shows even when the pop-up has no block of that account kind.
TEST_F(SettingsRowTest, TheOlderPopupNamesTheAccountWithoutItsBlock) {
    Ref<Object> popup = E().GetAssets().Instantiate("account/SettingsClassic");
    auto handler = popup->Get<HVSlotGameSettingsHandler>();
    // Takes away the block that an "EA" account would show, which leaves only the name's label to
    // fill.
    handler->_EmailUserContent = {};
    // Here the animation ends before the menu arrives, the reverse of the order used above. The
    // pop-up has to fill in either order.
    handler->PopupTurnedOn();
    handler->SetAsset(Value(),
                      Args{Value(std::string(R"({"menu":[{"id":"EA","name":"ann@example.com","items":[]}]})"))});
    EXPECT_TRUE(handler->isValuesFilled);
    EXPECT_EQ(handler->_udidText->Text(), "ann@example.com");
}

TEST_F(SettingsRowTest, TheOlderPopupsSwitchesSlideItsCloseStopsTheLoopAndAnyOtherDeviceAnswerIsShown) {
    // Declared before the guard below, so it is destroyed after it: the platform lets go of the
    // audio while the object still exists.
    test::FakeAudio audio;
    AppPlatform::SetAudio(&audio);
    struct Unset {
        ~Unset() { AppPlatform::SetAudio(nullptr); } // after a failed assertion too: the engine ends later
    } unset;
    Ref<Object> popup = E().GetAssets().Instantiate("account/SettingsClassic");
    auto handler = popup->Get<HVSlotGameSettingsHandler>();
    // One tween is expected in each list, and the sizes are checked because the first entries are
    // taken without a further test.
    ASSERT_EQ(handler->_soundTweenList.size(), 1u);
    ASSERT_EQ(handler->_notificationTweenList.size(), 1u);
    Ref<Tween> knob = handler->_soundTweenList[0], slider = handler->_notificationTweenList[0];
    struct Step {
        bool on;
        float end;
    };
    // Goes on and then off, so both directions are run. A finished tween stands at exactly 1 for
    // on and 0 for off.
    for (Step step : {Step{true, 1.f}, Step{false, 0.f}}) {
        handler->SetSoundField(step.on);
        handler->SetNotificationField(step.on);
        // Enough frames for both tweens to reach their ends, since the factors are compared
        // without a tolerance.
        Frames(30);
        EXPECT_EQ(knob->Factor(), step.end) << "the sound knob follows the switch " << step.on;
        EXPECT_EQ(slider->Factor(), step.end) << "the notification mark follows the switch " << step.on;
    }

    // An answer whose alert has no message is still the server's word: it is shown, and the busy dialog goes.
    ShowAlertsOnACanvas();
    HTTPResponse answer;
    answer.responseStatus = ResponseStatus::Fail;
    answer.alertinfo = AlertDialogInfo::Parse(Json::Parse(R"({"type":"error","title":"Not now"})"));
    // Makes sure that the answer is the odd case meant here, an alert with a title but no message,
    // before it is handed on.
    ASSERT_TRUE(answer.alertinfo && !answer.alertinfo->message);
    // Busy wraps the listener in a delegate, which is called at once with the answer. The listener
    // shows the alert and the wrapper's part is to take the busy dialog away.
    ServerCall::Busy(HTTPResponseDelegate::Bind(handler.Get(), &HVSlotGameSettingsHandler::GetDeviceListener))(answer);
    EXPECT_TRUE(Pump([] { return !StatusDialog::pIsActive(); }, 120));
    EXPECT_TRUE(AlertDialog::IsActive() || AlertDialog::QueuedCount() > 0);
    // Removes the alert so that it does not stay over the pop-ups closed in the second half.
    AlertDialog::ClearAllAlerts();

    // A looping effect playing while a settings pop-up is open ends with it: the older one as it turns off, the
    // current one on the back key.
    auto sounds = SoundManager::instance();
    // The manager gets a loop source of its own for this part, and it is released again at the end
    // of the test.
    sounds->efxLoop = std::make_unique<AudioSource>();
    Ref<Object> current = E().GetAssets().Instantiate("account/Settings");
    // Pairs each pop-up with its own way of closing. The first entry names the function type, so
    // the plain lambda in the second converts to it.
    for (auto [closing, close] :
         {std::pair{popup, std::function<void()>([&] { handler->PopupTurnedOff(); })},
          {current, [&] { current->GetInChildren<SlotGameSettingsHandler>(true)->OnClickBack(); }}}) {
        sounds->PlayLoop(AudioClips::Find("wheel_spin"), true);
        // Checked before closing, because a loop that never started would pass the final check for
        // nothing.
        ASSERT_TRUE(sounds->efxLoop->IsPlaying());
        close();
        // The reference turns empty once the pop-up is destroyed, so this waits for the whole
        // closing and not just for its start.
        ASSERT_TRUE(Pump([&] { return !closing; }, 600));
        EXPECT_FALSE(sounds->efxLoop->IsPlaying());
    }
    sounds->efxLoop.reset();
}

} // namespace
} // namespace hv::test
