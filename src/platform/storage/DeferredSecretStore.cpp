/*
 * Opens the real store once, on a background thread or at first use, and joins that thread before
 * the store or its note is read.
 */
#include "platform/storage/DeferredSecretStore.h"
#include <utility>

namespace hv {

DeferredSecretStore::~DeferredSecretStore() {
    if (mOpening.joinable()) mOpening.join(); // the store it opens goes with this one
}

void DeferredSecretStore::OpenAhead() {
    if (mStore || mOpening.joinable() || !mOpen) return;
    // Taking the opener out of mOpen keeps Store() from opening a second time.
    mOpening = std::jthread([this, open = std::exchange(mOpen, nullptr)] { mStore = open(mNote); });
}

void DeferredSecretStore::Joined() {
    if (!mOpening.joinable()) return;
    mOpening.join();
    // Emptying mReport makes this a single report, made on the caller's thread.
    if (mReport && mStore) std::exchange(mReport, nullptr)(*mStore, mNote);
}

ISecretStore& DeferredSecretStore::Store() {
    Joined();
    if (!mStore && mOpen) {
        mStore = std::exchange(mOpen, nullptr)(mNote);
        if (mReport && mStore) std::exchange(mReport, nullptr)(*mStore, mNote);
    }
    return *mStore;
}

bool DeferredSecretStore::Flush(std::string& reason) {
    Joined();
    return !mStore || mStore->Flush(reason);
}

std::string_view DeferredSecretStore::Where() const {
    if (mOpening.joinable()) return "store being opened"; // its thread may still be writing mStore
    return mStore ? mStore->Where() : "store not opened yet";
}

} // namespace hv
