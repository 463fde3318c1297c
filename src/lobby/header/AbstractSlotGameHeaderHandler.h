#pragma once
// The earlier, plain header of a game screen: a numeric chip balance shown on a roll-up label, the game level the
// screen keeps with it, and a buy button that opens the chip store.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class UILableIncrementEffect;

/// What a game screen reads and writes on such a header.
class ISlotGameHeaderHandler {
public:
    virtual ~ISlotGameHeaderHandler() = default;
    virtual double ChipsBalance() const = 0;
    virtual void ChipsBalance(double value) = 0;
    virtual int GameLevel() const = 0;
    virtual void GameLevel(int value) = 0;
};

class AbstractSlotGameHeaderHandler : public Component, public ISlotGameHeaderHandler {
public:
    static void Describe(Class<AbstractSlotGameHeaderHandler>& c);

    Ref<UILableIncrementEffect> lblChipsBalance; // the roll-up label of the balance

    double ChipsBalance() const override { return mChipsBal; }
    /// Keeps the balance and rolls the label to it.
    void ChipsBalance(double value) override;
    int GameLevel() const override { return mGameLevel; }
    void GameLevel(int value) override { mGameLevel = value; }
    void OnclickBuyChips();

private:
    double mChipsBal = 0;
    int mGameLevel = 0;
};

} // namespace hv
