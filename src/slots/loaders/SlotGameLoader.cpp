/*
 * Sends one game request per LoadView and gives the answer to the shared GameLoadAnswer handling,
 * by way of the callback from Answer and LoadViewListener. The loader has to be owned by a
 * shared_ptr, as the callback is built from shared_from_this.
 */
#include "slots/loaders/SlotGameLoader.h"
#include "app/config/ZentCasinoApplicationConfig.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewLoadProperty.h"
#include "net/HTTPResponse.h"
#include "slots/loaders/GameLoadAnswer.h"
#include "slots/records/CasinoSlotRequest.h"
#include "slots/records/SlotGameResponse.h"

namespace hv {

namespace {
const bool kRegistered = [] {
    AbstractLoadView::RegisterLoader(ZentCasinoApplicationConfig::kSlotGameLoader,
                                     [] { return std::make_shared<SlotGameLoader>(); });
    return true;
}();
} // namespace

void SlotGameLoader::LoadView(const std::optional<Args>& pList) {
    (void)kRegistered;
    if (pList) {
        // A missing argument keeps the value of an earlier call, so the same game can be requested
        // again.
        gmid = pList->At<std::string>(0).value_or(gmid);
        pvdr = pList->At<std::string>(1).value_or(pvdr);
    }
    ShowStatusDialog();
    mIsLoadViewProcessed = false;
    CasinoSlotRequest::CreateSlotGameRequest(gmid, pvdr, Answer(), SlotGamePlayMode::None, false, "")->SendReq();
}

HTTPResponseDelegate SlotGameLoader::Answer() {
    // Held weakly: the kept answer refers back to its request, and so to this callback.
    std::weak_ptr<SlotGameLoader> weak = std::static_pointer_cast<SlotGameLoader>(shared_from_this());
    return HTTPResponseDelegate::Function([weak](const HTTPResponse& response) {
        // If the loader is gone by now, the answer is dropped.
        if (auto self = weak.lock()) self->LoadViewListener(Value(response));
    });
}

// True hides the busy dialog as soon as the answer is parsed, before the view switch.
void SlotGameLoader::LoadViewListener(const Value& httpResponse) { GameLoadAnswer::Handle(*this, httpResponse, true); }

} // namespace hv
