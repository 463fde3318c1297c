#pragma once
// A template's way to the daily bonus: it asks for today's reply and opens the edition's wheel game with it. The
// reply itself is handed over (with the pop-up's own object), since the pop-ups read a daily-bonus reply and
// nothing else.
#include "app/core/AssetParser.h"
#include "net/HTTPResponse.h"

namespace hv {

class DailyBonusHandler final : public AssetParser {
public:
    static void Describe(Class<DailyBonusHandler>& c);

    void SetAsset(Value, const Args&) override {}
    /// The text is not used: any template may bind this.
    void RequestDailyBonus(std::string AppName_DB);

private:
    void OnAnswer(const HTTPResponse& response);
};

} // namespace hv
