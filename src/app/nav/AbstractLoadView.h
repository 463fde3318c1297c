#pragma once
// A view loader: fetches the data a view needs, then asks the navigator for the view again, naming itself as the
// handler and handing the answer on as switch data. One is made for each request (by the configuration) and never
// reused; the navigator clears it when the switch it leads to ends.
//
// Protocol: the navigator calls LoadView() with status ViewRequest and the loader as current handler; from then on
// only requests with the id "LoadViewWithRequest" pass. Success: a second LoadView naming the loader (it may name
// another view). Failure: ViewController::LoadViewErrorHandler. Loaders are made by name from a closed table that
// their owners fill.
#include "app/nav/IViewControllerStatusHandler.h"
#include "base/Value.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hv {

class ViewID;

class AbstractLoadView : public IViewControllerStatusHandler, public std::enable_shared_from_this<AbstractLoadView> {
public:
    using Maker = std::function<std::shared_ptr<AbstractLoadView>()>;

    Value mResponseData;       // the server's answer, for loaders that keep it
    std::optional<Args> mArgs; // preset by the configuration; replaced by the request's ViewRequestData
    bool mIsLoadViewProcessed = false;
    StatusHandler mRequestHandler;

    bool IsLoadViewProcessed() const { return mIsLoadViewProcessed; }
    /// The handler named by the request that started the loader, or the loader itself.
    StatusHandler RequestHandler() {
        return mRequestHandler.IsSet() ? mRequestHandler : StatusHandler(shared_from_this());
    }
    std::string HandlerId() const override { return ViewControlHandler::VIEW_LOADER; }
    void OnViewControllerStatusUpdated(ViewControllerStatus, const ViewID*) override {}
    virtual const ViewID* ViewId() const { return nullptr; }
    virtual void LoadView(const std::optional<Args>& pList) = 0;
    void LoadView() { LoadView(mArgs); }
    /// The answer callback the loader gives its request; an HTTPResponse of networking.
    virtual void LoadViewListener(const Value& httpResponse) = 0;
    /// Ends the loader: answers that arrive later must not act any more.
    void ClearLoader() { mCleared = true; }
    bool IsCleared() const { return mCleared; }
    /// Whether the busy dialog is up for this loader's fetch. A loader that waits on the player first (a choice of
    /// play mode) has shown none, and dropping it must leave whatever is on screen alone.
    bool ShowedStatusDialog() const { return mShowedStatusDialog; }

    static void RegisterLoader(std::string name, Maker maker);
    /// A new loader of that registered name, or nothing.
    static std::shared_ptr<AbstractLoadView> MakeLoader(std::string_view name);

protected:
    /// Puts the busy dialog up behind the fetch; the switch the fetch leads to, or its failure, takes it down.
    void ShowStatusDialog();

private:
    bool mCleared = false;
    bool mShowedStatusDialog = false;
};

} // namespace hv
