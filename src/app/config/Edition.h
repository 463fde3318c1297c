#pragma once
// Which edition's screens the client opens where editions differ. The current edition serves players; the others
// are layouts of other editions that a developer can pick on the developer screen. The choice is stored, kept
// across restarts until changed, and read wherever a screen is chosen, so that one stored name decides them all.
//
// Contract:
//  - Current() is the stored edition when it names one of All(), else the current edition (the first of All()).
//  - Choose() stores a known name and answers true; the current edition's name removes the stored choice.
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class Edition {
public:
    static constexpr const char* kPreferenceKey = "Edition";

    /// The daily-bonus pop-up that the lobby opens in this edition.
    enum class DailyBonus { PreSpin, WheelGame, Sorrel, OperatorWheelGame };

    std::string name;    // the stored name
    std::string textKey; // its name on the developer screen
    DailyBonus dailyBonus = DailyBonus::PreSpin;

    static const std::vector<Edition>& All();
    static const Edition& Current();
    static bool Choose(std::string_view name);
};

} // namespace hv
