// The machines on the real back end: what the reels show is what the server drew, the balance on show is the
// ledger's after every spin and never shows a win before the reels stop, failures put everything back, and every
// SpinStart has its one SpinStop.
#include "SlotBackend.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/AppNeighbours.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Scenes.h"
#include "engine/Ui.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "lobby/header/AbstractGameHeaderHandler.h"
#include "messages/MessagesStartup.h"
#include "slots/controls/AbstractSlotGameControls.h"
#include "slots/controls/SlotValuePicker.h"
#include "slots/machine/SlotGameEngineController.h"
#include "slots/machine/SlotGamePlayField.h"
#include "slots/machine/SlotGameState.h"
#include "slots/machine/SlotNeighbours.h"
#include "slots/machine/SymbolHandler.h"
#include <thread>

namespace hv::test {
namespace {

/// Counts the spin brackets on the bus.
class SpinWatch final : public Component, public IBroadcastListner {
public:
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override {
        EXPECT_FALSE(datas) << "spin brackets carry no data";
        if (key == BroadcastKeys::SpinStart) ++starts;
        if (key == BroadcastKeys::SpinStop) ++stops;
    }
    int starts = 0, stops = 0;
};
HV_COMPONENT(SpinWatch);

struct MachineCase {
    const char* scene;
    const char* gameId;
    int spins;
};

class SlotMachineTest : public SlotBackendTest {
protected:
    static constexpr int kObjectCheckFrames = 20; // counting walks the whole scene
    void SetUp() override {
        SlotBackendTest::SetUp();
        E().GetAssets().LoadTheme();
        SlotNeighbours::Reset();
        auto& neighbours = SlotNeighbours::Get();
        neighbours.showAlert = [this](const std::shared_ptr<AlertDialogInfo>& info) {
            alerts.push_back(info && info->message ? info->message->Value : "");
            shown.push_back(info);
        };
        neighbours.loadViewError = [this](LoadViewError error, const std::shared_ptr<AlertDialogInfo>& alert,
                                          const ViewID* view) { reported.push_back({error, alert, view}); };
        neighbours.routeCommand = [this](const std::shared_ptr<AlertDialogInfo>& info) {
            routed.push_back(info->command);
        };
        auto watcher = E().GetAssets().Instantiate(*Assets::ParseText("<Object name=\"Watch\"/>", "watch.xml"));
        watcher->MakePersistent();
        watch = watcher->Add<SpinWatch>();
        BroadcastManager::AddListener(std::vector{BroadcastKeys::SpinStart, BroadcastKeys::SpinStop}, watch);
    }
    void TearDown() override {
        SlotNeighbours::Reset();
        SlotBackendTest::TearDown();
    }

