#pragma once
// Plays a journey on a real client: input goes in as the window would deliver it, through Ui::HandleEvent, and
// time moves by whole frames (the clock follows the frames), no faster than a player's screen shows them (see
// FramePacer), so that the back end's answers meet the client's time-outs as they would on a player's machine.
//
// Contract:
//  - A tap reaches only what a player could tap: the object must be visible, its centre not covered by another
//    object, and its control interactable. A tap waits up to kTapSeconds for that, then fails saying which it was.
//  - `until` steps wait up to kUntilSeconds of game time; `until page` up to kPageSeconds.
//  - A step fails also when the game logged an error while it ran, or let an exception out.
//  - Run() stops at the first failing step and returns its report: "file:line: step: reason", then a dump of the
//    screen; the screenshot of that moment goes to `failureShot` when one is given.
#include "devtools/drive/BackendProcess.h"
#include "devtools/drive/BalanceCheck.h"
#include "devtools/drive/FramePacer.h"
#include "devtools/drive/Journey.h"
#include "devtools/drive/PageWatch.h"
#include "devtools/drive/WindowInput.h"
#include "devtools/launch/Client.h"
#include "engine/platform/Window.h"
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace hv {

class Object;

struct DriveResult {
    bool passed = true;
    std::string report; // empty when passed
};

class Driver {
public:
    static constexpr double kTapSeconds = 5;
    static constexpr double kUntilSeconds = 15;
    /// The longest `until page` waits: a browser started cold on a busy machine takes many seconds over its first
    /// page, and the step ends as soon as the page has posted; this only bounds a page that never does.
    static constexpr double kPageSeconds = 90;
    static constexpr int kDragMoves = 12;
    static constexpr double kControlSeconds = 10;
    static constexpr int kSettleTries = 20;
    static constexpr double kSettleSeconds = 0.5;
    static constexpr const char* kBalanceLabel = "Amount";
    /// Frames drawn, one in this many, in a run that nobody watches (see drawEvery): building the draw list on every
    /// frame took most of such a run's time, and this still draws every screen it passes through.
    static constexpr int kUnwatchedDrawEvery = 10;

    explicit Driver(ClientSetup setup);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Opens the client, from the process-wide state of a fresh process (a run before it in this process leaves
    /// nothing behind); false with one line in `error`.
    bool Start(std::string& error);
    DriveResult Run(const Journey& journey, const std::string& failureShot = {});
    /// One step; false with the reason in `why`.
    bool RunStep(const JourneyStep& step, std::string& why);

    Client& GetClient() { return mClient; }
    /// Empty when the header's balance shows what the back end's ledger holds for this device's player (allowing
    /// a few seconds for a spin to settle); else what each shows.
    std::string LedgerMismatch();
    /// Empty when every balance the back end keeps is the sum of its ledger rows; else which are not.
    std::string LedgerUnbalanced();
    /// A step fails when the game logged an error while it ran; runs that provoke refusals on purpose turn it off.
    bool failOnLoggedErrors = true;
    /// The draw list is built on one frame in this many (1: every frame, as on a player's screen). A run that nobody
    /// watches thins it out: every frame still runs its input, logic, tasks and layout in full, what changed in
    /// between is drawn on the next drawn frame, and a screenshot draws whatever this says.
    int drawEvery = 1;
    /// Frames take at least their own length of wall time. Only a run whose transports hold its frames until the
    /// peers have answered (the monkey's steady stand-ins) may turn this off.
    bool paceFrames = true;
    /// Plays input through the window system instead of handing it to the UI: for a run in a real window.
    void UseWindowInput() { mWindowInput.emplace(Client::kTitle); }
    /// Balance marks outlive this process in `file`: those remembered by an earlier run are read from it, and each
    /// `remember` writes it again. Across processes only `balance same` can judge a mark: the back end's journal
    /// and the client's exchanges that `balance moved` reads start afresh with each run.
    void KeepMarksIn(std::filesystem::path file);
    /// Where dumps and control answers are written (standard output by default).
    std::function<void(const std::string&)> print;
    /// Once this holds, a step that waits for something gives up at once instead of at the end of its time.
    std::function<bool()> stopWaiting;
    /// The step would pass at once: its object is there, its text shown or its target tappable. Other kinds of
    /// step are always ready.
    bool Ready(const JourneyStep& step) const;
    /// Runs frames until `done` or `seconds` of game time (and as much wall time) have passed; false when it
    /// gave up, the client closed or `stopWaiting` held.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    /// The answer of a control route ("requests", "account?id=1001"): a GET, or a POST of `body` when one is
    /// given (`{server}` in it names the back end). Empty with `why` set when the back end refused or is not there.
    /// It may be called before Start, to prepare the back end for the client's first requests.
    std::string ControlAnswer(const std::string& path, std::string& why, const std::string& body = {});

private:
    bool RunKind(const JourneyStep& step, std::string& why);
    bool Tap(const std::string& name, std::string& why);
    bool Drag(const JourneyStep& step, std::string& why);
    /// Wheel steps over the object's centre: positive away from the player (up the list), as a wheel's notches.
    bool Wheel(const JourneyStep& step, std::string& why);
    bool Type(const std::string& text, std::string& why);
    bool Key(const std::string& name, std::string& why);
    bool UntilQuit(std::string& why);
    bool UntilView(const std::string& name, std::string& why);
    bool UntilText(const std::string& text, std::string& why);
    bool UntilPage(const std::string& key, std::string& why);
    bool Expect(const JourneyStep& step, std::string& why);
    bool Control(const JourneyStep& step, std::string& why);
    /// Closes the client and opens it again as a new process would start, with `link` as its start-up link.
    bool Restart(const std::string& link, std::string& why);
    bool Link(const std::string& link, std::string& why);
    /// `text` with "{server}" replaced by the back end's address and "{second}" by a second back end's, which is
    /// started on first use (a journey that points the client elsewhere and back).
    std::string WithServer(std::string text);
    bool Shot(const std::string& file, std::string& why);
    bool Resize(const JourneyStep& step, std::string& why);
    /// The balance the header shows once it settles on the ledger's, or nothing with `why` set.
    std::optional<int64_t> SettledBalance(std::string& why);
    bool Remember(const std::string& mark, std::string& why);
    bool BalanceSame(const std::string& mark, std::string& why);
    bool BalanceMoved(const JourneyStep& step, std::string& why);
    /// The back end's journal entries after number `after`; `last` gets the number of the latest.
    std::optional<std::vector<Json>> JournalAfter(int64_t after, int64_t& last, std::string& why);

    /// One frame of the client, drawn or not as `drawEvery` says.
    void Frame();
    void Frames(int n);
    /// Why a tap at the object's centre would not reach it, or empty when it would; `pixel` gets the centre.
    std::string WhyNotTappable(const std::string& name, Vec2& pixel) const;
    void Send(const InputEvent& e);
    /// A pointer event, by the window system when the run has a real window.
    bool SendPointer(InputEvent::Type type, Vec2 pixel, std::string& why);

    ClientSetup mSetup;
    std::unique_ptr<BackendProcess> mSecond;
    Client mClient;
    int mErrors = 0;
    uint64_t mFrames = 0; // run by this driver, for drawEvery
    FramePacer mPacer;
    std::string mLastError;
    std::optional<WindowInput> mWindowInput;
    struct BalanceMark {
        int64_t chips = 0;
        int64_t journal = 0;     // the number of the back end's latest journal entry
        uint64_t exchanges = 0;  // the client's exchanges ended
        bool earlierRun = false; // read from the marks file: only its chips tell
    };
    std::map<std::string, BalanceMark> mMarks;
    /// The mark of that name, or null with `why` set.
    const BalanceMark* FindMark(const std::string& mark, std::string& why) const;
    std::shared_ptr<ExchangeLog> mExchanges = std::make_shared<ExchangeLog>();
    std::shared_ptr<PageLog> mPage = std::make_shared<PageLog>();
    std::filesystem::path mMarksFile;
    /// Writes every mark's chips to the marks file, when there is one; false with `why`.
    bool WriteMarks(std::string& why) const;
};

} // namespace hv
