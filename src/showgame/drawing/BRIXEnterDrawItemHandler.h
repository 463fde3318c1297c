#pragma once
// The show lobby's carousel page of a prize drawing: its title, texts and picture, the drawing's cut-off date, and
// its buttons: one opens the prize, another the entry; a button the drawing has closed shows its label greyed.
#include "app/core/AssetParser.h"
#include "showgame/lobby/CarouselPageData.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class CountDownTimer;
class Label;
class LazyLoader;

class BRIXEnterDrawItemHandler final : public AssetParser {
public:
    static constexpr const char* kLobbySource = "lobby";
    static void Describe(Class<BRIXEnterDrawItemHandler>& c);

    void SetAsset(Value target, const Args& data) override;
    void SetContent();
    void OnClickPrizeInfo();
    void OnClickEnterDrae();

    Ref<LazyLoader> imgUrl;
    Ref<Label> tittle, subTittle, description, lblDrawEndDateText, onDisableLabel;
    Ref<CountDownTimer> drawEndTimeDate;
    Ref<Object> OnDisbleEnterDraw;
    std::vector<Ref<Object>> btmItem; // the button slots, side by side with their labels
    std::vector<Ref<Label>> btnLabel;

private:
    CarouselPageData carouselData;
    std::string prizeInfoUrl;
    std::shared_ptr<PolicyInfo> mPolicyInfo;
};

} // namespace hv
