#pragma once
// A row template of a list: which row type it draws and its measured size. In a template a list names its row
// templates as "key:template[:amountToPool[:default]]", separated by ';' (key may be empty).
#include "app/core/ObjectPool.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

struct ListViewItem : ObjectPoolItem {
    std::string key;        // the row type it draws, compared exactly
    float width = 0;        // measured by the list
    float height = 0;       // measured by the list
    bool isDefault = false; // draws rows whose type matches no key, where the list allows it
};

template <> struct FieldTraits<ListViewItem> {
    static void Parse(std::string_view t, ListViewItem& out, FieldContext& ctx);
};

} // namespace hv