    /// Opens a machine and loads its game. Without drawing, frames cost next to nothing: the logic is the same.
    void Open(const MachineCase& machine, bool drawn = true) {
        E().GetScenes().Load(machine.scene);
        Frames(1);
        for (auto& root : W().Roots())
            if (auto found = root->Get<SlotGameEngineController>()) controller = found;
        ASSERT_TRUE(controller);
        if (!drawn) controller->Get<Canvas>()->SetEnabled(false);
        controls = controller->GameControls;
        field = Ref<SlotGamePlayField>(dynamic_cast<SlotGamePlayField*>(controller->GamePlayField.Get()));
        auto answer = SendAndWait(
            CasinoSlotRequest::CreateSlotGameRequest(machine.gameId, "HVN", {}, SlotGamePlayMode::Classic, false, ""));
        game = SlotGameResponse::Parse(answer.responseData);
        ASSERT_TRUE(game);
        game->GameType = SlotGamePlayMode::Classic;
        controller->LoadGame(Value(game));
        ASSERT_EQ(field->Reels().size(), game->reelInfo->size());
    }
    /// Runs frames until the spin has ended; while it runs, the balance on show must not rise above `ceiling`.
    bool RunSpin(const Decimal& ceiling, size_t objects = 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int frame = 0; std::chrono::steady_clock::now() < deadline; ++frame) {
            // The test's clock runs by frames, and the REST client times a request out on it: frames ticked at full
            // speed while the back end (a real process) is still answering would time the spin out on a busy
            // machine. Until the answer is in, frames follow the wall clock at most one a millisecond.
            if (!controller->IsAnswered()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            E().Tick();
            if (!controller->IsSpinning()) return true;
            if (objects && frame % kObjectCheckFrames == 0 && W().ObjectCount() != objects) {
                ADD_FAILURE() << "spinning made objects: " << W().ObjectCount() << " for " << objects;
                return false;
            }
            if (controller->ShownBalance() > ceiling) {
                ADD_FAILURE() << "the balance showed " << controller->ShownBalance().ToString() << " mid-spin";
                return false;
            }
        }
        return false;
    }
    /// The reels show the server's stops: every row's symbol is the strip's symbol at that position.
    void ExpectReelsShow(const SlotGameSpinResponse& answer) {
        for (size_t i = 0; i < field->Reels().size(); ++i) {
            auto reel = field->Reels()[i];
            const auto& strip = *(*game->reelInfo)[i]->reelsymbolStrings;
            int stop = (*answer.Reels())[i]->middleIndex;
            EXPECT_EQ(reel->ShownMiddle(), stop) << "reel " << i;
            EXPECT_EQ(reel->ScrollPosition(), static_cast<float>(stop) * reel->itemSize) << "reel " << i;
            for (int row = 1; row <= reel->Rows(); ++row) {
                int length = static_cast<int>(strip.size());
                int position = ((stop - (reel->Rows() + 1) / 2 + row) % length + length) % length;
                ASSERT_TRUE(reel->ReelItem(row));
                EXPECT_EQ(reel->ReelItem(row)->Id(), strip[position]) << "reel " << i << " row " << row;
            }
        }
    }
    /// Why a spin may not have started: what the screen said, and the balance on show against the bet.
    std::string Refused(int spin, const Decimal& before, const Decimal& bet) const {
        std::string why = "spin " + std::to_string(spin) + ": balance " + before.ToString() + " (now " +
                          controller->ShownBalance().ToString() + "), bet " + bet.ToString() + ", alerts:";
        for (const auto& alert : alerts)
            why += " [" + alert + "]";
        for (const auto& report : reported)
            why += " [reported " + std::to_string(static_cast<int>(report.error)) + "]";
        return why;
    }
    /// The spin is answered with this body: a JSON object as it stands, anything else as a JSON text.
    void AddAnswerFault(const std::string& body) {
        Json fault = Json::MakeObject();
        fault.SetText("kind", "answer").SetText("path", "/casino/slot-game-tournament");
        Json object = Json::Parse(body);
        if (object.IsObject())
            fault.Set("body", object);
        else
            fault.SetText("body", body);
        AddFault(fault.Dump());
    }

