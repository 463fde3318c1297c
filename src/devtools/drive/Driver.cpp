/*
 * Plays a journey's steps against a running client and stops at the first that fails, with a
 * report of why. A step passes through Run, RunStep and RunKind to the method for its kind, which
 * sends input, waits, calls the back end or judges the balance. Waiting steps run frames through
 * RunUntil, while calls to the back end only poll the transport, so the game stands still during
 * them. The constructor puts recorders around the client's transport and page bridge, and the
 * balance and page steps read what these noted. A balance mark joins the chips shown with the
 * positions reached in the back end's journal and in the client's request log.
 */
#include "devtools/drive/Driver.h"
#include "app/core/ProcessStatics.h"
#include "base/Json.h"
#include "devtools/drive/PageWatch.h"
#include "devtools/drive/SceneDump.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/platform/Http.h"
#include "engine/platform/Window.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Selectable.h"
#include "media/web/WebViewPlugin.h"
#include "platform/net/CurlHttp.h"
#include "platform/plugins/LinkSocket.h"
#include "platform/video/SavePng.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>
#include <utility>

namespace hv {

namespace {

// Indexed by the value of LogLevel, so the order has to match that enum.
constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};
// The log sink captures nothing and finds the driver's last error through this pointer. It has
// room for one driver, so two must not be alive at once.
std::string* gLastError = nullptr;

// Calls that UntilPage makes on the bridge: the first once, the second repeatedly until it reports
// the page settled.
constexpr const char* kSettle = "_WebViewPluginSettle";
constexpr const char* kSettled = "_WebViewPluginSettled";

int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds / Clock::kFrameSeconds)); }

/// The text an object shows: its field's contents, else its label's (at or below it).
std::optional<std::string> ShownText(const Object& o) {
    // An object with both a field and a label below it answers with the field's contents.
    if (auto field = o.GetInChildren<InputField>()) return field->Text();
    if (auto label = o.GetInChildren<Label>()) return label->Shown();
    return std::nullopt;
}

// Looks for a part of a label's text, case and punctuation included: "250" is found in "1,250",
// but "1250" is not.
bool AnyLabelShows(const std::string& text) {
    for (auto& root : Engine::Get().GetWorld().Roots()) {
        std::vector<Ref<Label>> labels;
        root->GetAllInChildren<Label>(labels);
        for (auto& l : labels)
            if (l->Enabled() && l->Shown().find(text) != std::string::npos) return true;
    }
    return false;
}

InputEvent Pointer(InputEvent::Type type, Vec2 pixel) {
    InputEvent e;
    e.type = type;
    e.pos = pixel;
    return e;
}

} // namespace

Driver::Driver(ClientSetup setup) : mSetup(std::move(setup)) {
    // Set whatever the caller chose, because waits are counted in frames of a fixed length (see
    // FramesFor).
    mSetup.frameTime = true;
    // The game's requests go through a recorder (around any transport the setup already puts there), so that the
    // balance steps can tell how they were answered.
    mSetup.wrapHttp = [wrap = std::move(mSetup.wrapHttp), log = mExchanges](IHttp& real) -> std::shared_ptr<IHttp> {
        // Restart opens the client from the same setup, so a wrapper made then writes to the same
        // log and the request numbers carry on across restarts.
        std::shared_ptr<IHttp> inner = wrap ? wrap(real) : nullptr;
        // Taken before `inner` is moved below. It refers to the transport itself, which stays
        // where it is when its ownership passes to the recorder.
        IHttp& under = inner ? *inner : real;
        return std::make_shared<RecordingHttp>(under, std::move(inner), log);
    };
    // And what the page in the web view posts goes past a watch, so that `until page` can wait on the page itself.
    mSetup.wrapBridge = [wrap = std::move(mSetup.wrapBridge), log = mPage](IPluginBridge& real) {
        std::unique_ptr<IPluginBridge> inner = wrap ? wrap(real) : nullptr;
        IPluginBridge& under = inner ? *inner : real;
        return std::unique_ptr<IPluginBridge>(std::make_unique<PageWatch>(under, std::move(inner), log));
    };
    // Kept replaceable: ControlAnswer swaps it for a moment to catch an answer instead of printing
    // it.
    print = [](const std::string& text) { std::fputs(text.c_str(), stdout); };
    gLastError = &mLastError;
    log::SetSink([](LogLevel level, std::string_view channel, std::string_view text) {
        std::fprintf(stderr, "[%s] %.*s: %.*s\n", kLevelNames[static_cast<int>(level)], int(channel.size()),
                     channel.data(), int(text.size()), text.data());
        if (level == LogLevel::Error && gLastError) *gLastError = std::string(channel) + ": " + std::string(text);
    });
}

