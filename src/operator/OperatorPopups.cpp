/*
 * Builds a pop-up from a template on the scene's canvas and fills its handler at once, so the
 * caller gets back a parser that already holds its data; the label and chip helpers serve the same
 * screens.
 */
#include "operator/OperatorPopups.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv::operatorui {

Ref<AssetParser> OpenPopup(std::string_view templateName, const Args& data, Value target) {
    Ref<Object> canvas = ZentSceneManager::LocalPopupCanvas();
    Assets& assets = Engine::Get().GetAssets();
    if (!canvas || !assets.HasTemplate(templateName)) {
        LogError("Operator", "pop-up {} is not configured", templateName);
        return nullptr;
    }
    Ref<Object> popup = assets.Instantiate(templateName, canvas);
    // A template without an AssetParser still opens, but the caller gets an empty reference, just
    // as when nothing opened.
    Ref<AssetParser> parser(popup->GetInChildren<AssetParser>(true));
    if (parser) parser->SetAsset(std::move(target), data);
    return parser;
}

void ShowText(const Ref<Label>& label, const std::string& text) {
    if (label && !text.empty()) label->SetText(text);
}

std::shared_ptr<BalanceUpdate> ChipsFrom(const std::string& balance, const Ref<Object>& icon) {
    const double now = Engine::Get().GetClock().RealSinceStart();
    auto update = BalanceUpdate::Of(balance, now);
    if (!icon) return update;
    // The flight takes the same `now` as the balance, so both carry one time stamp.
    auto flight = std::make_shared<ZentAnimationProperties>();
    flight->StartPosition = CanvasPositionOf(*icon);
    return update->With(flight, now);
}

} // namespace hv::operatorui