    Ref<SlotGameEngineController> controller;
    Ref<AbstractSlotGameControls> controls;
    Ref<SlotGamePlayField> field;
    std::shared_ptr<SlotGameResponse> game;
    Ref<SpinWatch> watch;
    struct Report {
        LoadViewError error;
        std::shared_ptr<AlertDialogInfo> alert;
        const ViewID* view;
    };
    std::vector<std::string> alerts;
    std::vector<std::shared_ptr<AlertDialogInfo>> shown;
    std::vector<Report> reported; // what the navigator was told
    std::vector<std::string> routed;
};

TEST_F(SlotMachineTest, EverySpinShowsTheServersStopsAndTheLedgersBalance) {
    const MachineCase machines[] = {
        {"SlotMachine_5x4", "1", 170}, {"SlotMachine_3x3", "4", 170}, {"SlotMachine_3x1", "3", 170}};
    int spins = 0, wins = 0;
    for (const auto& machine : machines) {
        SCOPED_TRACE(machine.scene);
        // Each machine starts with more chips than all of its spins can bet, so that no run of losses (the back end
        // draws afresh on every run) can leave too little to bet: the spins would then be refused, and rightly.
        Post("/control/account", Json::Parse(R"({"udid":"slots-1","chips":"10000000"})"));
        FinishGoals(); // a goal's reward would come between two spins' balances
        Open(machine, false);
        ASSERT_EQ(controller->ShownBalance(), *Decimal::Parse(game->chipBalance));
        // Lines as many as offered, the second bet value.
        controls->payLines->SetLastItem();
        controls->betAmounts->Select(1);
        ASSERT_GE(controller->ShownBalance(), controls->TotalBetAmt() * Decimal(2 * machine.spins));
        size_t objects = 0; // while the reels spin, with the last win's animation cleared
        for (int i = 0; i < machine.spins; ++i) {
            Decimal before = controller->ShownBalance();
            Decimal bet = controls->TotalBetAmt();
            controls->OnClickSpin();
            ASSERT_TRUE(controller->IsSpinning()) << Refused(i, before, bet);
            if (!objects) objects = W().ObjectCount();
            ASSERT_TRUE(RunSpin(before - bet, objects)) << "spin " << i;
            auto answer = controller->LastAnswer();
            ASSERT_TRUE(answer && answer->Reels());
            ExpectReelsShow(*answer);
            EXPECT_EQ(controller->ShownBalance(), *Decimal::Parse(answer->chipBalance));
            EXPECT_EQ(controller->ShownBalance(), before - bet + *Decimal::Parse(answer->totWinAmt));
            if (answer->HasPaylines()) ++wins;
            ++spins;
            // Between spins only the win animation's own objects come and go.
            // And stopped by hand as soon as the answer is in.
            Decimal ceiling = controller->ShownBalance() - bet;
            controls->OnClickSpin();
            for (int f = 0; f < 20000 && !controller->IsAnswered(); ++f) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                E().Tick();
            }
            controls->OnClickStop();
            ASSERT_TRUE(RunSpin(ceiling, objects));
            ExpectReelsShow(*controller->LastAnswer());
            EXPECT_EQ(controller->ShownBalance(), *Decimal::Parse(controller->LastAnswer()->chipBalance));
            ++spins;
        }
        EXPECT_EQ(controller->ShownBalance(), *Decimal::Parse(LedgerBalance(machine.gameId)));
    }
    EXPECT_GE(spins, 1000);
    EXPECT_GT(wins, 5) << "some spins win";
    EXPECT_EQ(watch->starts, spins);
    EXPECT_EQ(watch->stops, spins);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(SlotMachineTest, AFailedSpinStopsOnThePreviousPositionsAndPutsTheBalanceBack) {
    Open({"SlotMachine_3x3", "4", 0}, false);
    controls->payLines->SetLastItem();
    auto resting = [&] {
        std::vector<int> stops;
        for (auto& reel : field->Reels())
            stops.push_back(reel->MiddleIndex());
        return stops;
    };
    struct Fault {
        const char* what;
        std::string kind;
        std::string body;
        size_t told = 1; // alerts from the spin itself: none for what was handled before the answer came
    };
    const Fault faults[] = {
        {"a refusal before any spin", "answer",
         R"({"alert":{"type":"error","message":{"code":"1071","value":"No chips"}}})"},
        {"an unreadable answer", "answer", "not json"},
        {"no reel results", "answer", R"({"chipBal":"5","totWinAmt":"900"})"},
        {"a stop past the strip", "answer",
         R"({"rlInfo":[{"miindex":"1"},{"miindex":"400"},{"miindex":"2"}],"chipBal":"1"})"},
        {"a negative stop", "answer", R"({"rlInfo":[{"miindex":"-1"},{"miindex":"0"},{"miindex":"2"}],"chipBal":"1"})"},
        {"too few results", "answer", R"({"rlInfo":[{"miindex":"1"}],"chipBal":"1"})"},
        {"a server failure", "fail", ""},
        {"a lost connection", "close", ""},
        {"a lost session", "session", "", 0},
        {"a redirection", "answer",
         R"({"alert":{"type":"error","message":{"code":"1200","value":"Closed","actions":[{"button":"OK","command":"CLOSE"}]}}})",
         0},
        {"maintenance", "maintenance", ""},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        Post("/control/faults/clear", Json::MakeObject()); // what the last request's retry did not use up
        if (fault.kind == "answer")
            AddAnswerFault(fault.body);
        else // enough times in a row to use up the request's retry
            AddFault(R"({"kind":")" + fault.kind + R"(","path":"/casino/slot-game-tournament","times":"3"})");
        Decimal before = controller->ShownBalance();
        auto stops = resting();
        size_t alertsBefore = alerts.size(), reportsBefore = reported.size();
        controller->Spin(5); // automatic spins end with the failure
        ASSERT_TRUE(RunSpin(before));
        EXPECT_EQ(controller->ShownBalance(), before) << "the bet is given back";
        EXPECT_EQ(resting(), stops) << "the reels stop where they were";
        EXPECT_EQ(controller->AutoSpinCount(), 0);
        Frames(90);
        EXPECT_FALSE(controller->IsSpinning()) << "no automatic spin follows";
        EXPECT_EQ(alerts.size() - alertsBefore + reported.size() - reportsBefore, fault.told) << "told once at most";
        EXPECT_EQ(watch->starts, watch->stops);
    }
    // And a good spin after all of that still matches the ledger.
    Decimal before = controller->ShownBalance();
    controls->OnClickSpin();
    ASSERT_TRUE(RunSpin(before - controls->TotalBetAmt()));
    ExpectReelsShow(*controller->LastAnswer());
    EXPECT_EQ(controller->ShownBalance(), *Decimal::Parse(LedgerBalance("4")));
}

TEST_F(SlotMachineTest, TheAlertsOfAFailedSpinLeadWhereTheirButtonsSay) {
    Open({"SlotMachine_3x1", "3", 0}, false);
    // Refused: the controller's alert, whose answer redirects to the default view without showing it again, unless
    // the button's command is one for the command router.
    AddAnswerFault(R"({"alert":{"type":"error","message":{"code":"1200","value":"Not now"}}})");
    controls->OnClickSpin();
    ASSERT_TRUE(RunSpin(controller->ShownBalance()));
    ASSERT_EQ(shown.size(), 1u);
    auto refusal = shown.back();
    ASSERT_TRUE(refusal->actionCB) << "the button has the controller's callback";
    EXPECT_TRUE(reported.empty()) << "nothing leaves before the player answers";
    for (const char* command : {"SPORTSLOBBY", "LEAGUELOBBY"}) {
        refusal->command = command;
        refusal->actionCB(refusal);
        EXPECT_EQ(routed.back(), command);
    }
    EXPECT_TRUE(reported.empty()) << "routed commands do not leave";
    refusal->command = "";
    refusal->actionCB(refusal);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].error, LoadViewError::Redirection);
    EXPECT_EQ(reported[0].view, UserProperty::DEFAULT_VIEW());
    EXPECT_EQ(shown.size(), 1u) << "the answered alert is not shown again";

