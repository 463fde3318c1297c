/*
 * Shows the player's level, progress and tier pictures. The first figures come from
 * UserProperty::UserLevel on the first frame, later ones from LevelXp broadcasts, and both go
 * through SetLevel, which moves the bar, plays the level-up sound and writes the labels. A
 * broadcast is also written back to UserProperty::UserLevel, so that shared record and the display
 * move together.
 */
#include "bonus/level/LevelSlider.h"

#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "base/NumberFormat.h"
#include "bonus/level/LoyaltyMatrixLoader.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "media/images/LazyLoader.h"
#include "media/sound/AudioClip.h"
#include "media/sound/SoundManager.h"
#include "messages/notifications/RewardInfoData.h"
#include "slots/lobby/SlotLobbyResponse.h"

namespace hv {

namespace {
// Percentages run from 0 to 100 here while the bar is given a share of 1: 45 becomes 0.45.
constexpr float kPercent = 100;

void Show(const Ref<LazyLoader>& loader, const std::string& address) {
    if (loader) loader->SetAsset(Value(), Args{Value(address)});
}
} // namespace

void LevelSlider::Describe(Class<LevelSlider>& c) {
    c.Field("version", &LevelSlider::version);
    c.Field("_LevelUpSoundEffect", &LevelSlider::_LevelUpSoundEffect);
    c.Field("_VipImg", &LevelSlider::_VipImg);
    c.Field("_LevelImg", &LevelSlider::_LevelImg);
    c.Field("_progressBar", &LevelSlider::_progressBar);
    c.Field("_level", &LevelSlider::_level);
    c.Field("_hint", &LevelSlider::_hint);
    c.Field("_pointDistribution", &LevelSlider::_pointDistribution);
    c.Field("_LevelAppendStr", &LevelSlider::_LevelAppendStr);
    c.Field("isShowDetailLevelXpPercentage", &LevelSlider::isShowDetailLevelXpPercentage);
    c.Method("OnClickHint", &LevelSlider::OnClickHint);
}

// The listener added here is taken off again in OnDestroyed; the two calls need the same key and
// the same component.
void LevelSlider::OnCreated() { BroadcastManager::AddListener(BroadcastKeys::LevelXp, Ref<Component>(this)); }

void LevelSlider::OnDestroyed() { BroadcastManager::RemoveListener(BroadcastKeys::LevelXp, Ref<Component>(this)); }

// With no level known yet the template's look stays until the first broadcast.
void LevelSlider::OnFirstFrame() {
    if (const auto& level = UserProperty::UserLevel)
        SetLevel(level->Level, level->LevelPercent, level->Xp, level->EndPoints);
}

void LevelSlider::SetLevel(const std::string& Level, const std::string& levelPercentage, const std::string& xp,
                           const std::string& endXp) {
    // The bar moves only for a percentage that parses. Other text is logged and the bar stays put,
    // though the label further down still shows that text as it came.
    if (!levelPercentage.empty()) {
        if (auto percent = ParseNumber(levelPercentage))
            SetLevelSlider(static_cast<float>(*percent));
        else
            GorvikUtils::Log("User Level Percentage is not a number : " + levelPercentage);
    }
    // Levels are compared as text and for difference only, not for which is higher.
    if (Level != CurrLevel) {
        // The first level shown is no level-up.
        if (!CurrLevel.empty())
            if (auto clip = AudioClips::Find(_LevelUpSoundEffect))
                if (auto player = SoundManager::instance()) player->PlaySingle(clip, true);
        // Remembering the level keeps a later update with the same level and more points from
        // playing the sound again.
        CurrLevel = Level;
    }
    if (_level) _level->SetText(_LevelAppendStr + Level);
    if (!_pointDistribution || levelPercentage.empty()) return;
    // With xp 120, end 500 and 24 percent, the long form reads XP - 120 / 500 (24%) apart from the
    // bracketed codes, and the short form reads 24%.
    if (isShowDetailLevelXpPercentage)
        _pointDistribution->SetText("XP - [73BDE1FF]" + xp + "[FFFFFF] / " + endXp + " ([73BDE1FF]" + levelPercentage +
                                    "%[FFFFFF])");
    else
        _pointDistribution->SetText(levelPercentage + "%");
}

void LevelSlider::SetLevelSlider(float pPercentage) {
    GorvikUtils::Log("User Level Percentage : " + FormatFixed(pPercentage, 2));
    // The value is stored on the 0 to 100 scale, before the division for the bar, and even when
    // there is no bar.
    SetPlayerPrefValue(pPercentage);
    if (_progressBar) _progressBar->SetValue(pPercentage / kPercent);
}

void LevelSlider::SetPlayerPrefValue(float pPercentage) { UserProperty::LevelPercentage = pPercentage; }

// Reads the one figure in UserProperty, so with several sliders it is whatever was set last, not
// necessarily by this one.
float LevelSlider::GetPlayerPrefValue() const { return UserProperty::LevelPercentage; }

void LevelSlider::OnClickHint() { LoyaltyMatrixLoader::GetLoyaltyMatrix(version); }

std::string LevelSlider::BarImage(const std::string& tierImage) {
    // The last dot marks the extension, and the result ends in .png whatever the source had:
    // gold.v2.jpg becomes gold.v2_bar.png.
    const auto dot = tierImage.rfind('.');
    if (dot == std::string::npos) return {};
    return tierImage.substr(0, dot) + "_bar.png";
}

void LevelSlider::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& data) {
    if (key != BroadcastKeys::LevelXp || !data) return;
    // One broadcast may carry several items, applied in order. Those that are no LevelupData, or
    // have no percentage, are skipped, which also makes payload non-null from here on.
    for (const Value& item : *data) {
        auto payload = item.As<LevelupData>();
        const std::string percent = payload ? payload->lvlp.value_or("") : "";
        if (percent.empty()) continue;
        SetLevel(payload->lvl.value_or(""), percent, payload->xp.value_or(""), payload->endpt.value_or(""));
        const std::string image = payload->loyltyimg.value_or("");
        // A missing picture is only logged; the figures are still stored below. Without _VipImg
        // the bar picture is not loaded either.
        if (image.empty()) {
            GorvikUtils::Log("Loyalty Image is NULL : " + image, ZENTLogType::Critical);
        } else if (_VipImg) {
            Show(_VipImg, image);
            // A picture address without an extension has no bar picture: the bar keeps the one it shows.
            if (const std::string bar = BarImage(image); !bar.empty()) Show(_LevelImg, bar);
        }
        // Screens opened later read the level from here. A figure the payload lacks keeps the one known.
        auto& level = UserProperty::UserLevel;
        // A broadcast can come before any level is known. Since level is a reference, the record
        // made here becomes the shared one.
        if (!level) level = std::make_shared<SlotUserInfo>();
        // Copying field by field changes the existing record in place, so whoever holds the same
        // pointer sees the new figures too.
        auto copy = [](const std::optional<std::string>& from, std::string& to) {
            if (from) to = *from;
        };
        copy(payload->lvl, level->Level);
        copy(payload->lvlp, level->LevelPercent);
        copy(payload->xp, level->Xp);
        copy(payload->endpt, level->EndPoints);
        copy(payload->loyltyimg, level->LoyaltyImg);
    }
}

HV_COMPONENT(LevelSlider);

} // namespace hv
