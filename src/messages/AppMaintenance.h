#pragma once
// The maintenance pop-up, opened by the error routing when the back end answers with the maintenance code. It goes
// on the current scene manager's alert canvas, takes the network state to INACTIVE and hides the status dialog.
// Every call makes a new pop-up; each closes itself when its button is pressed. Without the template or an alert
// canvas nothing is shown and the network state stays as it is.
#include "engine/Handle.h"
#include "net/AlertDialogInfo.h"
#include <memory>
#include <string>

namespace hv {

class Object;

class AppMaintenance {
public:
    static constexpr const char* kTemplate = "messages/Pellow_PopUp_Maintanence";

    static void Show(std::shared_ptr<AlertDialogInfo> aInfo);
    /// Destroys the last pop-up at once.
    static void Hide();
    /// The template's name, or empty when it is not among the templates.
    static std::string GetPrefab();
    /// The last pop-up shown.
    static Ref<Object> ActiveGo;
};

} // namespace hv
