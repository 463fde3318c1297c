#pragma once
// Loads the 3x1 machine: asks the slot service for the game (no play mode, no lobby type), then asks the navigator
// for the view that fits the answer with the answer as switch data. Arguments: [0] game id, [1] provider.
#include "app/nav/AbstractLoadView.h"
#include "net/HTTPRequest.h"
#include <string>

namespace hv {

class SlotGameLoader : public AbstractLoadView {
public:
    std::string gmid;
    std::string pvdr;

    void LoadView(const std::optional<Args>& pList) override;
    void LoadViewListener(const Value& httpResponse) override;

private:
    HTTPResponseDelegate Answer();
};

} // namespace hv
