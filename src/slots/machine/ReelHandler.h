#pragma once
// One reel: a strip of symbol objects built from a reel result, scrolled every frame while spinning and brought to
// rest with the strip position the server named in the middle row. The reel decelerates in two steps over the last
// four symbols and lands exactly, since the steps divide the symbol height evenly.
//
// The strip is one table object: strip position n sits n symbol heights below its origin, and a few copies of the
// strip's ends sit past both ends, so the strip wraps around without a gap. The scroll position y runs in
// [0, L*s) (L symbols of height s): y = n*s shows position n in the middle row, and spinning lowers y, so that the
// symbols move down. Spinning changes only the table's position: no object is made or destroyed.
#include "app/core/AssetParser.h"
#include "slots/machine/IReel.h"
#include "slots/machine/SpinSpeedInfo.h"
#include "slots/records/ReelInfo.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class AbstractSymbolHandler;
class FreeSpinConfig;
struct Symbol;

class AbstractReelHandler : public AssetParser, public IReel {
public:
    static void Describe(Class<AbstractReelHandler>& c) { c.Extends<AssetParser>(); }
};

class ReelHandler final : public AbstractReelHandler {
public:
    static void Describe(Class<ReelHandler>& c);
    static constexpr float spinRecoilDistance = 40.0f;
    static constexpr float spinRecoilSpeed = 2.0f;
    static constexpr int kStopRunSymbols = 4;  // the landing starts this many symbols before the target
    static constexpr int kSlowDownSymbols = 2; // the first slow-down lasts this many symbols
    // The player's stop lands on a shorter run: one symbol at each of the two slow-down speeds.
    static constexpr int kQuickStopRunSymbols = 2;
    static constexpr int kQuickSlowDownSymbols = 1;

    /// Data: [ReelInfo]. Builds the strip and rests it on the result's middle index.
    void SetAsset(Value target, const Args& data) override;

    Ref<AbstractSymbolHandler> ReelItem(int rowId) override;
    Ref<Object> PaylineParent(int rowId) override;
    Ref<Object> SymbolAnimationParent(int rowId) override;
    void Spin() override;
    void Stop(int mIndex, bool anticipate, bool stopImmediate) override;
    bool IsStopped() override { return !mScroll; }
    bool IsSymbolMatched() override { return mSymbolMatched; }
    void ClearAnimation() override;

    // Reading, for the play field and tests.
    int StripLength() const { return static_cast<int>(mStrip.size()); }
    int Rows() const { return mRows; }
    int MiddleIndex() const { return mSymbolMiddleIndex; }
    float ScrollPosition() const { return mY; }
    /// The strip position shown in a row (from 1), as the reel rests now.
    int PositionInRow(int rowId) const;
    /// The strip position nearest to the middle row as the strip stands now (also while moving).
    int ShownMiddle() const;
    void SetStopSound(std::string sound) { reelStopSound = std::move(sound); }

    // Template fields.
    Ref<Object> stripTable;
    std::string symbolTemplate;
    float itemSize = 120;
    Ref<Object> paylineAnchors;
    Ref<Object> symbolAnimationAnchors;
    std::string reelStopSound;
    std::string anticipationSound;
    std::string freeSpinConfig;
    std::vector<SpinSpeedInfo> spinSpeedInfo;

private:
    Task SpinTask();
    Task Anticipate(int index);
    void TakeTarget(int index);
    void ComputeViewSymbols();
    Ref<AbstractSymbolHandler> AddStripSymbol(const std::shared_ptr<Symbol>& symbol, int position);
    void MoveTable();
    float Wrap(float y) const;
    const SpinSpeedInfo& ChooseProfile();

    bool mScroll = false;
    bool mSymbolMatched = true;
    int mRows = 3;
    std::vector<Ref<AbstractSymbolHandler>> mViewSymbols;
    std::vector<Ref<AbstractSymbolHandler>> mStrip;
    std::optional<SpinSpeedInfo> mSpinSpeedInfo;
    int mSymbolMiddleIndex = 0;
    bool gotMiddleIndex = false;
    float maxTablePos = 0;
    bool mEnableAnticipate = false;
    bool mQuickLanding = false; // the player pressed stop: land on the short run
    TaskHandle mAnticipation;
    float mY = 0;
    float mBaseY = 0; // the middle row's centre in the reel's own space
};

} // namespace hv