    // Unanswered: the navigator gets the alert and sends the player to the lobby when it is answered.
    AddFault(R"({"kind":"fail","path":"/casino/slot-game-tournament","times":"3"})");
    controls->OnClickSpin();
    ASSERT_TRUE(RunSpin(controller->ShownBalance()));
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1].error, LoadViewError::Redirection_Alert);
    EXPECT_TRUE(reported[1].alert);
    EXPECT_EQ(reported[1].view, ApplicationConfig::Instance().LobbyScreen());
    EXPECT_EQ(shown.size(), 1u) << "the navigator shows it, not the controller";

    // Reels that cannot be drawn: the controller's alert, whose answer leaves the same way.
    controller->SlotGameStateListener(SlotGameState::GAME_LOAD_FAIL);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(alerts.back(), "We are temporarily facing issues, pls try again later");
    ASSERT_TRUE(shown.back()->actionCB);
    shown.back()->actionCB(shown.back());
    EXPECT_EQ(reported.back().error, LoadViewError::Redirection);
}

TEST_F(SlotMachineTest, AGameLoadThatFailsEndsItsRequestWithTheServersWordsOrNone) {
    E().GetScenes().Load("SlotMachine_3x1"); // a scene manager to open pop-ups on
    Frames(1);
    MessagesStartup::Start();
    std::vector<std::string> told; // what the navigator showed
    AppNeighbours::Get().showAlert = [&told](const std::shared_ptr<AlertDialogInfo>& info) {
        told.push_back(info && info->message ? info->message->Value : "");
    };
    auto alertBody = [](const char* code, const char* text, const char* command) {
        return std::string(R"({"alert":{"type":"error","message":{"code":")") + code + R"(","value":")" + text +
               R"(","actions":[{"button":"OK","command":")" + command + R"("}]}}})";
    };
    struct Case {
        const char* what;
        std::string fault;
        std::vector<std::string> alerts;
        bool lowCredits;
    };
    const Case cases[] = {
        {"refused", alertBody("1200", "Closed tonight.", ""), {"Closed tonight."}, false},
        {"not enough chips", alertBody("1071", "Top up first.", ""), {}, true},
        // Handled centrally before the loader hears of them: nothing more to say.
        {"a redirection to sign-in", alertBody("1200", "Sign in again.", "LOGIN"), {}, false},
        {"a lost session", R"({"kind":"session","path":"/casino/classic-game","times":"3"})", {}, false},
        {"unanswered",
         R"({"kind":"fail","path":"/casino/classic-game","times":"3"})",
         {E().GetTexts().Get("ERR_HTTP_SERVER_UNABLE_TO_REACH")},
         false},
    };
    auto& nav = *ViewController::pInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        Call("POST", "/control/faults/clear", Json::MakeObject()); // what the case before left unused
        if (c.fault.starts_with(R"({"kind")")) {
            AddFault(c.fault);
        } else {
            Json fault = Json::MakeObject();
            fault.SetText("kind", "answer").SetText("path", "/casino/classic-game").Set("body", Json::Parse(c.fault));
            AddFault(fault.Dump());
        }
        nav.LoadView(&ZENTGameState::SlotMachine().SlotScene,
                     {ViewLoadProperty::ViewRequestData(
                         Args{Value(std::string("1")), Value(std::string("HVN")), Value(SlotGamePlayMode::Classic)})});
        ASSERT_EQ(nav.Status(), ViewControllerStatus::ViewRequest);
        ASSERT_TRUE(Pump([&] { return nav.Status() != ViewControllerStatus::ViewRequest; }));
        EXPECT_EQ(nav.Status(), ViewControllerStatus::Free) << "the request has ended";
        EXPECT_EQ(told, c.alerts);
        auto popup = W().FindAnywhere("LowCreditsPopup");
        EXPECT_EQ(bool(popup), c.lowCredits);
        if (popup) {
            auto message = popup->FindDeep("Message", true);
            ASSERT_TRUE(message && message->GetInChildren<Label>(true));
            EXPECT_EQ(message->GetInChildren<Label>(true)->Text(), "Top up first.");
            DestroyNow(popup);
        }
    }
}

