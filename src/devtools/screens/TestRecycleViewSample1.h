#pragma once
// A test scene for the recycling views: the rows of a demo file ("data/NAME.json", {"list": [{"label": ...}]}),
// shown at once in whichever of the list, the grid and the flexible grid the scene sets. No row, no fill.
#include "engine/Registry.h"
#include "ui/lists/ListItemHandler.h"
#include <string>
#include <vector>

namespace hv {

class FlexibleGridViewManager;
class GridViewManager;
class ListViewManager;

/// One row of the demo files: a caption.
using ListExtentTest = CaptionRow;

class TestRecycleViewSample1 final : public Component {
public:
    static void Describe(Class<TestRecycleViewSample1>& c);

    std::vector<std::string> fileName{"TestData", "TestData1"};
    int index = 0;
    int listCount = 0;
    Ref<ListViewManager> listViewManagerN;
    Ref<GridViewManager> gridViewManager;
    Ref<FlexibleGridViewManager> flexibleGridViewManager;

    /// The rows of a demo file's text; none for text that is not such a file.
    static ListItemsPtr ParseRows(const std::string& text);
    void OnFirstFrame() override;
};

} // namespace hv
