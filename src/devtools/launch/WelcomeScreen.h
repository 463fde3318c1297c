#pragma once
// The welcome screen's behaviour: its main button shows a toast that says what comes next. It stands in for the
// first real screen until that one is named in assets/config/Start.xml.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "engine/widgets/WidgetFields.h"
#include <string>

namespace hv {

class WelcomeScreen final : public Component {
public:
    static constexpr double kToastSeconds = 3;
    static void Describe(Class<WelcomeScreen>& c);

    std::string toastTemplate = "kit/Toast";
    LocalText toastText;

    /// Shows the toast, replacing one that is still up.
    void OnClickPlay();

private:
    Task CloseLater(Ref<Object> toast);
    Ref<Object> mToast;
};

} // namespace hv
