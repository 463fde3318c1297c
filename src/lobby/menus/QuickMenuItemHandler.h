#pragma once
// One menu row: caption, icon from the row template's icon table (by item id), and the tap that runs the item on
// its menu. The item of the page the menu sits on shows its pressed icon and highlight and cannot be tapped. A row
// whose table entry names an onboarding key becomes a coach-mark anchor that is ready once the lobby is; one whose
// entry names a bus key shows that feature's unread count in its bubble, which a tap may clear.
#include "app/core/AssetParser.h"
#include "engine/Math.h"
#include "lobby/menus/MenuItem.h"
#include <memory>
#include <vector>

namespace hv {

class IMenuItemClickListener;
class NotificationBubbleCountHandler;

class QuickMenuItemHandler final : public AssetParser {
public:
    static void Describe(Class<QuickMenuItemHandler>& c);

    Ref<Label> _Name;
    Ref<Label> _MenuImage; // the icon glyph
    Ref<Button> _MenuIconButton;
    Ref<Object> _HighliteBgGo;
    Ref<NotificationBubbleCountHandler> notificationBubbleHandler;
    Color _defaultColor{};
    Color _highLightColor{};
    std::vector<MenuIconMap> _MenuIconMap;
    std::shared_ptr<MenuItem> mMenuItem;
    const MenuIconMap* menuIconMap = nullptr;

    void SetAsset(Value target, const Args& dataList) override;
    void ItemClicked();
    void PopupTurnedOff() override { ItemClicked(); }

    void OnCreated() override;

private:
    Ref<Component> mOwner;
    std::string mBaseName;
};

} // namespace hv
