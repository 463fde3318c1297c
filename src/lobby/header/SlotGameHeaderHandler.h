#pragma once
// The header bar of the lobbies and the game screens. When it is made it becomes the current header, dresses the
// screen in the player's loyalty-card tier (when the layout lists that tier's look), shows the stored loyalty-coin
// balance, avatar and tier picture, writes the landing page's button names, and starts following the message bus;
// it stops when it is destroyed.
#include "engine/Math.h"
#include "lobby/header/AbstractGameHeaderHandler.h"
#include <optional>
#include <vector>

namespace hv {

class Image;

/// A loyalty-card tier's look: "TIER cardSprite gradientSprite #colour", parts apart by blanks, "-" for none. The
/// tier is the card's rank name in capitals with "_" between its words ("GOLD", "BLACK_DIAMOND").
struct TrellisCardBackGroundInfo {
    std::string cardName, cardImage, gradImage;
    std::optional<Color> labelColor;
};
template <> struct FieldTraits<TrellisCardBackGroundInfo> {
    static void Parse(std::string_view t, TrellisCardBackGroundInfo& out, FieldContext& ctx);
};

class SlotGameHeaderHandler : public AbstractGameHeaderHandler {
public:
    static void Describe(Class<SlotGameHeaderHandler>& c);

    std::vector<TrellisCardBackGroundInfo> trellisCardBackGroundList;
    Ref<Image> sceneBackground, sceneBackgroundGrade1, sceneBackgroundGrade2;
    Ref<Label> hvConnect; // the caption of the operator's site button
    Ref<Label> _LblCasinoBtnName, _LblSportsBtnName, _LblHomeBtnName;

    /// The lobby of the app.
    void OnClickHomeOrBack() override;
    /// Once per header: the operator's site, with the casino's music stopped.
    void OnClickBackToLandingPage();
    void OnClickSports();
    void OnClickHome();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// The look of the player's card tier, when the layout has one for it.
    const TrellisCardBackGroundInfo* CardTier() const;
    void DressForCardTier(const TrellisCardBackGroundInfo& tier);
    void WriteCaptions(const TrellisCardBackGroundInfo* tier);
    bool pActionFlag = true;
};

} // namespace hv
