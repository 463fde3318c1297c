#pragma once
// Opens the inbox: shows the busy dialog, fetches the messages and, when there is at least one message or offer,
// opens the inbox pop-up of the shared pop-up table under the current scene's pop-up canvas. A failed fetch shows
// the server's alert titled "INBOX"; an empty inbox opens nothing (logged). The busy dialog goes in every case.
//
// The loader is a shared owner held by its request's answer, so it outlives the screen that asked.
#include "net/HTTPResponse.h"
#include <functional>
#include <memory>

namespace hv {

struct InboxMessageData;

class InboxLoader : public std::enable_shared_from_this<InboxLoader> {
public:
    static constexpr const char* kAlertTitle = "INBOX";

    /// The lobby's entry: a new loader and a new pop-up each time.
    static void GetInbox();
    /// Sends the request; `opened` runs after the pop-up was opened (the broadcast, or a badge hiding itself).
    void Send(std::function<void()> opened);
    void GetInboxMessageListener(const HTTPResponse& response);

    /// Opens the pop-up for the answer; false (logged) when it has nothing to show or cannot be made.
    static bool OpenPopup(const std::shared_ptr<InboxMessageData>& data);

private:
    std::function<void()> mOpened;
};

} // namespace hv
