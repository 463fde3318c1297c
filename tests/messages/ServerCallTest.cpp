// A server call owns its busy dialog from the request to the answer, whichever way the answer goes, shows the
// server's alert of a refusal and reads the answer into its record.
#include "messages/ServerCall.h"
#include "base/JsonRecord.h"
#include "messages/MessagesFixture.h"
#include <stdexcept>

namespace hv::test {
namespace {

// The record the answers are read into. A missing field does not make the reading fail: a body
// with only a "name" still reaches OnPrize in the exception case below.
struct Prize {
    Decimal Chips;
    std::string Name;
    static void Describe(JsonFields<Prize>& f) { f.Field("chips", &Prize::Chips).Field("name", &Prize::Name); }
};

/// A screen that asks: it records what reached it, and whether the dialog was down by then.
class AskingScreen final : public Component {
public:
    std::vector<std::string> heard;
    bool dialogDownWhenAnswered = false;
    bool throwOnAnswer = false;
    void OnPrize(const Prize& prize) {
        // A hidden dialog stays in the world while it fades, so "down" means either that there is
        // none or that its hiding has begun.
        dialogDownWhenAnswered = !StatusDialog::Current() || StatusDialog::Current()->IsHideCalled();
        // The answer is recorded before the throw, so the failing handler has demonstrably run.
        heard.push_back(prize.Name + " " + prize.Chips.ToString());
        if (throwOnAnswer) throw std::runtime_error("the screen failed on its answer");
    }
    void OnRefused(const HTTPResponse& response) {
        heard.push_back("refused " + std::to_string(response.httpStatusCode));
    }
    void OnResponse(const HTTPResponse& response) {
        dialogDownWhenAnswered = !StatusDialog::Current() || StatusDialog::Current()->IsHideCalled();
        heard.push_back("response " + std::to_string(response.httpStatusCode));
    }
};

class ServerCallTest : public MessagesTest {
protected:
    static constexpr int kSettle = 40; // frames for an alert to ease in or out
    void SetUp() override {
        MessagesTest::SetUp();
        screen = W().Create("Screen")->Add<AskingScreen>();
    }
    HTTPResponseDelegate Call() {
        // The first callback gets the parsed record, the second the raw response when there is no
        // record to give.
        return ServerCall::Answer(Callback<const Prize&>::Bind(screen.Get(), &AskingScreen::OnPrize),
                                  Callback<const HTTPResponse&>::Bind(screen.Get(), &AskingScreen::OnRefused));
    }
    // Status and HTTP code are set independently. The code stays 200 unless given, which is why a
    // session error is heard as "refused 200" below.
    static HTTPResponse Answer(ResponseStatus status, const std::string& body, int code = 200) {
        HTTPResponse response;
        response.responseStatus = status;
        response.responseData = body;
        response.httpStatusCode = code;
        return response;
    }
    /// Whether the busy dialog is up and not on its way out.
    static bool Busy() { return StatusDialog::Current() && !StatusDialog::Current()->IsHideCalled(); }

