#pragma once
// A mock settings panel: placeholder server addresses in drop-downs and log switches that only note in the debug
// log which of them are on when the panel starts. Choosing a sign-in address shows it in its field. Nothing here
// reads or writes a setting.
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class Dropdown;
class InputField;
class Toggle;

class Instance_Handlers final : public Component {
public:
    static void Describe(Class<Instance_Handlers>& c);

    Ref<Dropdown> AuthURL, GameURL, GiftURL, ServerURL;
    Ref<InputField> AuthURLName, GameURLName, GiftURLName, ServerURLName;
    Ref<Toggle> repoToggleBtn, debugToggleBtn, dcToggleBtn, stackToggleBtn, strictToggleBtn, httpToggleBtn;
    bool isRepoStatus = false, isDebugStatus = false, isDcStatus = false, isStackStatus = false, isStrictStatus = false,
         isHttpStatus = false;
    std::vector<std::string> urlsName{"https://auth.halvern.example", "https://casino.halvern.example",
                                      "https://gift.halvern.example"};
    std::vector<std::string> gameUrlsName{"Game Server 1", "Game Server 2"};

    void OnFirstFrame() override;
    void OnAuthChosen(int index);
};

} // namespace hv
