#pragma once
/// A long list shown with a few rows: on the content of a scroll view, it keeps its children (the row objects)
/// where the viewport can see them and hands each one, when it moves to a new place, to onInitializeItem with
/// the index it now shows. However long the list, the number of objects stays the number of children.
///
/// Contract:
/// - Rows are `itemSize` units apart from the content's top (or left, for a horizontal scroll view), index
///   `minIndex` first. With maxIndex >= minIndex the list has that many places: the content is sized to hold them
///   all (so the scroll view stops at the ends) and rows past the end are hidden. With maxIndex < minIndex there is
///   no end.
/// - With `indexFormat` ("Row {0}", or "@KEY" for one from the table) each row's first label shows it with {0}
///   replaced by the index plus one, before listeners run.
/// - onInitializeItem(row, index) fires for every row when it first takes a place and whenever it moves to
///   another, in the late step of the frame in which the list moved.
#include "engine/Registry.h"
#include <string>

namespace hv {

class ScrollView;

class WrapContent : public Component {
public:
    static void Describe(Class<WrapContent>& c);

    float itemSize = 100;
    int minIndex = 0;
    int maxIndex = -1;
    std::string indexFormat;
    Event<Ref<Object>, int> onInitializeItem;

    /// The index row `child` shows now, or -1 when it is hidden.
    int IndexOf(const Ref<Object>& child) const;
    /// Hands every row out again (after the data behind the list changed).
    void Refresh();

    void OnCreated() override;
    void OnLateFrame() override;

private:
    bool Vertical() const;
    void Update(bool force);
    Ref<ScrollView> mScroll;
    std::vector<std::pair<Ref<Object>, int>> mShown;
};

} // namespace hv
