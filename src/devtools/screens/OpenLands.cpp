/*
 * Turns each button tap into a scene load; the four handlers differ only in the index they pass, 1
 * to 4, so these numbers and the order of the scene list have to change together.
 */
#include "devtools/screens/OpenLands.h"
#include "devtools/screens/DeveloperScreen.h"

namespace hv {

HV_COMPONENT(OpenLands);

void OpenLands::Describe(Class<OpenLands>& c) {
    c.Method("Openn", &OpenLands::Openn);
    c.Method("OpennHVSlots", &OpenLands::OpennHVSlots);
    c.Method("OpennQMXSlots", &OpenLands::OpennQMXSlots);
    c.Method("OpenWebViewPortrait", &OpenLands::OpenWebViewPortrait);
}

void OpenLands::Openn() { DeveloperScreen::LoadBuildIndex(1); }
void OpenLands::OpennHVSlots() { DeveloperScreen::LoadBuildIndex(2); }
void OpenLands::OpennQMXSlots() { DeveloperScreen::LoadBuildIndex(3); }
void OpenLands::OpenWebViewPortrait() { DeveloperScreen::LoadBuildIndex(4); }

} // namespace hv
