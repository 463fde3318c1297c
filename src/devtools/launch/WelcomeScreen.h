#pragma once
// The welcome screen's behaviour: it names its main button and, when that is tapped, shows a toast that says what
// comes next. It stands in for the first real screen until that one is named in assets/config/Start.xml.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "engine/widgets/WidgetFields.h"
#include <string>

namespace hv {

class Button;

class WelcomeScreen final : public Component {
public:
    static void Describe(Class<WelcomeScreen>& c);

    Ref<Button> play; // a kit button: its label gets playText, its taps OnClickPlay
    LocalText playText;
    std::string toastTemplate = "kit/Toast";
    LocalText toastText;

    /// Shows the toast, replacing one that is still up. The toast closes itself.
    void OnClickPlay();
    void OnCreated() override;

private:
    Ref<Object> mToast;
};

} // namespace hv
