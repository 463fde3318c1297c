/*
 * Writes a notification's content blocks into the template's labels, pictures and buttons, and
 * wires their clicks to one target. FillContent walks the blocks in order and hands each block's
 * pictures to FillImages, which uses either the swipe view or the fixed picture slots. Listeners
 * carry only the block and action positions, so the target must look the action up again in the
 * same content.
 */
#include "messages/notifications/UINotificationPopupContents.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "ui/lists/SwipeViewHandler.h"

namespace hv {

HV_COMPONENT(UINotificationPopupContents);

void UINotificationPopupContents::Describe(Class<UINotificationPopupContents>& c) {
    c.Field("_TitleLabel", &UINotificationPopupContents::_TitleLabel);
    c.Field("_MessageLabel", &UINotificationPopupContents::_MessageLabel);
    c.Field("fillActionButton", &UINotificationPopupContents::fillActionButton);
    c.Field("_ActionButtons", &UINotificationPopupContents::_ActionButtons);
    c.Field("_ImageSwipeViewHandler", &UINotificationPopupContents::_ImageSwipeViewHandler);
    c.Field("imageGo", &UINotificationPopupContents::imageGo);
}

namespace {

// Pairs labels and texts by index up to the shorter list: with three labels and two texts, the
// third label keeps what it showed.
void FillLabels(const std::vector<Ref<Label>>& labels, const std::optional<std::vector<std::string>>& texts) {
    if (!texts) return;
    for (size_t j = 0; j < labels.size() && j < texts->size(); ++j)
        if (labels[j]) labels[j]->SetText((*texts)[j]);
}

// A square screen counts as landscape. The size is read at each fill, so turning the device
// changes no picture until the next one.
bool Portrait() {
    const Vec2i screen = Engine::Get().GetUi().ScreenPixels();
    return screen.x < screen.y;
}

} // namespace

void UINotificationPopupContents::FillImages(const ClickTarget& target, int content, const Container& block,
                                             const std::string& mediaURL) {
    if (!block.imgList || block.imgList->empty() || mediaURL.empty()) return;
    const auto& pictures = *block.imgList;
    const bool portrait = Portrait();
    // A portrait screen falls back to the ordinary name when the picture has no portrait one. The
    // explicit return type hands out a reference into the picture instead of a copy.
    auto nameOf = [portrait](const Action& picture) -> const std::string& {
        return portrait && !picture.PortraitImageName.empty() ? picture.PortraitImageName : picture.name;
    };
    if (_ImageSwipeViewHandler) {
        for (size_t k = 0; k < pictures.size(); ++k) {
            const Action& picture = *pictures[k];
            // Item order starts at 1 but the reported action at 0: the first picture is item 1 and
            // its tap sends action 0.
            auto item =
                _ImageSwipeViewHandler->AddItem(static_cast<int>(k) + 1, Args{Value(mediaURL + nameOf(picture))});
            auto button = item ? item->Get<Button>() : nullptr;
            // A picture without a command is still shown; it just gets no listener.
            if (!button || picture.cmd.empty()) continue;
            const int action = static_cast<int>(k);
            button->onClick.Set(Callback<>::Function([target, content, action] { target(content, action, "IMG"); }));
        }
        // The pager learns how many pictures it holds, so that its arrows and dots reach every one.
        _ImageSwipeViewHandler->Init(static_cast<int>(pictures.size()));
        _ImageSwipeViewHandler->Refresh();
        return;
    }
    // With two pictures and four slots, the last two slots are not touched; with more pictures
    // than slots, the surplus is not shown.
    for (size_t j = 0; j < pictures.size() && j < imageGo.size(); ++j) {
        const Ref<LazyLoader>& loader = imageGo[j];
        if (!loader) continue;
        const Action& picture = *pictures[j];
        const std::string& name = nameOf(picture);
        loader->Owner()->SetActive(true);
        loader->SetAsset(Value(), Args{Value(mediaURL + name)});
        auto button = loader->Owner()->Get<Button>();
        if (!button || picture.cmd.empty()) continue;
        const int action = static_cast<int>(j);
        button->onClick.Set(Callback<>::Function([target, content, action] { target(content, action, "IMG"); }));
    }
}

void UINotificationPopupContents::FillContent(const ClickTarget& target,
                                              const std::vector<std::shared_ptr<Container>>& contents,
                                              const std::string& mediaURL) {
    // Without a target not even the labels are filled.
    if (!target) return;
    // If two blocks both have a title, the second one's stays; if the second has none, the first
    // one's title remains beside the second's other content.
    for (size_t i = 0; i < contents.size(); ++i) {
        const auto& block = contents[i];
        if (!block) continue;
        FillLabels(_TitleLabel, block->title);
        FillLabels(_MessageLabel, block->msgArr);
        FillImages(target, static_cast<int>(i), *block, mediaURL);
        const auto& buttons = block->btnList;
        // The flag turns off the buttons only; this block's labels and pictures are already
        // filled.
        if (!fillActionButton || !buttons) continue;
        const auto& actions = *buttons;
        for (size_t j = 0; j < actions.size() && j < _ActionButtons.size(); ++j) {
            const Ref<Button>& button = _ActionButtons[j];
            if (!button) continue;
            // The listener runs long after this loop, so it captures copies of the positions and
            // of the target, not references.
            const int content = static_cast<int>(i), action = static_cast<int>(j);
            // Set, not Add: a button filled again must run only the newest block's action.
            button->onClick.Set(Callback<>::Function([target, content, action] { target(content, action, "BTN"); }));
            button->Owner()->SetActive(true);
            if (!actions[j]->ButtonImage.empty())
                if (auto picture = button->Owner()->Get<LazyLoader>())
                    picture->SetAsset(Value(std::string()), Args{Value(mediaURL + actions[j]->ButtonImage)});
            if (auto caption = button->Owner()->GetInChildren<Label>(true)) caption->SetText(actions[j]->text);
        }
    }
}

} // namespace hv
