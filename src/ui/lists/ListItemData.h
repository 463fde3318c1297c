#pragma once
// The records every list shows: a row (its type picks the row template) and the paging state of the last answer.
#include "base/Value.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

/// Base of every row record. Rows are shared: the list keeps the caller's records and hands the same record to the
/// row handler.
struct ListItemData : Record {
    int index = 0;     // position in the answer it came from; the lists never read it
    std::string lType; // the row template's key; empty = the list's first template

    const std::string& ListViewItemType() const { return lType; }
    void SetListViewItemType(std::string type) { lType = std::move(type); }
};

/// Paging state of a paged answer. More pages exist while CurrentPage < TotalPage; the client only passes NextPage
/// back and never computes a page number itself.
struct Page : Record {
    int ItemsPerPage = 0;
    int TotalPage = 0;
    int CurrentPage = 0;
    int NextPage = 0;
    int PreviousPage = 0;

    bool HasMore() const { return CurrentPage < TotalPage; }
    /// The answer names a next page that exists (what owners check before they ask for one themselves).
    bool HasNext() const { return NextPage > 0 && NextPage <= TotalPage; }
    /// Marks the last page reached, which stops further requests.
    void MarkEnd() { CurrentPage = TotalPage; }
};

using ListItems = std::vector<std::shared_ptr<ListItemData>>;
/// The rows of a list: the owner's list object itself, shared with the list view.
using ListItemsPtr = std::shared_ptr<ListItems>;

} // namespace hv
