/*
 * Builds a reel's strip of symbol objects, scrolls it in a loop and lands it on a requested
 * symbol. SetAsset must run first, since Spin does nothing on an empty strip. Spin starts a task
 * that moves the strip every frame; Stop, directly or after an anticipation wait, hands that task
 * its target through mSymbolMiddleIndex and gotMiddleIndex. The height mY ties it together: at n
 * times itemSize, strip position n stands in the middle row. A separate reader registered at
 * start-up prepares the symbols' pictures and texts before the scene opens.
 */
#include "slots/machine/ReelHandler.h"

#include "app/config/ZentConfig.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/ScenePreparation.h"
#include "slots/machine/ConfigureSlotTheme.h"
#include "slots/machine/FreeSpinConfig.h"
#include "slots/machine/SlotNeighbours.h"
#include "slots/machine/SymbolHandler.h"
#include <cmath>
#include <limits>

namespace hv {

namespace {
const SpinSpeedInfo kDefaultProfile{};

/// The id of the label a symbol template's handler shows the symbol's name in ("#glyph" is "glyph").
std::string SymbolLabelId(const AssetNode& node) {
    if (node.element == "SymbolHandler")
        if (const std::string* label = node.Attr("lblSymbol"); label && label->starts_with('#'))
            return label->substr(1);
    // Depth first: the first handler with a "#" label wins, and a handler without one does not end
    // the search.
    for (const auto& child : node.children)
        if (std::string id = SymbolLabelId(child); !id.empty()) return id;
    return {};
}

/// Before a machine opens, its symbols' tiles and glyphs are made as its strips will show them.
void ReadSymbolsAhead(const AssetNode& node, scene_preparation::Needs& needs) {
    const std::string* table = node.Attr("freeSpinConfig");
    const std::string* symbolTemplate = node.Attr("symbolTemplate");
    if (!table || !symbolTemplate) return;
    auto config = ZentConfig::Load(*table);
    auto symbols = config ? config->LoadConfig<FreeSpinConfig>() : nullptr;
    if (!symbols) return;
    const std::string label = SymbolLabelId(*Engine::Get().GetAssets().Template(*symbolTemplate));
    for (const auto& symbol : symbols->Symbols) {
        needs.Picture(symbol->_normalSprt);
        if (!label.empty()) needs.TextOf(*symbolTemplate, label, symbol->symbolName);
    }
}

// The initialiser runs for its side effect, registering the reader during static initialisation;
// the value itself is not read.
[[maybe_unused]] const bool kReadsAhead = [] {
    scene_preparation::AddReader("ReelHandler", ReadSymbolsAhead);
    return true;
}();
} // namespace

void ReelHandler::Describe(Class<ReelHandler>& c) {
    c.Extends<AbstractReelHandler>();
    c.Field("stripTable", &ReelHandler::stripTable);
    c.Field("symbolTemplate", &ReelHandler::symbolTemplate);
    c.Field("itemSize", &ReelHandler::itemSize);
    c.Field("paylineAnchors", &ReelHandler::paylineAnchors);
    c.Field("symbolAnimationAnchors", &ReelHandler::symbolAnimationAnchors);
    c.Field("reelStopSound", &ReelHandler::reelStopSound);
    c.Field("anticipationSound", &ReelHandler::anticipationSound);
    c.Field("freeSpinConfig", &ReelHandler::freeSpinConfig);
    c.Field("spinSpeedInfo", &ReelHandler::spinSpeedInfo);
}
HV_COMPONENT(ReelHandler);

void ReelHandler::SetAsset(Value target, const Args& data) {
    auto reel = data.FirstAs<ReelInfo>();
    if (!reel || !stripTable) return;
    mRows = std::max(1, reel->rows);
    auto config = ZentConfig::Load(freeSpinConfig);
    auto symbols = config ? config->LoadConfig<FreeSpinConfig>() : nullptr;
    const std::vector<std::string> ids = reel->reelsymbolStrings.value_or(std::vector<std::string>{});
    if (ids.empty()) mSymbolMatched = false;
    std::vector<std::shared_ptr<Symbol>> strip;
    for (auto& id : ids) {
        auto symbol = symbols ? symbols->Find(id) : nullptr;
        if (!symbol) {
            mSymbolMatched = false;
            LogWarning("Slots", "NO SPRITE ASSOCIATED FOR :{}", id);
            // An unknown id cuts the strip short: the symbols before it are still built, those
            // after it are not.
            break;
        }
        strip.push_back(symbol);
    }
    for (size_t n = 0; n < strip.size(); ++n)
        mStrip.push_back(AddStripSymbol(strip[n], static_cast<int>(n)));
    // Copies of the ends, past both ends, so that the strip wraps without a gap; they are never addressed.
    const int copies = std::min<int>(mRows + 1, static_cast<int>(strip.size()));
    const int length = static_cast<int>(strip.size());
    // With 10 symbols and 3 rows there are 4 copies at each end: positions -1 to -4 repeat symbols
    // 9 to 6, and 10 to 13 repeat 0 to 3. They stay out of mStrip, so the strip length remains 10.
    for (int k = 1; k <= copies; ++k) {
        AddStripSymbol(strip[length - k], -k);
        AddStripSymbol(strip[k - 1], length + k - 1);
    }
    // An even count has no central row, so the upper of the two is taken: 3 rows give row 2 and a
    // base of 0, 4 rows give row 2 and a base of half a cell.
    const int middleRow = (mRows + 1) / 2;
    mBaseY = (mRows / 2.0f - middleRow + 0.5f) * itemSize;
    maxTablePos = -itemSize * static_cast<float>(std::max(0, length - 1));
    TakeTarget(reel->middleIndex);
    // TakeTarget raised the flag, but this is only the resting position and no landing is due.
    gotMiddleIndex = false;
    mY = static_cast<float>(mSymbolMiddleIndex) * itemSize;
    MoveTable();
}

Ref<AbstractSymbolHandler> ReelHandler::AddStripSymbol(const std::shared_ptr<Symbol>& symbol, int position) {
    auto object = Engine::Get().GetAssets().Instantiate(symbolTemplate, stripTable);
    object->SetName(std::to_string(position));
    object->SetSize({object->Place().size.x, itemSize});
    object->SetPosition({0, -static_cast<float>(position) * itemSize});
    auto handler = object->Get<AbstractSymbolHandler>();
    if (handler) handler->SetAsset(Value(Ref<Component>(this)), Args{Value(symbol)});
    return handler;
}

// Brings a height into the range from 0 up to, but not including, the strip's full length: with 10
// symbols of 100, -30 becomes 970 and 1000 becomes 0. An empty strip gives 0.
float ReelHandler::Wrap(float y) const {
    const float span = itemSize * static_cast<float>(mStrip.size());
    if (span <= 0) return 0;
    while (y < 0)
        y += span;
    while (y >= span)
        y -= span;
    return y;
}

void ReelHandler::MoveTable() {
    if (!stripTable) return;
    const float tableY = mBaseY + mY;
    stripTable->SetPosition({0, tableY});
    // Only the symbols in or next to the window are laid out and drawn.
    const float reach = (static_cast<float>(mRows) / 2 + 1) * itemSize;
    for (auto& symbol : stripTable->Children()) {
        bool near = std::fabs(tableY + symbol->Place().position.y) < reach;
        // Activity is set only when it changes, as this runs for every symbol on each frame of a
        // spin.
        if (symbol->ActiveSelf() != near) symbol->SetActive(near);
    }
}

int ReelHandler::ShownMiddle() const {
    if (mStrip.empty()) return 0;
    // The remainder is needed because rounding can reach the strip length: 970 with cells of 100
    // rounds to 10, which is position 0 on a strip of 10.
    return static_cast<int>(std::lround(mY / itemSize)) % StripLength();
}

int ReelHandler::PositionInRow(int rowId) const {
    if (mStrip.empty()) return 0;
    int position = mSymbolMiddleIndex - (mRows + 1) / 2 + rowId;
    // The remainder of a negative number is negative in C++, hence the second one. With 10
    // symbols, 3 rows and middle 0, row 1 gives -1 and so position 9.
    return ((position % StripLength()) + StripLength()) % StripLength();
}

// Worked out from the target, not from the current height, so ReelItem already answers with the
// landing symbols while the reel still moves. On a strip shorter than the window one symbol can
// stand for several rows.
void ReelHandler::ComputeViewSymbols() {
    mViewSymbols.clear();
    if (mStrip.empty()) return;
    for (int row = 1; row <= mRows; ++row)
        mViewSymbols.push_back(mStrip[PositionInRow(row)]);
}

void ReelHandler::TakeTarget(int index) {
    if (index < 0 || index >= StripLength()) {
        LogWarning("Slots", "Physical reel value is less than the middle index, server issue: {} of {}", index,
                   StripLength());
        // The nearest end is used instead: 12 on a strip of 10 becomes 9. The inner max keeps the
        // bounds in order for an empty strip, as std::clamp requires.
        index = std::clamp(index, 0, std::max(0, StripLength() - 1));
    }
    mSymbolMiddleIndex = index;
    ComputeViewSymbols();
    gotMiddleIndex = true;
}

Ref<AbstractSymbolHandler> ReelHandler::ReelItem(int rowId) {
    if (rowId < 1 || rowId > static_cast<int>(mViewSymbols.size())) return nullptr;
    return mViewSymbols[rowId - 1];
}

Ref<Object> ReelHandler::PaylineParent(int rowId) {
    return paylineAnchors && rowId >= 1 ? paylineAnchors->Child(rowId - 1) : nullptr;
}

Ref<Object> ReelHandler::SymbolAnimationParent(int rowId) {
    return symbolAnimationAnchors && rowId >= 1 ? symbolAnimationAnchors->Child(rowId - 1) : nullptr;
}

void ReelHandler::ClearAnimation() {
    // The row anchors themselves stay; only what hangs under them is destroyed.
    for (const Ref<Object>& table : {paylineAnchors, symbolAnimationAnchors}) {
        if (!table) continue;
        for (auto& row : table->Children())
            for (auto& child : row->Children())
                DestroyNow(child);
    }
}

void ReelHandler::Spin() {
    if (mStrip.empty() || mScroll) return;
    mScroll = true;
    // A target left from before would make the new spin land at once.
    gotMiddleIndex = false;
    mQuickLanding = false;
    Start(SpinTask(), "spin");
}

void ReelHandler::Stop(int mIndex, bool anticipate, bool stopImmediate) {
    LogInfo("Slots", "Reel stop call : {}", mIndex);
    if (stopImmediate || !anticipate) {
        // The waiting task must end first, or it would later replace this target with its own.
        // Once cancelled it cannot lower mEnableAnticipate itself, so that is done here.
        StopTask(mAnticipation);
        mEnableAnticipate = false;
        // Once a quick landing is asked for, a later ordinary stop does not undo it; the next Spin
        // does.
        mQuickLanding = mQuickLanding || stopImmediate;
        TakeTarget(mIndex);
        return;
    }
    // A repeated anticipated stop is ignored, and the index of the first one stands.
    if (mAnticipation.IsRunning()) return;
    mAnticipation = Start(Anticipate(mIndex), "anticipation");
}

Task ReelHandler::Anticipate(int index) {
    float wait = ConfigureSlotTheme::Instance ? ConfigureSlotTheme::Instance->defaultAnticipateWaitSeconds : 0;
    if (wait > 0) {
        mEnableAnticipate = true;
        SlotNeighbours::Get().PlaySound(anticipationSound, true);
        co_await Seconds(wait);
    }
    // Without a wait this is reached at once, with no sound or change of speed.
    TakeTarget(index);
    mEnableAnticipate = false;
}

const SpinSpeedInfo& ReelHandler::ChooseProfile() {
    SpinSpeed wanted = ConfigureSlotTheme::Instance ? ConfigureSlotTheme::Instance->spinSpeed : SpinSpeed::Medium;
    // Searched from the back, so the last entry for a speed wins. Without a match the profile
    // chosen earlier is kept, and the default serves only when there is none.
    for (auto it = spinSpeedInfo.rbegin(); it != spinSpeedInfo.rend(); ++it)
        if (it->speed == wanted) return *(mSpinSpeedInfo = *it);
    if (!mSpinSpeedInfo) mSpinSpeedInfo = kDefaultProfile;
    return *mSpinSpeedInfo;
}

Task ReelHandler::SpinTask() {
    const SpinSpeedInfo profile = ChooseProfile();
    const float s = itemSize;
    // Speeds are distances per frame: a cell of 100 with a divisor of 4 moves 25, four frames a
    // symbol. The landing compares heights with ==, so the medium and low steps must add up to
    // whole cells without rounding error.
    const float fast = s / profile.spinSpeedFactorRegular;
    const float medium = s / profile.spinSpeedFactorMedium;
    const float low = s / profile.spinSpeedFactorLow;
    // An anticipation without a divisor of its own moves at the spinning speed.
    const float anticipation = profile.spinSpeedAnticipation > 0 ? s / profile.spinSpeedAnticipation : fast;
    const bool recoil = ConfigureSlotTheme::Instance && ConfigureSlotTheme::Instance->isEnabledSpinRecoil;
    float step = fast;
    float recoiled = 0;
    bool landing = false, quick = false;
    float from = 0, slowDown = 0, to = 0;
    while (mScroll) {
        // The landing counts its steps from a known height, so a target that comes during the wind-back waits for it
        // to end: moved off that height, the strip would never meet the slow-down and stop heights exactly. A stop
        // by the player during a landing starts the short one.
        const bool windingBack = recoil && recoiled <= spinRecoilDistance;
        if (gotMiddleIndex && (!landing || mQuickLanding != quick) && !windingBack) {
            landing = true;
            quick = mQuickLanding;
            const int run = quick ? kQuickStopRunSymbols : kStopRunSymbols;
            const int slow = quick ? kQuickSlowDownSymbols : kSlowDownSymbols;
            // For example, on 10 symbols of 100 with target 8, a run of 5 and a slow-down after 3
            // would start at 1300, wrapped to 300, slow down at 0 and stop at 800.
            from = Wrap(static_cast<float>(mSymbolMiddleIndex + run) * s);
            slowDown = Wrap(from - static_cast<float>(slow) * s);
            to = static_cast<float>(mSymbolMiddleIndex) * s;
            mY = from;
        }
        if (landing) {
            // Checked before the move, so a new step already applies to the frame that reaches the
            // height.
            if (mY == from) step = medium;
            if (mY == slowDown) step = low;
            if (mY == to) {
                SlotNeighbours::Get().PlaySound(reelStopSound, false);
                LogInfo("Slots", "Got Middle Index : {} at {}", mSymbolMiddleIndex, mY);
                mScroll = false;
                gotMiddleIndex = false;
                MoveTable();
                co_return;
            }
        }
        // Comes after the landing's choices and so overrides them while an anticipation runs.
        if (mEnableAnticipate) step = anticipation;
        if (windingBack) {
            if (recoiled < spinRecoilDistance) mY += spinRecoilSpeed;
            // Undoes the wind-back in one move: with speed 10 and distance 30, three frames raise
            // mY by 30 and the fourth takes it back. This needs the steps to meet the distance
            // exactly.
            if (recoiled == spinRecoilDistance) mY -= spinRecoilDistance;
            recoiled += spinRecoilSpeed;
        } else {
            mY -= step;
        }
        // The landing heights are wrapped too, so mY must be in the same range to meet them.
        mY = Wrap(mY);
        MoveTable();
        co_await NextFrame();
    }
}

} // namespace hv
