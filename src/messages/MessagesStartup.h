#pragma once
// Puts the alert queue and the status dialog behind the hooks that the app framework and the REST client call
// them through. The client calls Start once, when it opens.
namespace hv {

class MessagesStartup {
public:
    static void Start();
};

} // namespace hv
