#pragma once
// The queue of plugin messages waiting for the engine's next drain. Safe to post to from any thread.
#include "engine/platform/Bridge.h"

#include <mutex>

namespace hv {

class BridgeQueue {
public:
    void Post(std::string objectName, std::string method, std::string text) {
        std::lock_guard lock(mMutex);
        mMessages.push_back({std::move(objectName), std::move(method), std::move(text)});
    }
    void Drain(std::vector<BridgeMessage>& out) {
        std::lock_guard lock(mMutex);
        for (auto& message : mMessages)
            out.push_back(std::move(message));
        mMessages.clear();
    }

private:
    std::mutex mMutex;
    std::vector<BridgeMessage> mMessages;
};

} // namespace hv
