#include "devtools/screens/TestEndlessScroll.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace hv {

HV_COMPONENT(TestEndlessScroll);

using Self = TestEndlessScroll;

void Self::Describe(Class<Self>& c) {
    c.Field("_gScrollView", &Self::_gScrollView);
    c.Field("_gGrid", &Self::_gGrid);
    c.Field("_pItem", &Self::_pItem);
    c.Field("mI_ItemCount", &Self::mI_ItemCount);
    c.Field("Framerate", &Self::Framerate);
    c.Method("AddItem", &Self::AddItem);
}

Task Self::AddFirst() {
    for (int i = 0; i < Framerate; ++i)
        co_await NextFrame();
    AddItem();
}

void Self::AddItem() {
    if (_pItem.empty() || !_gGrid) return;
    Ref<Object> row = Engine::Get().GetAssets().Instantiate(_pItem, _gGrid);
    if (!row) return;
    const std::string name = "Pick " + std::to_string(mI_ItemCount++);
    row->SetName(name);
    if (auto label = row->GetInChildren<Label>(true)) label->SetText(name);
    Start(Settle());
}

Task Self::Settle() {
    // The list lays the new row out on the next frame; then the view follows to it.
    co_await NextFrame();
    if (_gScrollView) _gScrollView->SetVerticalNormalized(0);
}

} // namespace hv