    Ref<AskingScreen> screen;
};

TEST_F(ServerCallTest, TheAnswerIsReadIntoItsRecordAfterTheDialogWentDown) {
    auto answer = Call();
    EXPECT_TRUE(Busy()) << "the dialog shows when the request goes";
    // The amount has fifteen digits and must come back digit for digit.
    answer(Answer(ResponseStatus::Success, R"({"chips": "1234567890123.45", "name": "Daily"})"));
    EXPECT_FALSE(Busy());
    EXPECT_EQ(screen->heard, std::vector<std::string>{"Daily 1234567890123.45"});
    EXPECT_TRUE(screen->dialogDownWhenAnswered) << "a follow-up call from the answer keeps its own dialog";
    EXPECT_FALSE(AlertDialog::IsActive());
}

TEST_F(ServerCallTest, EveryWayOutTakesTheDialogDown) {
    struct Case {
        const char* what;
        HTTPResponse response;
        bool alert;
        const char* heard;
    };
    HTTPResponse refused = Answer(ResponseStatus::Fail, "", 0);
    refused.alertinfo = ServerAlert("Not now", R"([{"button":"OK","command":"CLOSE"}])");
    HTTPResponse unreachable = Answer(ResponseStatus::ServerError, "", 503);
    unreachable.alertinfo = ServerAlert("Unreachable", R"([{"button":"OK","command":"CLOSE"}])");
    // Each row pairs a response with whether an alert must appear; only the two rows that carry a
    // server alert expect one. The screen's refusal callback is expected in all four.
    const Case cases[] = {
        {"a refusal with the server's alert", refused, true, "refused 0"},
        {"a server that cannot be reached", unreachable, true, "refused 503"},
        {"a session the central handler answers", Answer(ResponseStatus::SessionError, ""), false, "refused 200"},
        {"a body that is not the record", Answer(ResponseStatus::Success, "[1, 2]"), false, "refused 200"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen->heard.clear();
        // Making the call shows the dialog, and the answer follows at once on the same temporary
        // delegate.
        Call()(c.response);
        EXPECT_FALSE(Busy());
        EXPECT_EQ(AlertDialog::IsActive(), c.alert);
        EXPECT_EQ(screen->heard, std::vector<std::string>{c.heard});
        Frames(kSettle);
        // An alert must ease in before its button can be tapped and ease out before the next row
        // starts, or that row would see it as its own.
        while (AlertDialog::IsActive()) {
            TapInAlert("OkFull");
            Frames(kSettle);
        }
    }

    screen->throwOnAnswer = true;
    // The exception has to reach the caller, and the dialog must come down all the same.
    EXPECT_THROW(Call()(Answer(ResponseStatus::Success, R"({"name": "x"})")), std::runtime_error);
    EXPECT_FALSE(Busy()) << "an exception in the answer's handler";

    {
        // The delegate is never called; its destruction at the end of the block is what ends the
        // dialog.
        auto dropped = Call();
    } // a request dropped without an answer
    EXPECT_FALSE(Busy());

    auto late = Call();
    // This case comes last because it destroys the screen that the cases above answer to. The late
    // answer then has no receiver, yet must still take the dialog down.
    DestroyNow(screen->Owner());
    late(Answer(ResponseStatus::Success, R"({"name": "late"})"));
    EXPECT_FALSE(Busy()) << "a screen gone meanwhile";
}

TEST_F(ServerCallTest, ABusyAnswerHandsOnTheResponseAsItCameOnceTheDialogIsDown) {
    // Each use starts a new call with its own dialog. The handler is bound to the whole response,
    // so there is no record to parse and no separate path for refusals.
    auto busy = [&] { return ServerCall::Busy(HTTPResponseDelegate::Bind(screen.Get(), &AskingScreen::OnResponse)); };
    auto answer = busy();
    EXPECT_TRUE(Busy());
    HTTPResponse refused = Answer(ResponseStatus::Fail, "", 403);
    refused.alertinfo = ServerAlert("Not now", R"([{"button":"OK","command":"CLOSE"}])");
    answer(refused);
    EXPECT_FALSE(Busy());
    EXPECT_TRUE(screen->dialogDownWhenAnswered);
    EXPECT_EQ(screen->heard, std::vector<std::string>{"response 403"}) << "a refusal is the handler's to read";
    EXPECT_FALSE(AlertDialog::IsActive()) << "and its alert the handler's to show";

    {
        auto dropped = busy();
    }
    EXPECT_FALSE(Busy()) << "a request dropped without an answer";
    auto late = busy();
    DestroyNow(screen->Owner());
    late(Answer(ResponseStatus::Success, "{}"));
    EXPECT_FALSE(Busy()) << "a screen gone meanwhile";
}

} // namespace
} // namespace hv::test
