#pragma once
// The base of the views of this folder's pop-ups: filled by whoever opens them with SetAsset(opener, data), closed
// through DeInit. It has the hooks of the app framework's AssetParser and is REPLACED BY IT when that lands (derive
// from AssetParser here, and nothing else changes).
#include "base/Value.h"
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class MessagesView : public Component {
public:
    static void Describe(Class<MessagesView>& c);

    /// `target` is the opener or nothing; `data` the ordered list to show. An empty list shows the template as is.
    virtual void SetAsset(Value target, const Args& data) = 0;
    /// Back to the empty display.
    virtual void Reset() {}
    /// Ends the view: by default, destroys its object.
    virtual void DeInit() { Destroy(Owner()); }
    /// Told that the closing animation has ended, or asked by another component of the template to close.
    virtual void PopupTurnedOff() {}
    virtual void PopupTurnedOn() {}
};

} // namespace hv
