#pragma once
// One option of a view request. Made only through the factories.
#include "app/nav/IViewControllerStatusHandler.h"
#include "base/Value.h"

namespace hv {

class ViewLoadProperty {
public:
    enum class PropertyType {
        CacheStateTree = 0,
        Handler = 1,
        ViewSwitchData = 2,
        ViewRequestData = 3,
        ProgressBar = 4
    };

    PropertyType Type = PropertyType::CacheStateTree;
    Args Datas;

    /// Whether the view being left may go on the back stack.
    static ViewLoadProperty CacheStateTree(bool doCacheStateTree) {
        return {PropertyType::CacheStateTree, Args{Value(doCacheStateTree)}};
    }
    /// Who asks; decides whether the request passes while the navigator is busy or held.
    static ViewLoadProperty ViewLoadHandler(StatusHandler handler) {
        return {PropertyType::Handler, Args{Value(std::move(handler))}};
    }
    /// Handed to the scene manager's UpdateView and StartState.
    static ViewLoadProperty ViewSwitchData(Value data) { return {PropertyType::ViewSwitchData, Args{std::move(data)}}; }
    /// The view loader's arguments, the list itself.
    static ViewLoadProperty ViewRequestData(Args datas) { return {PropertyType::ViewRequestData, std::move(datas)}; }
    /// Whether the navigator shows and hides the busy dialog for this switch.
    static ViewLoadProperty ProgressBarStaus(bool status) { return {PropertyType::ProgressBar, Args{Value(status)}}; }
};

} // namespace hv
