#pragma once
// What a row handler may ask of the list that shows it (it receives the list as its SetAsset target).
#include "ui/lists/ListItemData.h"

namespace hv {

class ListViewEvents {
public:
    virtual ~ListViewEvents() = default;
    virtual bool IsScrolling() const = 0;
    virtual void RemoveItem(std::shared_ptr<ListItemData> listItem) = 0;
    virtual void RemoveAt(int index) = 0;
};

} // namespace hv
