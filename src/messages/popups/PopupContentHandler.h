#pragma once
// The base of pop-up pages whose content is set by their owner (tier pages, card lists, profile tabs). It does
// nothing itself; subclasses fill OnSetContent and react to their toggles.
#include "app/core/AssetParser.h"

namespace hv {

class PopupContentHandler : public AssetParser {
public:
    static void Describe(Class<PopupContentHandler>& c);

    // Set in the template.
    bool showPPToolTip = true;

    void SetAsset(Value, const Args&) override {}
    virtual void OnSetContent() {}
    virtual void OnToggleChange(bool) {}
    virtual void EnablePriorityPassTollTip(int) {}
};

} // namespace hv
