#pragma once
// The header's level bar: the level text, the bar of progress within the level and the XP text beside it, with the
// tier's badge and bar pictures. Screens feed it from their level block; afterwards it follows level-ups on the bus
// (LevelXp) and keeps the app's level record up to date, so that a screen opened later shows the new figures.
//
// A change of level plays the level-up clip, but not the first level shown after the bar is made. The percentage is
// also kept in the user state. Every widget reference may be missing; each use checks it first.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class Label;
class LazyLoader;
class Object;
class ProgressBar;

class LevelSlider : public Component, public IBroadcastListner {
public:
    static void Describe(Class<LevelSlider>& c);

    std::string version;             // handed to the VIP tier pop-up
    std::string _LevelUpSoundEffect; // clip name
    Ref<LazyLoader> _VipImg;         // the tier's badge
    Ref<LazyLoader> _LevelImg;       // the tier's bar picture
    Ref<ProgressBar> _progressBar;   // 0..1
    Ref<Label> _level;
    Ref<Object> _hint;
    Ref<Label> _pointDistribution; // the XP text, or only the percentage
    std::string _LevelAppendStr = "LEVEL ";
    std::string CurrLevel; // the level last shown
    bool isShowDetailLevelXpPercentage = true;

    /// All texts, as the level block has them; an empty percentage leaves the bar and the XP text alone.
    void SetLevel(const std::string& Level, const std::string& levelPercentage, const std::string& xp,
                  const std::string& endXp);
    /// Progress within the level, 0..100.
    void SetLevelSlider(float pPercentage);
    void SetPlayerPrefValue(float pPercentage);
    float GetPlayerPrefValue() const;
    void OnClickHint();

    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& data) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// The bar picture of a tier picture: the address up to its last "." followed by "_bar.png"; empty when the
    /// address has no ".".
    static std::string BarImage(const std::string& tierImage);
};

} // namespace hv