Driver::~Driver() {
    // The client closes while the sink and the pointer are still in place, so what it logs on the
    // way out is still printed and mLastError is still there to take it.
    mClient.Close();
    log::SetSink(nullptr);
    gLastError = nullptr;
}

bool Driver::Start(std::string& error) {
    // Clears what an earlier client in this process may have left in static state, so that this
    // one begins as in a new process.
    ProcessStatics::ResetAll();
    return mClient.Open(mSetup, error);
}

DriveResult Driver::Run(const Journey& journey, const std::string& failureShot) {
    for (auto& step : journey.Steps()) {
        std::string why;
        if (RunStep(step, why)) continue;
        DriveResult r;
        r.passed = false;
        r.report = journey.Where(step) + ": " + step.source + ": " + why + "\n";
        // The dump and the screenshot both need an open client; without one the failing line is
        // the whole report.
        if (!mClient.IsOpen()) return r;
        r.report += SceneDump::Describe();
        // The step's own reason is already in the report, so `why` can be reused here. A
        // screenshot that fails only leaves its line out.
        if (!failureShot.empty() && Shot(failureShot, why)) r.report += "screenshot: " + failureShot + "\n";
        return r;
    }
    return {};
}

bool Driver::RunStep(const JourneyStep& step, std::string& why) {
    // Journey steps need an open client. A control call made before Start goes through
    // ControlAnswer, which does not pass this check.
    if (!mClient.IsOpen()) {
        why = "the client is not running";
        return false;
    }
    // The count is compared rather than tested for zero, so errors logged earlier, during Start
    // for instance, are not held against this step.
    int errorsBefore = log::ErrorCount();
    try {
        if (!RunKind(step, why)) return false;
    } catch (const std::exception& e) {
        // The engine catches what steps, tasks and callbacks throw; this is what got past it.
        why = std::string("the game threw: ") + e.what();
        return false;
    }
    // A step that did its work still fails when the game logged an error meanwhile. Of several
    // errors the report names the last; when the step itself failed, its own reason was returned
    // above.
    if (failOnLoggedErrors && log::ErrorCount() != errorsBefore) {
        why = "the game logged an error: " + mLastError;
        return false;
    }
    return true;
}

// Placeholders such as {server} are filled in here for Type, Restart and Link, and inside Expect
// and Control for those two. UntilText compares its text as written.
bool Driver::RunKind(const JourneyStep& step, std::string& why) {
    using K = JourneyStep::Kind;
    switch (step.kind) {
    case K::Tap:
        return Tap(step.name, why);
    case K::Type:
        return Type(WithServer(step.text), why);
    case K::Key:
        return Key(step.name, why);
    case K::Drag:
        return Drag(step, why);
    case K::Wheel:
        return Wheel(step, why);
    case K::Wait:
        // If the client closes during the wait the frames stop early and this step passes; the
        // next step then reports that the client is not running.
        Frames(FramesFor(step.x));
        return true;
    case K::UntilView:
        return UntilView(step.name, why);
    case K::UntilText:
        return UntilText(step.text, why);
    case K::UntilQuit:
        return UntilQuit(why);
    case K::UntilPage:
        return UntilPage(step.name, why);
    case K::Expect:
        return Expect(step, why);
    case K::Control:
        return Control(step, why);
    case K::Restart:
        return Restart(WithServer(step.text), why);
    case K::Link:
        return Link(WithServer(step.text), why);
    case K::Shot:
        return Shot(step.name, why);
    case K::Dump:
        print(SceneDump::Describe());
        return true;
    case K::Size:
        return Resize(step, why);
    case K::Balance:
        why = LedgerMismatch();
        return why.empty();
    case K::Remember:
        return Remember(step.name, why);
    case K::BalanceSame:
        return BalanceSame(step.name, why);
    case K::BalanceMoved:
        return BalanceMoved(step, why);
    }
    return true;
}

