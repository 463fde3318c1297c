/*
 * Builds a machine's reels from the game-load answer, runs their start and stop sequences, and
 * draws paylines and winning symbols over them. StartSpin launches SpinReels; StopSpin launches
 * StopReels, which lands the reels, then starts the win animation or goes straight to its report.
 * The sequences are coroutines whose handles are kept, so a quick stop or a new spin can cancel
 * them. They share mReelsStarted and two stop delays, which StartSpin reloads from the theme.
 * Outcomes go to the listener through Report, and the controller ends its spin on them.
 */
#include "slots/machine/SlotGamePlayField.h"

#include "base/Json.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "slots/machine/ConfigureSlotTheme.h"
#include "slots/machine/DrawLines.h"
#include "slots/machine/IPlayFieldActionsListener.h"
#include "slots/machine/SlotGameState.h"
#include "slots/machine/SymbolHandler.h"
#include <algorithm>
#include <fmt/format.h>
#include <random>

namespace hv {

namespace {

// Null while no theme exists, so callers test the result; it is looked up at each use and not
// kept.
const ConfigureSlotTheme* Theme() {
    return ConfigureSlotTheme::Instance ? ConfigureSlotTheme::Instance.Get() : nullptr;
}

/// An opaque colour with each channel drawn evenly from 0 to 1, a new one for every line.
Color RandomLineColor() {
    // Seeded once, on the first call; later calls continue the same sequence.
    static std::mt19937 random(std::random_device{}());
    std::uniform_real_distribution<float> channel(0, 1);
    const float r = channel(random), g = channel(random), b = channel(random);
    return Color{r, g, b, 1};
}

} // namespace

void SlotGamePlayField::Describe(Class<SlotGamePlayField>& c) {
    c.Extends<AbstractSlotGamePlayField>();
    c.Field("drawLines", &SlotGamePlayField::drawLines);
    c.Field("paylineData", &SlotGamePlayField::paylineData);
    c.Field("paylineCount", &SlotGamePlayField::paylineCount);
    c.Field("staticPaylines", &SlotGamePlayField::staticPaylines);
    c.Field("anticipationObjects", &SlotGamePlayField::anticipationObjects);
    c.Field("reelStopSound", &SlotGamePlayField::reelStopSound);
    c.Field("showPaylineAnimation", &SlotGamePlayField::showPaylineAnimation);
    c.Field("symbolAnimations", &SlotGamePlayField::symbolAnimations);
    c.Field("reelSpeedSlider", &SlotGamePlayField::reelSpeedSlider);
    c.Field("reelSpeedLabel", &SlotGamePlayField::reelSpeedLabel);
    c.Method("OnReelSliderChanged", &SlotGamePlayField::OnReelSliderChanged);
    c.Method("OnAntiSliderChanged", &SlotGamePlayField::OnAntiSliderChanged);
    c.Method("OnSpeedDeltaSliderChanged", &SlotGamePlayField::OnSpeedDeltaSliderChanged);
}
HV_COMPONENT(SlotGamePlayField);

// Payline ids count from 1, so line n sits at mPaylines[n - 1]. A negative paylineCount gives no
// lines, and a shorter staticPaylines leaves the remaining lines without a static object.
void SlotGamePlayField::OnCreated() {
    mPaylines.resize(std::max(0, paylineCount));
    for (size_t i = 0; i < mPaylines.size(); ++i) {
        mPaylines[i].id = static_cast<int>(i) + 1;
        if (i < staticPaylines.size()) mPaylines[i].staticPayline = staticPaylines[i];
    }
    if (!paylineData.empty()) {
        auto lines = Json::Parse(paylineData)["plInfo"]["pl"].Elements();
        // Cells are taken only when the data describes exactly paylineCount lines. Otherwise the
        // lines stay without cells, and DrawPayline then draws nothing for them.
        if (lines.size() == mPaylines.size())
            for (size_t i = 0; i < lines.size(); ++i)
                for (const Json& cell : lines[i]["payline"].Elements())
                    if (auto parsed = PayLine::Parse(cell.Dump())) mPaylines[i].cells.push_back(parsed);
    }
    for (auto& entry : symbolAnimations) {
        // An entry is split at its first colon: "A:fx/glow" maps symbol id "A" to the template
        // "fx/glow". Entries without a colon are skipped, and a repeated id keeps the last
        // template.
        auto colon = entry.find(':');
        if (colon != std::string::npos) mSymbolDictionary[entry.substr(0, colon)] = entry.substr(colon + 1);
    }
    if (Theme() && reelSpeedSlider) {
        reelSpeedSlider->SetValueWithoutNotify(Theme()->defaultSpinSpeed);
        // Ten times the speed is the scale OnReelSliderChanged shows as well.
        if (reelSpeedLabel) reelSpeedLabel->SetText(fmt::format("{}", Theme()->defaultSpinSpeed * 10));
    }
}

// The listener runs inside this call, so its state has already changed when the next line here
// executes. Without a listener of the right interface the status is dropped.
void SlotGamePlayField::Report(const std::string& status) {
    if (auto* listener = dynamic_cast<IPlayFieldActionsListener*>(mPlayFieldActionListeners.Get()))
        listener->SlotGameStateListener(status);
}

// A reel from the reel template, or nothing when the template cannot be made or carries no reel: the game then
// fails to load (the controller tells the player) rather than the field building half a machine.
Ref<ReelHandler> SlotGamePlayField::MakeReel() {
    Ref<Object> object;
    try {
        object = Engine::Get().GetAssets().Instantiate(reelTemplate, reelGrid);
    } catch (const AssetError& e) {
        LogError("Slots", "the reel template '{}' cannot be made: {}", reelTemplate, e.what());
        return nullptr;
    }
    auto reel = object ? object->Get<ReelHandler>() : nullptr;
    if (!reel && object) {
        LogError("Slots", "the reel template '{}' has no reel", reelTemplate);
        // The object was already placed in the grid, so it is removed at once and not left there
        // without a reel.
        DestroyNow(object);
    }
    return reel;
}

// Replaces the whole set of reels. The number of results must equal the theme's reelCount, and
// result i builds reel i, a pairing StopReels relies on later.
void SlotGamePlayField::FillPlayField(std::shared_ptr<SlotGameResponse> game) {
    if (reelGrid)
        for (auto& child : reelGrid->Children())
            DestroyNow(child);
    mReels.clear();
    if (!game || !reelGrid || reelTemplate.empty() || !Theme()) return;
    const auto& reelInfo = game->reelInfo;
    if (!reelInfo) return;
    const auto& results = *reelInfo;
    if (static_cast<int>(results.size()) != Theme()->reelCount) return;
    bool built = true;
    for (size_t i = 0; i < results.size(); ++i) {
        auto reel = MakeReel();
        if (!reel) {
            built = false;
            break;
        }
        // Stop sounds are used only when there is exactly one for each reel; otherwise the reels
        // keep the sound from their template.
        if (reelStopSound.size() == results.size()) reel->SetStopSound(reelStopSound[i]);
        mReels.push_back(reel);
        reel->SetAsset(Value(Ref<Component>(this)), Args{Value(results[i])});
        if (!reel->IsSymbolMatched()) {
            built = false;
            break;
        }
    }
    // Lay the reels out side by side, centred in the grid.
    if (!mReels.empty()) {
        float width = mReels.front()->Obj().Place().size.x;
        // The span is all widths plus the gaps between them, with the first reel's width standing
        // for all. Five reels of width 120 with spacing 10 span 640, so the centres lie at -260,
        // -130, 0, 130 and 260.
        float span = static_cast<float>(mReels.size()) * width + static_cast<float>(mReels.size() - 1) * reelSpacing;
        for (size_t i = 0; i < mReels.size(); ++i)
            mReels[i]->Obj().SetPosition({-span / 2 + width / 2 + static_cast<float>(i) * (width + reelSpacing), 0});
    }
    mReelsStarted = mReels.size(); // none waits to be started
    Report(built ? SlotGameState::GAME_LOAD_SUCCESS : SlotGameState::GAME_LOAD_FAIL);
}

// The report comes first: during it the controller notes the balance, takes off the bet and drops
// the last answer's paylines, all before a reel moves.
void SlotGamePlayField::StartSpin() {
    Report(SlotGameState::SPIN_TRIGGERED);
    StopWinAnimation();
    if (Theme()) {
        // These are working copies, because a quick stop or a mismatch sets them to zero;
        // reloading them here limits that to one spin.
        mReelStopDelay = Theme()->reelStopDelay;
        mStopDelayBetweenReels = Theme()->stopDelayBetweenReels;
    }
    mSpinSequence = Start(SpinReels(), "spinReels");
}

Task SlotGamePlayField::SpinReels() {
    const float delay = Theme() ? Theme()->startDelayBetweenReels : 0;
    // The counter moves on before each wait, so it tells StopSpin which reels still need starting.
    // If the player stops after two of five, it holds 2 and reels 2 to 4 (from 0) are started
    // there.
    for (mReelsStarted = 0; mReelsStarted < mReels.size();) {
        if (auto& reel = mReels[mReelsStarted++]) reel->Spin();
        if (delay > 0) co_await Seconds(delay);
    }
}

// Can run twice in one spin: when the answer arrives, and again with stopImmediate when the player
// presses stop during the landing.
void SlotGamePlayField::StopSpin(std::shared_ptr<SlotGameSpinResponse> answer, bool stopImmediate) {
    if (stopImmediate) {
        // The player's stop lands every reel still turning at once: a stop must never be slower than the spin.
        mStopDelayBetweenReels = 0;
        mReelStopDelay = 0;
        // Left running, the earlier StopReels would go on beside the new one and both would report
        // an outcome.
        StopTask(mStopSequence);
        // Reels the start sequence has not reached yet start now, so that they land with the others.
        StopTask(mSpinSequence);
        for (; mReelsStarted < mReels.size(); ++mReelsStarted)
            if (auto& reel = mReels[mReelsStarted]) reel->Spin();
        for (size_t i = 0; i < anticipationObjects.size(); ++i)
            ShowAnticipation(i, false); // the stopped sequence may have left one shown
        StopWinAnimation();
        LogInfo("Slots", "Reels stop is triggered manually");
    }
    if (!answer || !answer->Reels() || answer->Reels()->empty() || mReels.empty()) return;
    mStopSequence = Start(StopReels(stopImmediate, std::move(answer)), "stopReels");
}

void SlotGamePlayField::ShowAnticipation(size_t reel, bool shown) {
    if (reel < anticipationObjects.size() && anticipationObjects[reel]) anticipationObjects[reel]->SetActive(shown);
}

// The answer is held by value, which keeps the results alive across the waits. A normal stop lands
// the reels one after another; an immediate one tells all of them to stop and then waits once for
// the whole set.
Task SlotGamePlayField::StopReels(bool stopImmediate, std::shared_ptr<SlotGameSpinResponse> answer) {
    LogInfo("Slots", "stopImmediate : {}", stopImmediate);
    if (mReelStopDelay > 0) co_await Seconds(mReelStopDelay);
    const char* outcome = SlotGameState::SPIN_STOPPED;
    auto mismatched = [](const Ref<ReelHandler>& reel) { return reel && !reel->IsSymbolMatched(); };
    const auto& results = *answer->Reels();
    for (size_t i = 0; i < mReels.size(); ++i) {
        auto reel = mReels[i];
        // Reels that landed before the player pressed stop keep their position.
        if (!reel || reel->IsStopped()) continue;
        // A reel without a result of its own (or with a null one) rests where it was.
        auto result = i < results.size() ? results[i] : nullptr;
        int target = result ? result->middleIndex : reel->MiddleIndex();
        bool anti = result && result->anti && !stopImmediate;
        // Cleared in the answer itself, since the controller passes the same answer in again when
        // a later spin fails.
        if (result && stopImmediate) result->anti = false;
        ShowAnticipation(i, anti);
        reel->Stop(target, anti, stopImmediate);
        if (stopImmediate) continue; // the others are stopped together below
        // The wait also ends if the reel itself goes away.
        co_await Until([reel] { return !reel || reel->IsStopped(); });
        if (mismatched(reel)) {
            // The remaining reels still land in turn, only without the pause between them, and the
            // mismatch stays the outcome.
            mStopDelayBetweenReels = 0;
            outcome = SlotGameState::SYMBOL_MISMATCHED;
        }
        if (mStopDelayBetweenReels > 0) co_await Seconds(mStopDelayBetweenReels);
        ShowAnticipation(i, false);
    }
    if (stopImmediate) {
        co_await Until([this] {
            return std::ranges::all_of(mReels, [](const auto& reel) { return !reel || reel->IsStopped(); });
        });
        // Checks every reel, including those that had landed before the immediate stop and were
        // skipped above.
        if (std::ranges::any_of(mReels, mismatched)) outcome = SlotGameState::SYMBOL_MISMATCHED;
    }
    bool animate = answer->HasPaylines() && outcome == SlotGameState::SPIN_STOPPED && showPaylineAnimation;
    if (animate) {
        // The handle is stored before the report, so StopWinAnimation can cancel the animation
        // whatever the listener does. The controller ends the spin on this status, while the lines
        // go on cycling.
        mWinAnimation = Start(ShowPaylineAndSymbolAnimation(answer), "winAnimation");
        Report(SlotGameState::ANIMATION_TRIGGERED);
        co_return;
    }
    Report(outcome);
}

// The server's line ids count from 1; an id outside the known lines is ignored.
void SlotGamePlayField::DrawWinningLine(const PayLineInfo& line, bool withSymbols) {
    if (line.plId < 1 || line.plId > static_cast<int>(mPaylines.size())) return;
    DrawPayline(mPaylines[line.plId - 1].id, withSymbols, line.hl);
}

// Shows all winning lines together once, without symbol animations, then cycles through them
// singly with their symbols. With three lines and a delay of 1, all show for one second, then 1,
// 2, 3, 1 and so on, until the paylines are dropped or the task is stopped.
Task SlotGamePlayField::ShowPaylineAndSymbolAnimation(std::shared_ptr<SlotGameSpinResponse> answer) {
    // The floor of 0.1 seconds keeps a theme delay of zero from making the cycle flicker through
    // the lines.
    const float delay = std::max(Theme() ? Theme()->animationDelayBetweenPaylines : 0.0f, 0.1f);
    // The controller drops the answer's paylines when the next spin starts: look them up afresh at each step.
    const auto& paylines = answer->paylines;
    if (paylines)
        for (auto& line : *paylines)
            if (line) DrawWinningLine(*line, false);
    co_await Seconds(delay);
    ClearAnimations();
    while (answer->HasPaylines()) {
        for (size_t i = 0; paylines && i < paylines->size(); ++i) {
            if (auto line = (*paylines)[i]) DrawWinningLine(*line, true);
            // Waits even for a null entry, so each pass through the list gives control back to the
            // engine.
            co_await Seconds(delay);
            ClearAnimations();
        }
    }
}

// The task is stopped before clearing, or its next step could draw again on the cleared field.
void SlotGamePlayField::StopWinAnimation() {
    StopTask(mWinAnimation);
    ClearAnimations();
}

// The preview shares its handle with the win animation, so starting either through this class
// leaves one handle for StopWinAnimation to cancel.
void SlotGamePlayField::ShowPaylines(int noOfPaylines) {
    StopWinAnimation();
    if (!drawLines) return;
    // The reels' anchors have their places after the next layout.
    mWinAnimation = Start(PreviewPaylines(noOfPaylines), "previewPaylines");
}

Task SlotGamePlayField::PreviewPaylines(int count) {
    co_await NextFrame();
    for (int n = 1; n <= count && n <= static_cast<int>(mPaylines.size()); ++n)
        DrawPayline(n, false, {});
}

// Each character of highlight belongs to the cell at the same index: "11100" marks the first
// three. It selects only the symbols to animate; the line itself runs through all usable cells.
void SlotGamePlayField::DrawPayline(int paylineId, bool isShowSymbolAnimation, const std::string& highlight) {
    if (paylineId < 1 || paylineId > static_cast<int>(mPaylines.size())) return;
    const auto& container = mPaylines[paylineId - 1];
    const bool isStatic = Theme() && Theme()->useStaticPaylines && container.staticPayline;
    std::vector<Ref<Object>> points;
    for (size_t k = 0; k < container.cells.size(); ++k) {
        const auto& cell = container.cells[k];
        // Reels and rows count from 1. A cell outside the built reels is passed over and the line
        // joins the remaining ones.
        if (!cell || cell->reel < 1 || cell->reel > static_cast<int>(mReels.size())) continue;
        auto reel = mReels[cell->reel - 1];
        if (!reel || cell->row < 1 || cell->row > reel->Rows()) continue;
        if (isStatic)
            container.staticPayline->SetActive(true);
        else if (auto anchor = reel->PaylineParent(cell->row))
            points.push_back(anchor);
        bool marked = k < highlight.size() && highlight[k] == '1';
        if (!isShowSymbolAnimation || !marked) continue;
        auto symbol = reel->ReelItem(cell->row);
        auto parent = reel->SymbolAnimationParent(cell->row);
        if (!symbol || !parent) continue;
        // A symbol id without an entry in the dictionary simply gets no animation.
        auto found = mSymbolDictionary.find(symbol->Id());
        if (found != mSymbolDictionary.end()) Engine::Get().GetAssets().Instantiate(found->second, parent);
    }
    // A static payline collects no points, so nothing is drawn over it.
    if (!points.empty() && drawLines) drawLines->DrawSprite(points, RandomLineColor());
}

void SlotGamePlayField::ClearAnimations() {
    // Static paylines are switched off, and the reels' symbol animations go as well, so that they never pile up.
    for (auto& container : mPaylines)
        if (container.staticPayline) container.staticPayline->SetActive(false);
    for (auto& reel : mReels)
        if (reel) reel->ClearAnimation();
    if (drawLines) drawLines->Clear();
}

void SlotGamePlayField::OnReelSliderChanged(float value) {
    // A slider value of 0.5 gives an amount of 2.5, which is stored as a speed of 0.25 when reels
    // are present and shown as "2.50".
    float amount = 1 + 3 * value;
    if (!ConfigureSlotTheme::Instance) return;
    for (size_t i = 0; i < mReels.size(); ++i)
        ConfigureSlotTheme::Instance->defaultSpinSpeed = amount * 0.1f;
    if (reelSpeedLabel) reelSpeedLabel->SetText(fmt::format("{:.2f}", amount));
}

} // namespace hv
