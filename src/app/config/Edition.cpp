/*
 * Holds the table of editions and turns the stored name into one of its entries. Current reads the
 * preference on each call, so a choice made by Choose shows at the next read.
 */
#include "app/config/Edition.h"
#include "app/core/PlayerPrefs.h"

namespace hv {

const std::vector<Edition>& Edition::All() {
    // The first entry is the default: Current falls back to it, and Choose stores nothing for it,
    // so reordering changes both.
    static const std::vector<Edition> editions = {
        {"Current", "DEV_EDITION_CURRENT", DailyBonus::PreSpin},
        {"WheelGame", "DEV_EDITION_WHEEL_GAME", DailyBonus::WheelGame},
        {"Sorrel", "DEV_EDITION_SORREL", DailyBonus::Sorrel},
        {"OperatorWheelGame", "DEV_EDITION_OPERATOR_WHEEL", DailyBonus::OperatorWheelGame},
    };
    return editions;
}

const Edition& Edition::Current() {
    const std::string stored = PlayerPrefs::GetString(kPreferenceKey);
    for (const Edition& edition : All())
        if (edition.name == stored) return edition;
    return All().front();
}

bool Edition::Choose(std::string_view name) {
    for (const Edition& edition : All()) {
        if (edition.name != name) continue;
        if (&edition == &All().front())
            PlayerPrefs::DeleteKey(kPreferenceKey);
        else
            PlayerPrefs::SetString(kPreferenceKey, name);
        return true;
    }
    return false;
}

} // namespace hv