void Driver::Frame() {
    if (paceFrames) mPacer.BeforeFrame();
    // With drawEvery at 3, frames 3, 6 and 9 are drawn. The client runs a full Frame call on the
    // others too, so only drawing is saved, not game time.
    if (drawEvery > 1) mClient.GetEngine().GetUi().SetDrawing(++mFrames % static_cast<uint64_t>(drawEvery) == 0);
    mClient.Frame();
}

void Driver::Frames(int n) {
    for (int i = 0; i < n && mClient.IsOpen(); ++i)
        Frame();
}

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    // Game time runs as fast as frames go, but the back end answers in its own time: on a busy machine a wait
    // gives up only when the game time and as much wall-clock time have both passed.
    const int frames = FramesFor(seconds);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Both limits must pass, so a machine that runs frames quickly goes on past `frames` until the
    // wall clock has caught up, and more game time than `seconds` may go by.
    for (int i = 0; i < frames || std::chrono::steady_clock::now() < deadline; ++i) {
        // Tested before the frame, so a condition that already holds costs no game time. The test
        // after the loop covers the last frame.
        if (done()) return true;
        // A closed client or a caller's stop ends the wait as a failure without asking `done`
        // again, since `done` may look into the engine.
        if (!mClient.IsOpen() || (stopWaiting && stopWaiting())) return false;
        Frame();
    }
    return done();
}

void Driver::Send(const InputEvent& e) { mClient.GetEngine().GetUi().HandleEvent(e); }

bool Driver::SendPointer(InputEvent::Type type, Vec2 pixel, std::string& why) {
    // Without window input the event goes straight to the UI and cannot fail; otherwise sending it
    // may fail, with the reason in `why`.
    if (!mWindowInput) {
        Send(Pointer(type, pixel));
        return true;
    }
    using B = WindowInput::Button;
    // Whatever is neither a press nor a release is sent as a move, so wheel events must not come
    // this way; Wheel sends its own.
    B what = type == InputEvent::Type::PointerDown ? B::Press
             : type == InputEvent::Type::PointerUp ? B::Release
                                                   : B::Move;
    return mWindowInput->Pointer(what, pixel, why);
}

namespace {
/// Every active object of that name, in tree order.
void CollectNamed(const Ref<Object>& object, const std::string& name, std::vector<Ref<Object>>& out) {
    // An inactive or dying object hides everything below it as well, so the walk does not go down
    // into it.
    if (!object || object->IsDestroying() || !object->ActiveSelf()) return;
    if (object->Name() == name) out.push_back(object);
    for (auto& child : object->Children())
        CollectNamed(child, name, out);
}
} // namespace

// Empty when a tap would reach the object, with the point to tap in `pixel`; else the reason. It
// runs no frames, so callers can repeat it inside RunUntil.
std::string Driver::WhyNotTappable(const std::string& name, Vec2& pixel) const {
    Engine& e = Engine::Get();
    auto target = e.GetWorld().FindAnywhere(name);
    if (!target) return "no visible object named '" + name + "'";
    Ui& ui = e.GetUi();
    // The reach tests below depend on where things lie, which may have changed since the last
    // layout.
    ui.Layout();
    // Of several objects of one name (the tiles of a row), the first that a tap reaches.
    std::vector<Ref<Object>> named;
    for (auto& root : e.GetWorld().Roots())
        CollectNamed(root, name, named);
    for (auto& candidate : named)
        if (ui.IsReachable(candidate, &pixel)) {
            target = candidate;
            break;
        }
    // When no candidate was reachable, `target` is still the first object found. This call also
    // supplies the pixel at which HitTest then finds what lies on top.
    if (!ui.IsReachable(target, &pixel)) {
        auto top = ui.HitTest(pixel);
        if (!top) return "'" + name + "' takes no taps (nothing of it is under its centre)";
        return "'" + name + "' is covered by '" + top->Name() + "'";
    }
    // The named object may be only a part of a control, so the control is looked for upwards. This
    // comes after the choice above: a disabled but reachable object is reported, not passed over
    // for a later one of the same name.
    if (auto control = target->GetInParent<Selectable>(); control && !control->IsInteractable())
        return "'" + name + "' is disabled";
    return "";
}

