#pragma once
// The reel area of a native machine. It builds one reel per reel result of the game-load answer, starts the reels
// one after another, stops them one after another on the spin answer's positions (with anticipation, stop sounds
// and the theme's delays), reports the outcome, and shows wins: winning paylines drawn through the reels (or
// pre-drawn payline objects switched on) and win animations on the marked symbols.
//
// Server values are checked before they index anything: a payline id outside the table, a cell on a reel or row
// the machine does not have, and reel results beyond the reels are skipped. Reels without a result of their own
// come to rest where they were.
#include "slots/machine/AbstractSlotGamePlayField.h"
#include "slots/records/PayLine.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/records/SlotGameSpinResponse.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hv {

class DrawLines;
class Slider;
class Label;
class IPlayFieldActionsListener;

class SlotGamePlayField final : public AbstractSlotGamePlayField {
public:
    static void Describe(Class<SlotGamePlayField>& c);

    /// One payline of the machine: payline n is entry n-1.
    struct PaylineContainer {
        int id = 0;
        Ref<Object> staticPayline;
        std::vector<std::shared_ptr<PayLine>> cells;
    };

    void SetPlayfieldActionListener(Ref<Component> listener) override { mPlayFieldActionListeners = listener; }
    void FillPlayField(std::shared_ptr<SlotGameResponse> playfieldData) override;
    void StartSpin() override;
    void StopSpin(std::shared_ptr<SlotGameSpinResponse> spinResponse, bool stopImmediate) override;
    void ShowPaylines(int noOfPaylines) override;
    void ClearAnimations() override;
    void DrawPayline(int paylineId, bool isShowSymbolAnimation, const std::string& highlight);

    void OnReelSliderChanged(float value);
    void OnAntiSliderChanged(float value) {}
    void OnSpeedDeltaSliderChanged(float value) {}

    void OnCreated() override;

    const std::vector<PaylineContainer>& PaylineContainersList() const { return mPaylines; }
    bool IsWinAnimating() const { return mWinAnimation.IsRunning(); }

    // ConfigPlayfield.
    Ref<DrawLines> drawLines;
    /// The payline geometry: {"plInfo": {"pl": [{"payline": [{"row": r, "col": c}, ...]}, ...]}}.
    std::string paylineData;
    int paylineCount = 0;
    std::vector<Ref<Object>> staticPaylines;
    std::vector<Ref<Object>> anticipationObjects;
    std::vector<std::string> reelStopSound;
    bool showPaylineAnimation = true;
    /// "symbol id:template" of each symbol's win animation.
    std::vector<std::string> symbolAnimations;
    Ref<Slider> reelSpeedSlider;
    Ref<Label> reelSpeedLabel;

private:
    Task SpinReels();
    Task StopReels(bool stopImmediate, std::shared_ptr<SlotGameSpinResponse> answer);
    Task ShowPaylineAndSymbolAnimation(std::shared_ptr<SlotGameSpinResponse> answer);
    Task PreviewPaylines(int count);
    void Report(const std::string& status);
    Ref<ReelHandler> MakeReel();
    void DrawWinningLine(const PayLineInfo& line, bool withSymbols);
    void StopWinAnimation();
    void ShowAnticipation(size_t reel, bool shown);

    std::vector<PaylineContainer> mPaylines;
    std::map<std::string, std::string> mSymbolDictionary;
    Ref<Component> mPlayFieldActionListeners;
    float mStopDelayBetweenReels = 0;
    float mReelStopDelay = 0;
    size_t mReelsStarted = 0; // how far the start sequence has got
    TaskHandle mStopSequence;
    TaskHandle mSpinSequence;
    TaskHandle mWinAnimation;
};

} // namespace hv
