#pragma once
// The sound configuration of an app mode: keyed one-shot sounds and the music playlist.
//
//   <ZentSoundConfig Keys="Click;HVCoinWin">
//     <Item _Key="Click" _AudioClip="click" _Volume="0.8"/>          clip = assets/sound/click.wav
//     <Background SoundKey="LobbyMusic" IsLoop="true"/>              playlist entries, in order
//   </ZentSoundConfig>
#include "app/config/ZentConfig.h"
#include "base/EnumNames.h"
#include "media/sound/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace hv {

enum class ZentSoundKeys {
    None = 0,
    Click = 1,
    MouseOver = 2,
    MouseOut = 3,
    OnPress = 4,
    OnRelease = 5,
    Enable = 6,
    Disable = 7,
    CommonPopup = 8,
    BRIXOfferPopup = 9,
    BRIXSummaryPopup = 10,
    BRIXScoreCountup = 11,
    BRIXScoreCountupLoop = 12,
    BRIXScorePopup = 13,
    BRIXCountDown = 14,
    BRIXCountDownStop = 15,
    BRIXCasePopup = 16,
    BRIXCountDownBG = 17,
    HVCharmsAnim = 100,
    HVBtnClickPositive = 101,
    HVClick = 102,
    HVCoinWin = 103,
    HVChipWin = 104,
    HVChipUpdate = 105,
    HVChipUpdateEnd = 106,
    HVPositiveAlert = 107,
    HVWheelReward = 108,
    HVWheelSpin = 109,
    HVBGStartLoop = 110,
    HVBGLoop = 111,
    HVPopupIn = 112,
    HVPopupOut = 113,
    HVPopupGood = 114,
    HVSwipe = 115,
};
HV_ENUM_NAMES(ZentSoundKeys, None, Click, MouseOver, MouseOut, OnPress, OnRelease, Enable, Disable, CommonPopup,
              BRIXOfferPopup, BRIXSummaryPopup, BRIXScoreCountup, BRIXScoreCountupLoop, BRIXScorePopup, BRIXCountDown,
              BRIXCountDownStop, BRIXCasePopup, BRIXCountDownBG, HVCharmsAnim, HVBtnClickPositive, HVClick, HVCoinWin,
              HVChipWin, HVChipUpdate, HVChipUpdateEnd, HVPositiveAlert, HVWheelReward, HVWheelSpin, HVBGStartLoop,
              HVBGLoop, HVPopupIn, HVPopupOut, HVPopupGood, HVSwipe)

struct ZentSoundItem {
    std::string _Key;
    std::shared_ptr<const AudioClip> _AudioClip;
    float _Volume = 1;
};

struct ZentSoundProperty {
    std::string SoundKey;
    ZentSoundKeys Key = ZentSoundKeys::None;
    bool IsLoop = false; // plays on every pass, not only once
    bool IsPlayed = false;
    /// The item key to play: SoundKey, else the name of Key; empty for neither.
    std::string ItemKey() const;
};

class ZentSoundConfig : public ZentConfig {
public:
    static void Describe(ConfigClass<ZentSoundConfig>& c);
    /// The sound configuration of the current app mode, or nothing.
    static std::shared_ptr<const ZentSoundConfig> Current();
    /// Tests and tools: a configuration in place of the app mode's (null goes back to the app mode's).
    static void Override(std::shared_ptr<const ZentSoundConfig> config);

    std::vector<std::string> Keys;
    std::vector<ZentSoundItem> _SoundItems;
    std::vector<ZentSoundProperty> _BackgroundSoundItems;

protected:
    void ReadChild(const AssetNode& child) override;
};

/// A sound-key list field of a template: "a;b" rows "SoundKey" or "SoundKey*" (a loop entry).
std::vector<ZentSoundProperty> ParseSoundList(std::string_view text);

} // namespace hv

namespace hv {
template <> struct FieldTraits<std::vector<ZentSoundProperty>> {
    static void Parse(std::string_view t, std::vector<ZentSoundProperty>& out, FieldContext&) {
        out = ParseSoundList(t);
    }
};
} // namespace hv