bool Driver::Tap(const std::string& name, std::string& why) {
    Vec2 pixel;
    // The condition writes `why` and `pixel` each time it is asked, so afterwards they hold the
    // latest verdict and point, and RunUntil's own result is not needed.
    RunUntil([&] { return (why = WhyNotTappable(name, pixel)).empty(); }, kTapSeconds);
    if (!why.empty()) return false;
    using T = InputEvent::Type;
    // The order matters: the pointer arrives, presses and releases at one point, and the first
    // event that cannot be sent ends the tap.
    if (!SendPointer(T::PointerMove, pixel, why) || !SendPointer(T::PointerDown, pixel, why) ||
        !SendPointer(T::PointerUp, pixel, why))
        return false;
    // Gives the game a frame to act on the tap before the next step looks at the result.
    Frames(1);
    return true;
}

bool Driver::Drag(const JourneyStep& step, std::string& why) {
    Vec2 from;
    RunUntil([&] { return (why = WhyNotTappable(step.name, from)).empty(); }, kTapSeconds);
    if (!why.empty()) return false;
    // Reference units with y up, turned into window pixels with y down.
    float ppu = mClient.GetEngine().GetUi().PixelsPerUnit();
    // At 2 pixels a unit, a drag by (10, 50) becomes (20, -100): up on the screen means a smaller
    // pixel y.
    Vec2 by{step.x * ppu, -step.y * ppu};
    using T = InputEvent::Type;
    if (!SendPointer(T::PointerMove, from, why) || !SendPointer(T::PointerDown, from, why)) return false;
    // A frame after each part lets the game see a movement instead of one jump. The last part is
    // the whole way, so the release below happens where the pointer already is. The cast matters:
    // whole-number division would give 0 until the last move.
    for (int i = 1; i <= kDragMoves; ++i) {
        if (!SendPointer(T::PointerMove, from + by * (static_cast<float>(i) / kDragMoves), why)) return false;
        Frames(1);
    }
    if (!SendPointer(T::PointerUp, from + by, why)) return false;
    Frames(1);
    return true;
}

bool Driver::Wheel(const JourneyStep& step, std::string& why) {
    Vec2 at;
    RunUntil([&] { return (why = WhyNotTappable(step.name, at)).empty(); }, kTapSeconds);
    if (!why.empty()) return false;
    if (mWindowInput) {
        // A wheel turn sent through the window has no position of its own, so the pointer is moved
        // there first. The direct event below carries its position.
        if (!mWindowInput->Pointer(WindowInput::Button::Move, at, why) || !mWindowInput->Wheel(step.y, why))
            return false;
    } else {
        InputEvent e = Pointer(InputEvent::Type::Wheel, at);
        e.wheel = {0, step.y};
        Send(e);
    }
    Frames(1);
    return true;
}

bool Driver::Type(const std::string& text, std::string& why) {
    // Checked for both ways of input, since text without a focused field would have nowhere to go.
    if (!mClient.GetEngine().GetUi().Focus()) {
        why = "no field has the focus (tap one first)";
        return false;
    }
    if (mWindowInput) {
        if (!mWindowInput->Type(text, why)) return false;
        Frames(1);
        return true;
    }
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = text;
    Send(e);
    Frames(1);
    return true;
}