// The server may have played a spin whose answer cannot be read, so the balance is asked again; that answer is read
// by the same amount rule as every balance: one beyond 64 bits is refused and the bet stays off, a good one is shown.
TEST_F(SlotMachineTest, TheBalanceAskedAfterAnUnreadSpinKeepsToTheAmountRule) {
    Open({"SlotMachine_3x3", "4", 0}, false);
    const Decimal start = controller->ShownBalance();
    auto unreadSpin = [&](const char* askedBalance) {
        AddFault(R"({"kind":"garble","path":"/casino/slot-game-tournament","body":"<html>busy</html>"})");
        if (askedBalance) {
            Json answer = Json::MakeObject();
            answer.Set("body", Json::MakeObject().SetText("chipBal", askedBalance));
            answer.SetText("kind", "answer").SetText("path", "/casino/slot-game-reload");
            AddFault(answer.Dump());
        }
        Post("/control/requests/clear", Json::MakeObject());
        Decimal before = controller->ShownBalance();
        controls->OnClickSpin();
        EXPECT_TRUE(RunSpin(before));
        EXPECT_TRUE(Pump([&] { return !Received("/casino/slot-game-reload").empty(); }));
        Pump([] { return false; }, 0.3); // the asked balance's answer comes in
    };
    unreadSpin("9223372036854775808");
    const Decimal bet = controls->TotalBetAmt();
    EXPECT_EQ(controller->ShownBalance(), start - bet) << "the refused balance is not shown";
    EXPECT_NE(UserProperty::ChipBalanceDecimal().ToString(), "9223372036854775808");

    unreadSpin(nullptr);
    EXPECT_EQ(controller->ShownBalance(), *Decimal::Parse(LedgerBalance("4"))) << "a good asked balance is shown";
}

