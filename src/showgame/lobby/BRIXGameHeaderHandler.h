#pragma once
// The show's header bar, on the show lobby and the game screen: chips, season score, streak, drawing entries, the
// suitcase (the loyalty balance) and the avatar, with back, settings and how-to-play. Callers set its values after
// their answers; it also follows the bus. It shows texts as they come and does no arithmetic; the chip balance,
// season score and suitcase are also kept for the player, so the next screen finds the last ones shown.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class Label;
class LazyLoader;
class UILabelIncrementEffects;

class BRIXGameHeaderHandler final : public Component, public IBroadcastListner {
public:
    static void Describe(Class<BRIXGameHeaderHandler>& c);

    const std::string& Entry() const { return mEntry; }
    void Entry(const std::string& value);
    const std::string& CurrentStreak() const { return mCurrentStreak; }
    void CurrentStreak(const std::string& value);
    const std::string& ChipsBalance() const { return mChipsBal; }
    void ChipsBalance(const std::string& value);
    const std::string& SeasonScore() const { return mSeasonScore; }
    void SeasonScore(const std::string& value);
    double SuitCase() const { return mSuitcase; }
    void SuitCase(double value);
    void Avatar(const std::string& value);

    void OnClickBack();
    void OnClickSettings();
    void OnClickHowToPlay();

    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void OnCreated() override;
    void OnDestroyed() override;

    Ref<Label> _StreakLabel, _EntriesLabel;
    Ref<UILabelIncrementEffects> _ChipsLabel, _SeasonScoreLabel, _SuitcaseLabel;
    Ref<LazyLoader> _Avatar;

private:
    std::string mEntry, mCurrentStreak, mChipsBal, mSeasonScore;
    double mSuitcase = 0;
};

} // namespace hv