bool Driver::Key(const std::string& name, std::string& why) {
    if (mWindowInput) {
        if (!mWindowInput->Key(name, why)) return false;
        Frames(1);
        return true;
    }
    // "Ctrl+A" holds the control key with A.
    constexpr std::string_view kCtrl = "Ctrl+";
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    // "Ctrl+A" gives the key "A" with ctrl held. "Ctrl+" alone has nothing after the prefix and is
    // passed on as a plain key name.
    e.ctrl = name.starts_with(kCtrl) && name.size() > kCtrl.size();
    e.key = e.ctrl ? name.substr(kCtrl.size()) : name;
    Send(e);
    // The same event is sent again as the release, so key and ctrl match the press.
    e.type = InputEvent::Type::KeyUp;
    Send(e);
    Frames(1);
    return true;
}

bool Driver::UntilView(const std::string& name, std::string& why) {
    World& world = mClient.GetEngine().GetWorld();
    if (RunUntil([&] { return static_cast<bool>(world.FindAnywhere(name)); }, kUntilSeconds)) return true;
    why = "no object named '" + name + "' became visible";
    return false;
}

bool Driver::UntilText(const std::string& text, std::string& why) {
    if (RunUntil([&] { return AnyLabelShows(text); }, kUntilSeconds)) return true;
    why = "no visible label showed '" + text + "'";
    return false;
}

bool Driver::UntilPage(const std::string& key, std::string& why) {
    if (!RunUntil([&] { return mPage->Posted(key); }, kPageSeconds)) {
        why = "the page did not post '" + key + "'";
        return false;
    }
    // The game has answered in the frame that took the message; the page has taken that answer once it settles.
    auto settled = [&] {
        // Without a bridge, or with an answer that does not mention "settled", the page counts as
        // settled, so such a page does not hold up the journey. The bridge is looked up at each
        // poll because frames run in between.
        Json answer = mPage->bridge ? mPage->bridge->Call(WebViewPlugin::GoName, kSettled, Json::MakeArray()) : Json();
        return !answer.Has("settled") || answer["settled"].Bool();
    };
    // Asked only after the post was seen: settling earlier would say nothing about the answer to
    // that message.
    if (mPage->bridge) mPage->bridge->Call(WebViewPlugin::GoName, kSettle, Json::MakeArray());
    if (RunUntil(settled, kPageSeconds)) return true;
    why = "the page did not take the game's answer to '" + key + "'";
    return false;
}

// Looks once, without running a frame or sending input, whether the step's condition holds now.
// Kinds not listed count as ready, Expect and UntilQuit among them.
bool Driver::Ready(const JourneyStep& step) const {
    using K = JourneyStep::Kind;
    Vec2 pixel;
    switch (step.kind) {
    case K::Tap:
    case K::Drag:
    case K::Wheel:
        return WhyNotTappable(step.name, pixel).empty();
    case K::UntilView:
        return static_cast<bool>(Engine::Get().GetWorld().FindAnywhere(step.name));
    case K::UntilText:
        return AnyLabelShows(step.text);
    case K::UntilPage:
        return mPage->Posted(step.name);
    default:
        return true;
    }
}

// Looks once and does not wait, and the whole text must be equal, unlike UntilText, which waits
// and accepts a part. A journey therefore waits first and expects afterwards.
bool Driver::Expect(const JourneyStep& step, std::string& why) {
    auto target = mClient.GetEngine().GetWorld().FindAnywhere(step.name);
    if (!target) {
        why = "no visible object named '" + step.name + "'";
        return false;
    }
    auto shown = ShownText(*target);
    if (!shown) {
        why = "'" + step.name + "' shows no text";
        return false;
    }
    if (*shown == WithServer(step.text)) return true;
    why = "'" + step.name + "' shows '" + *shown + "'";
    return false;
}

// An empty result means failure, as Control ends even an empty body with a newline. `why` is
// written only on failure, so a caller that tests it must pass it in empty.
std::string Driver::ControlAnswer(const std::string& path, std::string& why, const std::string& body) {
    JourneyStep step;
    step.kind = JourneyStep::Kind::Control;
    step.name = path;
    step.text = body;
    std::string answer;
    // Control hands its answer to `print` alone, so that is replaced during the call and put back
    // afterwards.
    auto printer = std::exchange(print, [&answer](const std::string& text) { answer += text; });
    bool ok = Control(step, why);
    print = std::move(printer);
    return ok ? answer : std::string();
}