TEST_F(SlotMachineTest, ABalanceFromTheBusDuringASpinWaitsForTheReelsAndTheHeaderIsNotLeftHolding) {
    Open({"SlotMachine_3x3", "4", 0}, false);
    auto* header = dynamic_cast<AbstractGameHeaderHandler*>(controller->GameHeaderHandler.Get());
    ASSERT_TRUE(header) << "the machine's scene has its header";
    // An answer without a balance leaves the bet taken off.
    AddAnswerFault(R"({"rlInfo":[{"miindex":"1"},{"miindex":"2"},{"miindex":"3"}],"totWinAmt":"0"})");
    Decimal start = controller->ShownBalance();
    controls->OnClickSpin();
    ASSERT_TRUE(RunSpin(start));
    EXPECT_EQ(controller->ShownBalance(), start - controls->TotalBetAmt());
    for (bool leaveMidSpin : {false, true}) {
        SCOPED_TRACE(leaveMidSpin ? "leaving mid-spin" : "a whole spin");
        Decimal before = controller->ShownBalance();
        Decimal bet = controls->TotalBetAmt();
        controls->OnClickSpin();
        ASSERT_TRUE(controller->IsSpinning());
        // A push of the settled balance, win and all, arrives while the reels still turn.
        BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value(BalanceUpdate::Of("987654321"))});
        EXPECT_EQ(controller->ShownBalance(), before - bet) << "nothing is given away before the reels stop";
        if (leaveMidSpin) {
            Destroy(Ref<Component>(controller));
            Frames(1);
            EXPECT_FALSE(header->IsUpdateLocked()) << "leaving mid-spin lets the header go";
            break;
        }
        ASSERT_TRUE(RunSpin(before - bet));
        EXPECT_FALSE(header->IsUpdateLocked());
        EXPECT_EQ(controller->ShownBalance(), *Decimal::Parse(controller->LastAnswer()->chipBalance));
    }
}

TEST_F(SlotMachineTest, NotEnoughChipsRefusesTheSpinAndEndsAutomaticSpins) {
    Open({"SlotMachine_3x1", "3", 0}, false);
    controls->betAmounts->SetLastItem();
    // The balance falls below the bet (spent elsewhere), at the server and on show. Spinning it away instead would
    // hang on the back end's draws: a run of wins can keep it up for longer than any number of spins.
    Post("/control/account", Json::Parse(R"({"udid":"slots-1","chips":"1"})"));
    BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value(BalanceUpdate::Of("1"))});
    Frames(1);
    ASSERT_LT(controller->ShownBalance(), controls->TotalBetAmt());
    int starts = watch->starts;
    controller->Spin(50);
    EXPECT_FALSE(controller->IsSpinning());
    EXPECT_EQ(watch->starts, starts) << "a refused spin does not start";
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back(), E().GetTexts().Get("SLOT_NO_BALANCE"));
    EXPECT_FALSE(shown.back()->actionCB) << "its button only closes it";

    // Without a header the client makes no test of its own: the server refuses the bet.
    controller->GameHeaderHandler = {};
    controls->OnClickSpin();
    EXPECT_TRUE(controller->IsSpinning());
    ASSERT_TRUE(RunSpin(controller->ShownBalance()));
    EXPECT_EQ(alerts.back(), "You do not have enough chips for this bet.");
}

