#include "messages/notifications/UINotificationPopupContents.h"

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace hv {

HV_COMPONENT(UINotificationPopupContents);

void UINotificationPopupContents::Describe(Class<UINotificationPopupContents>& c) {
    c.Field("_TitleLabel", &UINotificationPopupContents::_TitleLabel);
    c.Field("_MessageLabel", &UINotificationPopupContents::_MessageLabel);
    c.Field("fillActionButton", &UINotificationPopupContents::fillActionButton);
    c.Field("_ActionButtons", &UINotificationPopupContents::_ActionButtons);
}

namespace {

void FillLabels(const std::vector<Ref<Label>>& labels, const std::optional<std::vector<std::string>>& texts) {
    if (!texts) return;
    for (size_t j = 0; j < labels.size() && j < texts->size(); ++j)
        if (labels[j]) labels[j]->SetText((*texts)[j]);
}

} // namespace

void UINotificationPopupContents::FillContent(const ClickTarget& target,
                                              const std::vector<std::shared_ptr<Container>>& contents,
                                              const std::string&) {
    if (!target) return;
    for (size_t i = 0; i < contents.size(); ++i) {
        const auto& block = contents[i];
        if (!block) continue;
        FillLabels(_TitleLabel, block->title);
        FillLabels(_MessageLabel, block->msgArr);
        if (!fillActionButton || !block->btnList) continue;
        const auto& actions = *block->btnList;
        for (size_t j = 0; j < actions.size() && j < _ActionButtons.size(); ++j) {
            const Ref<Button>& button = _ActionButtons[j];
            if (!button) continue;
            const int content = static_cast<int>(i), action = static_cast<int>(j);
            // Set, not Add: a button filled again must run only the newest block's action.
            button->onClick.Set(Callback<>::Function([target, content, action] { target(content, action, "BTN"); }));
            button->Owner()->SetActive(true);
            if (auto caption = button->Owner()->GetInChildren<Label>(true)) caption->SetText(actions[j]->text);
        }
    }
}

} // namespace hv
