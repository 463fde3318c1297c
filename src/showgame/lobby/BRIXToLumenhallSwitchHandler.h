#pragma once
// The panel of the mode-switch scene on the way from the show to the slots: the season score and the chip balance
// that the show's header last showed (the values passed along are not read), and a continue button.
#include "app/startup/AbstractSwitchGame.h"

namespace hv {

class Label;
class UILabelIncrementEffects;

class BRIXToLumenhallSwitchHandler final : public AbstractSwitchAppHandler {
public:
    static void Describe(Class<BRIXToLumenhallSwitchHandler>& c);
    /// False, with nothing filled, for an empty list.
    bool SetSwitchAppInfo(const Args& appInfoList) override;

    Ref<Label> lblSeasonScore;
    Ref<UILabelIncrementEffects> lblLumenhallBalance;
    Ref<Object> disableBG, content;
};

} // namespace hv
