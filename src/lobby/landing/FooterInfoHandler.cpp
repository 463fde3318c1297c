/*
 * Captions the landing page's buttons once, on creation, and hides those left without a text. The
 * order matters: all labels are blanked, then filled from the landing block, and only then are the
 * website, casino and sports buttons judged by what their labels hold.
 */
#include "lobby/landing/FooterInfoHandler.h"
#include "app/core/UserProperty.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "lobby/landing/LandingPageInfo.h"

namespace hv {

namespace {
void Caption(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
std::string CaptionOf(const Ref<Label>& label) { return label ? label->Text() : std::string(); }
// Reads the caption back from the label, so a button whose label is not set counts as having no
// caption and is hidden as well.
void HideWithoutCaption(const Ref<Object>& button, const Ref<Label>& label) {
    if (button && CaptionOf(label).empty()) button->SetActive(false);
}
} // namespace

void FooterInfoHandler::Describe(Class<FooterInfoHandler>& c) {
    c.Field("_LblWebsiteBtnName", &FooterInfoHandler::_LblWebsiteBtnName);
    c.Field("_LblCasinoBtnName", &FooterInfoHandler::_LblCasinoBtnName);
    c.Field("_LblSportsBtnName", &FooterInfoHandler::_LblSportsBtnName);
    c.Field("_LblHomeBtnName", &FooterInfoHandler::_LblHomeBtnName);
    c.Field("_WebsiteBtn", &FooterInfoHandler::_WebsiteBtn);
    c.Field("_CasinoBtn", &FooterInfoHandler::_CasinoBtn);
    c.Field("_SportsBtn", &FooterInfoHandler::_SportsBtn);
    c.Field("_HomeBtn", &FooterInfoHandler::_HomeBtn);
    c.Field("_Website", &FooterInfoHandler::_Website);
    c.Field("_Casino", &FooterInfoHandler::_Casino);
    c.Field("_Sports", &FooterInfoHandler::_Sports);
    c.Field("_Home", &FooterInfoHandler::_Home);
}

void FooterInfoHandler::OnCreated() {
    // Any text a label already holds would otherwise pass for a caption and keep its button
    // visible.
    for (const auto& label : {_LblWebsiteBtnName, _LblCasinoBtnName, _LblSportsBtnName, _LblHomeBtnName})
        Caption(label, {});
    auto info = UserProperty::LandingPageInfo;
    // The website caption falls back to a text of the app, both without a block and with a block
    // that does not name it. A block naming only the casino thus leaves website and casino showing
    // and hides sports and home.
    Caption(_LblWebsiteBtnName, info && !info->HalvernButtonName.empty()
                                    ? info->HalvernButtonName
                                    : Engine::Get().GetTexts().Get(kDefaultWebsiteCaption));
    if (info) {
        if (!info->SportsBookButtonName.empty()) Caption(_LblSportsBtnName, info->SportsBookButtonName);
        if (!info->CasinoButtonName.empty()) Caption(_LblCasinoBtnName, info->CasinoButtonName);
        Caption(_LblHomeBtnName, info->HomeButtonName);
        // Home is judged by the block's name rather than by its label, so it is hidden even when
        // no label is set.
        if (_HomeBtn && info->HomeButtonName.empty()) _HomeBtn->SetActive(false);
    }
    HideWithoutCaption(_WebsiteBtn, _LblWebsiteBtnName);
    HideWithoutCaption(_CasinoBtn, _LblCasinoBtnName);
    HideWithoutCaption(_SportsBtn, _LblSportsBtnName);
}

HV_COMPONENT(FooterInfoHandler);

} // namespace hv
