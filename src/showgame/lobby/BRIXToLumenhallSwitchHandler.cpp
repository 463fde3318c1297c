/*
 * Shows the switch panel and fills its two labels from UserProperty.
 */
#include "showgame/lobby/BRIXToLumenhallSwitchHandler.h"
#include "app/core/UserProperty.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "ui/tweens/UILabelIncrementEffects.h"

namespace hv {

HV_COMPONENT(BRIXToLumenhallSwitchHandler);

void BRIXToLumenhallSwitchHandler::Describe(Class<BRIXToLumenhallSwitchHandler>& c) {
    c.Field("lblSeasonScore", &BRIXToLumenhallSwitchHandler::lblSeasonScore);
    c.Field("lblLumenhallBalance", &BRIXToLumenhallSwitchHandler::lblLumenhallBalance);
    c.Field("disableBG", &BRIXToLumenhallSwitchHandler::disableBG);
    c.Field("content", &BRIXToLumenhallSwitchHandler::content);
}

bool BRIXToLumenhallSwitchHandler::SetSwitchAppInfo(const Args& appInfoList) {
    // The panel is switched on before the list is checked, so an empty list still shows it, with
    // its labels unchanged, and returns false.
    if (content) content->SetActive(true);
    if (disableBG) disableBG->SetActive(true);
    if (appInfoList.Size() == 0) return false;
    // An empty season score is shown as "0", so the label is never blanked; the balance below is
    // passed on as it is.
    if (lblSeasonScore) lblSeasonScore->SetText(UserProperty::SeasonScore.empty() ? "0" : UserProperty::SeasonScore);
    if (lblLumenhallBalance) lblLumenhallBalance->SetValue(UserProperty::ChipBalance, nullptr);
    return true;
}

} // namespace hv
