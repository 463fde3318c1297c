#pragma once
// The caption buttons of the landing page: the operator's web site, the casino, the sports lobby and home. Their
// captions come from the landing block; a button the block gives no caption is hidden, except the web site's,
// which has a caption of its own.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Button;
class Label;

class FooterInfoHandler final : public Component {
public:
    static constexpr const char* kDefaultWebsiteCaption = "LANDING_WEBSITE_BUTTON";
    static void Describe(Class<FooterInfoHandler>& c);

    Ref<Label> _LblWebsiteBtnName, _LblCasinoBtnName, _LblSportsBtnName, _LblHomeBtnName;
    Ref<Object> _WebsiteBtn, _CasinoBtn, _SportsBtn, _HomeBtn;
    Ref<Button> _Website, _Casino, _Sports, _Home;

    void OnCreated() override;
};

} // namespace hv
