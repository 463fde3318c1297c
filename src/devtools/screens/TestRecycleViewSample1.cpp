#include "devtools/screens/TestRecycleViewSample1.h"
#include "app/core/GorvikUtils.h"
#include "base/Json.h"
#include "ui/lists/FlexibleGridViewManager.h"
#include "ui/lists/GridViewManager.h"
#include "ui/lists/ListViewManager.h"

namespace hv {

HV_COMPONENT(TestRecycleViewSample1);

using Self = TestRecycleViewSample1;

void Self::Describe(Class<Self>& c) {
    c.Field("fileName", &Self::fileName);
    c.Field("index", &Self::index);
    c.Field("listViewManagerN", &Self::listViewManagerN);
    c.Field("gridViewManager", &Self::gridViewManager);
    c.Field("flexibleGridViewManager", &Self::flexibleGridViewManager);
}

ListItemsPtr Self::ParseRows(const std::string& text) {
    auto rows = std::make_shared<ListItems>();
    for (const Json& element : Json::Parse(text)["list"].Elements()) {
        auto row = std::make_shared<ListExtentTest>();
        row->label = element["label"].Text();
        row->lType = element["lType"].Text();
        row->index = static_cast<int>(rows->size());
        rows->push_back(row);
    }
    return rows;
}

void Self::OnFirstFrame() {
    if (index < 0 || static_cast<size_t>(index) >= fileName.size()) return;
    auto rows = ParseRows(GorvikUtils::ReadFile("data/" + fileName[static_cast<size_t>(index)] + ".json"));
    listCount = static_cast<int>(rows->size());
    if (rows->empty()) return;
    if (listViewManagerN) listViewManagerN->SetList(rows);
    if (gridViewManager) gridViewManager->SetList(rows, nullptr, -1);
    if (flexibleGridViewManager) flexibleGridViewManager->SetList(rows);
}

} // namespace hv
