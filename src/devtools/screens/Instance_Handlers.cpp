/*
 * Sets the panel up in the first frame: it fills the sign-in drop-down, logs a line for each
 * switch that is on, and starts listening to the drop-down. From then on OnAuthChosen does the
 * rest, copying the chosen address into the text field.
 */
#include "devtools/screens/Instance_Handlers.h"
#include "app/core/GorvikUtils.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"

namespace hv {

HV_COMPONENT(Instance_Handlers);

using Self = Instance_Handlers;

void Self::Describe(Class<Self>& c) {
    c.Field("AuthURL", &Self::AuthURL);
    c.Field("GameURL", &Self::GameURL);
    c.Field("GiftURL", &Self::GiftURL);
    c.Field("ServerURL", &Self::ServerURL);
    c.Field("AuthURLName", &Self::AuthURLName);
    c.Field("GameURLName", &Self::GameURLName);
    c.Field("GiftURLName", &Self::GiftURLName);
    c.Field("ServerURLName", &Self::ServerURLName);
    c.Field("repoToggleBtn", &Self::repoToggleBtn);
    c.Field("debugToggleBtn", &Self::debugToggleBtn);
    c.Field("dcToggleBtn", &Self::dcToggleBtn);
    c.Field("stackToggleBtn", &Self::stackToggleBtn);
    c.Field("strictToggleBtn", &Self::strictToggleBtn);
    c.Field("httpToggleBtn", &Self::httpToggleBtn);
    c.Field("urlsName", &Self::urlsName);
    c.Field("gameUrlsName", &Self::gameUrlsName);
    c.Method("OnAuthChosen", &Self::OnAuthChosen);
}

void Self::OnFirstFrame() {
    if (AuthURL) AuthURL->SetOptions(urlsName);
    // The table points at the members instead of copying them, hence the double dereference below.
    // Its order is the order of the log lines.
    const std::pair<const Ref<Toggle>*, const char*> switches[] = {
        {&repoToggleBtn, "Repo log checked"},     {&debugToggleBtn, "Debug log checked"},
        {&dcToggleBtn, "DC log checked"},         {&stackToggleBtn, "Stack trace log checked"},
        {&strictToggleBtn, "Strict log checked"}, {&httpToggleBtn, "HTTP log checked"},
    };
    for (const auto& [toggle, line] : switches)
        if (*toggle && (*toggle)->IsOn()) GorvikUtils::Log(line);
    // Added after the options are set, so a change raised while the list is filled does not reach
    // the field.
    if (AuthURL) AuthURL->onValueChanged.Add(Callback<int>::Bind(this, &Self::OnAuthChosen));
}

void Self::OnAuthChosen(int index) {
    // With the three default addresses, 0 to 2 are taken, while -1 and 3 leave the field alone.
    // The index counts in `urlsName` as it was given to the drop-down, so changing that list later
    // means setting the options again.
    if (!AuthURLName || index < 0 || static_cast<size_t>(index) >= urlsName.size()) return;
    AuthURLName->SetText(urlsName[static_cast<size_t>(index)]);
}

} // namespace hv