std::string Driver::LedgerUnbalanced() {
    std::string why;
    std::string answer = ControlAnswer("ledger", why);
    return hv::LedgerUnbalanced(Json::Parse(answer), why);
}

std::string Driver::LedgerMismatch() {
    if (std::string unbalanced = LedgerUnbalanced(); !unbalanced.empty()) return unbalanced;
    std::string why;
    std::string udid;
    // The latest request that names a device wins: bodies with "a", then none, then "b" give "b".
    // A body is JSON held as text inside the journal's JSON, hence the second parse.
    for (const auto& request : Json::Parse(ControlAnswer("requests", why))["requests"].Elements())
        if (auto id = Json::Parse(request["body"].Text())["udid"].Text(); !id.empty()) udid = id;
    if (udid.empty()) return "no request named the device" + (why.empty() ? "" : ": " + why);
    // A spin's answer may still be on its way on a busy machine: give the reels and the roll-up time to settle.
    std::string mismatch;
    for (int attempt = 0; attempt < kSettleTries; ++attempt) {
        // Cleared at each attempt, or one failed read of the account would spoil the later ones.
        why.clear();
        Json account = Json::Parse(ControlAnswer("account?udid=" + udid, why));
        // Looked up again each time, because the frames run between attempts may have replaced the
        // header.
        auto label = mClient.GetEngine().GetWorld().FindAnywhere(kBalanceLabel);
        auto text = label ? label->GetInChildren<Label>() : nullptr;
        mismatch = LedgerDisagreement(text ? std::optional(text->Text()) : std::nullopt, account["chips"].Text(), why);
        if (mismatch.empty()) return "";
        // A condition that never holds turns RunUntil into a plain wait during which the game goes
        // on running.
        RunUntil([] { return false; }, kSettleSeconds);
    }
    return mismatch;
}

std::optional<int64_t> Driver::SettledBalance(std::string& why) {
    why = LedgerMismatch();
    if (!why.empty()) return std::nullopt;
    // Needs no null check: LedgerMismatch has just found this label in agreement with the ledger,
    // and no frame has run since.
    auto label = mClient.GetEngine().GetWorld().FindAnywhere(kBalanceLabel)->GetInChildren<Label>();
    std::string digits = DigitsOf(label->Text());
    if (!digits.empty()) return std::stoll(digits);
    why = "the balance shows no number";
    return std::nullopt;
}

// Returns the entries numbered above `after` and sets `last` to the highest number seen: with
// `after` 5 and entries 4, 6 and 7 it returns 6 and 7 and sets 7. With nothing newer `last` stays
// at `after`. `why` must be empty on entry, as it is tested for failure.
std::optional<std::vector<Json>> Driver::JournalAfter(int64_t after, int64_t& last, std::string& why) {
    std::string answer = ControlAnswer("requests", why);
    if (!why.empty()) return std::nullopt;
    std::vector<Json> entries;
    last = after;
    for (auto& request : Json::Parse(answer)["requests"].Elements()) {
        last = std::max(last, request["n"].Int());
        if (request["n"].Int() > after) entries.push_back(request);
    }
    return entries;
}

bool Driver::Remember(const std::string& mark, std::string& why) {
    BalanceMark m;
    auto chips = SettledBalance(why);
    // The journal and request positions are taken after the balance has settled, so requests
    // already counted in these chips are not judged as moves since the mark.
    if (!chips || !JournalAfter(0, m.journal, why)) return false;
    m.chips = *chips;
    m.exchanges = mExchanges->Count();
    // Remembering a name again replaces its earlier mark.
    mMarks[mark] = m;
    return WriteMarks(why);
}

void Driver::KeepMarksIn(std::filesystem::path file) {
    mMarksFile = std::move(file);
    // One "name chips" line a mark.
    std::ifstream in(mMarksFile);
    std::string name;
    int64_t chips = 0;
    // Only the chips carry over. Journal and request numbers belong to the run that counted them,
    // so the flag makes BalanceMoved refuse such a mark. A file that does not exist yet gives no
    // marks.
    while (in >> name >> chips)
        mMarks[name] = BalanceMark{.chips = chips, .earlierRun = true};
}