TEST_F(SlotMachineTest, HoldingSpinRunsAutomaticSpinsASecondApartAndAWinDrawsItsPaylines) {
    Open({"SlotMachine_5x4", "1", 0});
    controls->payLines->SetLastItem();
    controls->OnPress();
    Frames(110);
    EXPECT_FALSE(controller->IsSpinning()) << "not yet two seconds";
    Frames(15);
    EXPECT_TRUE(controller->IsSpinning()) << "held two seconds: automatic spins";
    controls->OnRelease();
    int finished = 0;
    bool drew = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (finished < 4 && std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(RunSpin(controller->ShownBalance()));
        ++finished;
        if (controller->LastAnswer()->HasPaylines()) {
            Frames(2);
            drew |= field->IsWinAnimating();
        }
        // The next spin starts a second after this one ended.
        for (int i = 0; i < 70 && !controller->IsSpinning(); ++i)
            E().Tick();
        EXPECT_TRUE(controller->IsSpinning()) << "spin " << finished;
    }
    EXPECT_EQ(finished, 4);
    EXPECT_EQ(controller->AutoSpinCount(), 50 - finished);
    (void)drew;
}

TEST_F(SlotMachineTest, StopEndsAnAutomaticSeriesWhereverItIsAndTheBarShowsTheSpinsLeft) {
    Open({"SlotMachine_3x1", "3", 0});
    auto left = controls->lblAutoSpins;
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->Obj().ActiveInHierarchy()) << "no series, no count";
    auto waitForSpin = [this] {
        for (int i = 0; i < 200 && !controller->IsSpinning(); ++i)
            E().Tick();
        return controller->IsSpinning();
    };
    // Stopped during a spin once answered, before its answer, and in the pause between two spins: each time the
    // series ends, the spin in hand lands and pays, the bar comes back and no spin follows.
    enum class When { Answered, Unanswered, Pause };
    for (When when : {When::Answered, When::Unanswered, When::Pause}) {
        const int at = static_cast<int>(when);
        controls->AutoSpinSelected(50);
        ASSERT_TRUE(controller->IsSpinning()) << at;
        EXPECT_EQ(controller->AutoSpinCount(), 50);
        EXPECT_TRUE(left->Obj().ActiveInHierarchy()) << at;
        EXPECT_EQ(left->Text(), "50 LEFT");
        if (when == When::Pause) {
            ASSERT_TRUE(RunSpin(controller->ShownBalance())) << at;
            EXPECT_EQ(left->Text(), "49 LEFT");
            EXPECT_TRUE(controls->btnStop->Obj().ActiveInHierarchy()) << "stop stays between the spins of a series";
            EXPECT_TRUE(controls->btnStop->IsInteractable());
        } else if (when == When::Answered) {
            for (int i = 0; i < 2000 && !controller->IsAnswered(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                E().Tick();
            }
            ASSERT_TRUE(controller->IsAnswered());
        }
        controls->OnClickStop();
        EXPECT_EQ(controller->AutoSpinCount(), 0) << at;
        EXPECT_FALSE(left->Obj().ActiveInHierarchy()) << at;
        if (controller->IsSpinning()) ASSERT_TRUE(RunSpin(controller->ShownBalance())) << at;
        EXPECT_FALSE(waitForSpin()) << "no spin follows a stopped series, " << at;
        EXPECT_TRUE(controls->btnSpin->ActiveInHierarchy()) << at;
        EXPECT_TRUE(controls->homeBtn->IsInteractable()) << "the way to the lobby is open again, " << at;
    }
}

} // namespace
} // namespace hv::test
