#pragma once
// The labels and buttons that show a notification's content blocks. The same labels and buttons serve every
// block, so a later block overwrites what an earlier one set. Each click reaches the target's
// OnClickActionButton(block, action, "BTN"), each tap on a picture whose action has a command
// OnClickActionButton(block, picture, "IMG"). Pictures load the media address followed by their name (the portrait
// name on a screen taller than wide); without a media address no picture is filled. A button keeps exactly one click
// listener however often it is filled: rows and pop-ups that are filled again never run an old block's action.
// With an image swipe view, each picture of a block becomes a swipe item of its own (ordered from 1) instead.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "messages/notifications/NotificationContent.h"
#include <functional>
#include <string>
#include <vector>

namespace hv {

class Button;
class Label;
class LazyLoader;
class SwipeViewHandler;

class UINotificationPopupContents final : public Component {
public:
    static void Describe(Class<UINotificationPopupContents>& c);
    using ClickTarget = std::function<void(int contentPosition, int actionPosition, const std::string& buttonType)>;

    // Set in the template.
    std::vector<Ref<Label>> _TitleLabel;
    std::vector<Ref<Label>> _MessageLabel;
    bool fillActionButton = true;
    std::vector<Ref<Button>> _ActionButtons;      // each with its caption label among its children
    Ref<SwipeViewHandler> _ImageSwipeViewHandler; // optional: one item per picture, tappable when it has a Button
    std::vector<Ref<LazyLoader>> imageGo; // pictures of a block's image list; a picture with a Button is tappable

    void FillContent(const ClickTarget& target, const std::vector<std::shared_ptr<Container>>& contents,
                     const std::string& mediaURL);

private:
    void FillImages(const ClickTarget& target, int content, const Container& block, const std::string& mediaURL);
};

} // namespace hv
