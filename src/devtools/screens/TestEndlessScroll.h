#pragma once
// A test scene for a growing list: a few frames after it starts it adds one row, and its button adds another each
// time, named "Pick 1", "Pick 2" ... in order, each shown with its name.
#include "engine/Registry.h"
#include "engine/Task.h"
#include <string>

namespace hv {

class ScrollView;

class TestEndlessScroll final : public Component {
public:
    static void Describe(Class<TestEndlessScroll>& c);

    Ref<ScrollView> _gScrollView;
    Ref<Object> _gGrid;
    std::string _pItem;
    int mI_ItemCount = 1;
    int Framerate = 5;

    void OnFirstFrame() override { Start(AddFirst()); }
    void AddItem();

private:
    Task AddFirst();
    Task Settle();
};

} // namespace hv
