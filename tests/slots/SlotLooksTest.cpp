// The machines as a player sees them, drawn by the real client: each at rest, and the 5x4 machine showing a win
// with its payline and symbol animations. The pictures go to the build folder's slots/ for looking at.
#include "devtools/launch/Client.h"
#include "engine/Assets.h"
#include "engine/Scenes.h"
#include "engine/Texts.h"
#include "engine/Ui.h"
#include "engine/widgets/Image.h"
#include "messages/payloads/events/ClassicPlayerRank.h"
#include "platform/video/SavePng.h"
#include "slots/controls/AbstractSlotGameControls.h"
#include "slots/machine/SlotGameEngineController.h"
#include "slots/machine/SlotGamePlayField.h"
#include "slots/tournament/ClassicLeaderBoardItemHandler.h"
#include "slots/web/WebCasinoGame.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace hv {
namespace {

std::string GameJson(const std::string& id, int reels, int rows, int symbols, const std::string& name) {
    std::string strips;
    for (int r = 0; r < reels; ++r) {
        std::string strip;
        for (int i = 0; i < 24; ++i)
            strip += (i ? "," : "") + std::string("\"") + std::to_string((i * (r + 3) + r) % symbols + 1) + "\"";
        strips += (r ? "," : "") + std::string(R"({"id":")") + std::to_string(r + 1) + R"(","rows":")" +
                  std::to_string(rows) + R"(","miindex":")" + std::to_string(r * 2) + R"(","symbols":[)" + strip + "]}";
    }
    return R"({"chipBal":"1250000","sl":{"gameId":")" + id + R"(","gameName":")" + name +
           R"(","cv":["100","500","1000"],"lb":["1","5","10","20"],"rlInfo":[)" + strips + "]}}";
}

class SlotLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("halvern-slots-looks-" + std::to_string(getpid()));
        ClientSetup setup;
        setup.assets = HALVERN_TEST_ASSETS_DIR;
        setup.dataDir = dir / "data";
        setup.frameTime = true;
        std::string error;
        ASSERT_TRUE(client.Open(setup, error)) << error;
        out = std::filesystem::path(HALVERN_LOOKS_DIR);
        std::filesystem::create_directories(out);
    }
    void TearDown() override {
        client.Close();
        std::filesystem::remove_all(dir);
    }
    Ref<SlotGameEngineController> OpenMachine(const std::string& scene, const std::string& gameJson) {
        client.GetEngine().GetScenes().Load(scene);
        for (int i = 0; i < 3; ++i)
            client.Frame();
        Ref<SlotGameEngineController> controller;
        for (auto& root : client.GetEngine().GetWorld().Roots())
            if (auto found = root->Get<SlotGameEngineController>()) controller = found;
        if (controller) controller->LoadGame(Value(SlotGameResponse::Parse(gameJson)));
        return controller;
    }
    void Shoot(const std::string& name) {
        int w = 0, h = 0;
        auto pixels = client.Screenshot(w, h);
        ASSERT_GT(w, 0);
        EXPECT_TRUE(SavePng((out / (name + ".png")).string(), pixels, w, h));
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            client.Frame();
    }
    Client client;
    std::filesystem::path dir, out;
};

TEST_F(SlotLooksTest, EachMachineAtRestAndAWinWithItsPaylines) {
    struct Machine {
        const char* scene;
        const char* id;
        int reels, rows, symbols;
        const char* name;
    };
    for (auto m : {Machine{"SlotMachine_3x3", "4", 3, 3, 6, "Fruit Garden"},
                   Machine{"SlotMachine_3x1", "3", 3, 1, 5, "Lucky Sevens"},
                   Machine{"SlotMachine_5x4", "1", 5, 4, 8, "Royal Gems"}}) {
        auto controller = OpenMachine(m.scene, GameJson(m.id, m.reels, m.rows, m.symbols, m.name));
        ASSERT_TRUE(controller) << m.scene;
        Run(20);
        Shoot(m.scene);
    }
    // The 5x4 machine: a spin that lands a win on line 1 (the second row) over three reels.
    auto controller = OpenMachine("SlotMachine_5x4", GameJson("1", 5, 4, 8, "Royal Gems"));
    auto field = Ref<SlotGamePlayField>(dynamic_cast<SlotGamePlayField*>(controller->GamePlayField.Get()));
    field->StartSpin();
    Run(12);
    Shoot("SlotMachine_5x4-spinning");
    auto answer = SlotGameSpinResponse::Parse(R"({"rlInfo":[{"miindex":"0"},{"miindex":"0"},{"miindex":"0"},
        {"miindex":"5"},{"miindex":"9"}],"totWinAmt":"12000","chipBal":"1262000",
        "paylines":[{"plId":"1","highlight":"11100","totAmt":"12000"}]})");
    field->StopSpin(answer, false);
    for (int i = 0; i < 2000 && !field->IsWinAnimating(); ++i)
        client.Frame();
    ASSERT_TRUE(field->IsWinAnimating());
    Run(100); // past the first pass, into the line with its symbols
    Shoot("SlotMachine_5x4-win");

    // An automatic series under way: the stop button in the spin button's place says how many spins are left.
    for (const char* language : {"en", "it"}) {
        client.GetEngine().GetTexts().SetLanguage(language);
        controller->GameControls->EnableSlotControls(false);
        controller->GameControls->AutoSpinsLeft(37);
        Run(5);
        Shoot(std::string("SlotMachine_5x4-series-") + language);
    }

    // Anticipation on the last reel: a pulsing gold frame around the reel, never a box that hides it (the frame's
    // fill is a faint wash and must stay so while the frame pulses).
    auto anticipation = field->anticipationObjects.at(4);
    anticipation->SetActive(true);
    for (int i = 0; i < 20; ++i) {
        client.Frame();
        ASSERT_LT(anticipation->Get<Image>()->color.a, 0.2f) << "frame " << i;
    }
    Shoot("SlotMachine_5x4-anticipation");
    anticipation->SetActive(false);
}

// The lighter web casino screen, and a column of classic leaderboard rows over it (one a friend, one the player).
TEST_F(SlotLooksTest, TheWebCasinoScreenAndClassicRows) {
    auto& engine = client.GetEngine();
    engine.GetScenes().Load("Loader");
    for (auto& root : engine.GetWorld().Roots())
        if (root->Name() == "Loader") DestroyNow(root);
    ASSERT_TRUE(engine.GetAssets().Instantiate("slots/WebCasino")->Get<WebCasinoGame>());
    Run(10);
    Shoot("WebCasino");

    auto column = engine.GetWorld().Create("Rows");
    column->Add<Canvas>()->sortingOrder = 60;
    const char* rows[] = {
        R"({"id":"1","name":"Alexandrina","lvl":"12","balance":"1250000","friend":"true"})",
        R"({"id":"2","name":"Bo","lvl":"3","balance":"900"})",
        R"({"id":"3","name":"Me","lvl":"27","balance":"48000000","currentuser":"true"})",
    };
    float y = 200;
    for (const char* json : rows) {
        auto row = engine.GetAssets().Instantiate("slots/ClassicLeaderBoardRow", column);
        row->SetSize({260, 56});
        row->SetPosition({0, y});
        y -= 64;
        row->Get<ClassicLeaderBoardItemHandler>()->SetAsset(Value(row),
                                                            Args{Value(ClassicPlayerRank::Parse(Json::Parse(json)))});
    }
    Run(10);
    Shoot("ClassicRows");
}

} // namespace
} // namespace hv