bool Driver::WriteMarks(std::string& why) const {
    if (mMarksFile.empty()) return true;
    std::ofstream out(mMarksFile, std::ios::trunc);
    // The file is written anew with all marks, those loaded from an earlier run included, so they
    // are there for the next run too.
    for (const auto& [name, mark] : mMarks)
        out << name << ' ' << mark.chips << '\n';
    // Flushed here so that a failed write shows now and not unnoticed when the stream closes.
    if (out.flush()) return true;
    why = "cannot write the marks to " + mMarksFile.string();
    return false;
}

const Driver::BalanceMark* Driver::FindMark(const std::string& mark, std::string& why) const {
    auto it = mMarks.find(mark);
    if (it != mMarks.end()) return &it->second;
    why = "nothing was remembered as '" + mark + "'";
    return nullptr;
}

bool Driver::BalanceSame(const std::string& mark, std::string& why) {
    const BalanceMark* m = FindMark(mark, why);
    // With no such mark SettledBalance is not called, as it would overwrite the reason that
    // FindMark gave.
    auto chips = m ? SettledBalance(why) : std::nullopt;
    if (!chips) return false;
    if (*chips == m->chips) return true;
    why = "the balance shows " + std::to_string(*chips) + ", at '" + mark + "' it showed " + std::to_string(m->chips);
    return false;
}

bool Driver::BalanceMoved(const JourneyStep& step, std::string& why) {
    const BalanceMark* mark = FindMark(step.name, why);
    if (!mark) return false;
    if (mark->earlierRun) {
        why = "'" + step.name + "' was remembered by an earlier run: only 'balance same' can judge it";
        return false;
    }
    // Right after the tap the request may still be on its way (a page's above all), or its answer: the move is
    // judged again for a while before it counts as wrong. A header that never settles on the ledger fails at once.
    for (int attempt = 0; attempt < kSettleTries; ++attempt) {
        // The first attempt is made without a wait, so a move that is already complete passes at
        // once.
        if (attempt > 0) RunUntil([] { return false; }, kSettleSeconds);
        auto chips = SettledBalance(why);
        int64_t last = 0;
        auto journal = chips ? JournalAfter(mark->journal, last, why) : std::nullopt;
        if (!journal) return false;
        // The path must be equal to the step's text, leading slash included; other requests in the
        // journal do not count.
        std::erase_if(*journal, [&](const Json& request) { return request["path"].Text() != step.text; });
        std::vector<ClientExchange> exchanges;
        // The log keeps the latest 512 requests. Once some since the mark have dropped out, a
        // refusal among them could go unseen, so no verdict is given.
        if (!mExchanges->Since(mark->exchanges, step.text, exchanges)) {
            why = "too many requests since '" + step.name + "' to tell";
            return false;
        }
        // For instance, from 1000 chips a reported bet of 50 and win of 200 must lead to 1150. If
        // no attempt agrees, `why` keeps the last verdict.
        why = JudgeMove(step.text, mark->chips, *chips, *journal, exchanges);
        if (why.empty()) return true;
    }
    return false;
}

bool Driver::Control(const JourneyStep& step, std::string& why) {
    if (mSetup.server.empty()) {
        why = "no back end to control";
        return false;
    }
    std::string path = step.name;
    if (path.starts_with("/")) path.erase(0, 1);
    // "/control/ledger", "control/ledger" and "ledger" all end up as "ledger"; 8 is the length of
    // "control/".
    if (path.starts_with("control/")) path.erase(0, 8);
    HttpRequest request;
    request.url = mSetup.server + "/control/" + path;
    if (!step.text.empty()) {
        request.method = "POST";
        request.body = WithServer(step.text);
        request.headers.Add("Content-Type", "application/json");
    }
    request.timeoutSeconds = kControlSeconds;
    std::optional<HttpAnswer> answer;
    // Before the client opens (to set the back end up for its very first requests) the call goes on its own.
    std::unique_ptr<CurlHttp> own = mClient.IsOpen() ? nullptr : std::make_unique<CurlHttp>();
    IHttp& http = own ? *own : mClient.Http();
    http.Start(request, [&answer](const HttpAnswer& a) { answer = a; });
    // Only the completion ends this loop, so the timeout set above is what bounds it. Leaving
    // earlier would let the completion write to a local that is gone. Polling the client's
    // transport may also deliver answers to the game's own requests.
    while (!answer) {
        http.Poll();
        if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!answer->Succeeded()) {
        // A status of 0 means that no HTTP answer arrived, so the transport's error text is
        // reported instead.
        why = answer->status ? "the back end answered " + std::to_string(answer->status) + ": " + answer->body
                             : "the back end did not answer: " + answer->errorText;
        return false;
    }
    print(answer->body + (answer->body.ends_with('\n') ? "" : "\n"));
    return true;
}

std::string Driver::WithServer(std::string text) {
    namespace fs = std::filesystem;
    constexpr std::string_view kServer = "{server}", kSecond = "{second}";
    for (size_t at = text.find(kServer); at != std::string::npos; at = text.find(kServer, at))
        text.replace(at, kServer.size(), mSetup.server);
    if (text.find(kSecond) == std::string::npos) return text;
    // Started the first time a step names {second} and then kept by the driver, so later steps,
    // also after a restart, mean the same back end.
    if (!mSecond) {
        std::error_code ec;
        const fs::path program = fs::read_symlink("/proc/self/exe", ec).parent_path() / BackendProcess::kProgram;
        const fs::path folder = mClient.Folders().Data() / "second-backend";
        mSecond = std::make_unique<BackendProcess>();
        std::string error;
        if (!mSecond->Start(program, folder, error)) throw JourneyError("the second back end did not start: " + error);
    }
    for (size_t at = text.find(kSecond); at != std::string::npos; at = text.find(kSecond, at))
        text.replace(at, kSecond.size(), mSecond->Url());
    return text;
}

bool Driver::UntilQuit(std::string& why) {
    if (RunUntil([&] { return mClient.GetEngine().QuitRequested(); }, kUntilSeconds)) return true;
    why = "the game did not ask to close";
    return false;
}

bool Driver::Restart(const std::string& link, std::string& why) {
    // The old client must be gone before the static state it uses is reset.
    mClient.Close();
    if (mWindowInput) mWindowInput->Forget();
    // The game's process-wide state goes with its process.
    ProcessStatics::ResetAll();
    std::string error;
    // The link goes into a copy, so a later restart without a link does not open it again.
    ClientSetup setup = mSetup;
    setup.deepLink = link;
    // The time between the two clients should not count towards the pace of the new one's frames.
    mPacer.Reset();
    if (mClient.Open(setup, error)) return true;
    why = "the client did not start again: " + error;
    return false;
}

bool Driver::Link(const std::string& link, std::string& why) {
    if (LinkSocket::SendToRunning(mClient.Folders().Data(), link)) return true;
    why = "the running client took no link";
    return false;
}

bool Driver::Shot(const std::string& file, std::string& why) {
    int w = 0, h = 0;
    auto pixels = mClient.Screenshot(w, h);
    if (SavePng(file, pixels, w, h)) return true;
    why = "cannot write " + file;
    return false;
}

bool Driver::Resize(const JourneyStep& step, std::string& why) {
    Vec2i size{static_cast<int>(step.x), static_cast<int>(step.y)};
    if (!mWindowInput) {
        // Without a window the UI is simply given its new size, and one frame lets the game adapt
        // to it.
        mClient.GetEngine().GetUi().SetScreenPixels(size);
        Frames(1);
        return true;
    }
    // The window system tells the client of its new size in its own time.
    if (!mWindowInput->Resize(size.x, size.y, why)) return false;
    // The request alone proves nothing, as the window system may choose another size; the step
    // passes once the UI has exactly the size asked for.
    if (RunUntil([&] { return mClient.GetEngine().GetUi().ScreenPixels() == size; }, kTapSeconds)) return true;
    why = "the window did not take the size " + std::to_string(size.x) + "x" + std::to_string(size.y);
    return false;
}

} // namespace hv
