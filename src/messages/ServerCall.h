#pragma once
// One request from a screen, behind the busy dialog for as long as it runs:
//
//   ServerCall::Send(FeedbackRequest::CreateSubmitReq(comments, {}),
//                    Callback<const Json&>::Bind(this, &CommentView::OnSent));
//
// The dialog shows once, when the request goes, and goes on every way out: the answer, a refusal, a request that
// could not be built, a screen gone meanwhile (its callback is silent then), a request dropped without an answer,
// and an exception in the answer's handler, which runs after the dialog has been taken down (so a follow-up call it
// makes keeps its own dialog). A refusal of the server (Fail or ServerError) shows the alert it carries, then goes
// to `onRefusal`, as does a successful answer whose body is not the record. The answer is read into `R`: a record
// declared with Describe (see base/JsonRecord.h), one with a static Parse(text) giving a shared pointer, or Json.
#include "base/Json.h"
#include "base/JsonRecord.h"
#include "engine/Callback.h"
#include "net/HTTPRequest.h"
#include "net/HTTPResponse.h"
#include <memory>
#include <string_view>

namespace hv {

class ServerCall {
public:
    /// Sends `request` (built with an empty delegate: the call answers it) and returns whether it went.
    template <class R>
    static bool Send(std::shared_ptr<HTTPRequest> request, Callback<const R&> onAnswer,
                     Callback<const HTTPResponse&> onRefusal = {}) {
        request->mResponseCB = Answer<R>(std::move(onAnswer), std::move(onRefusal));
        if (request->SendReq()) return true;
        request->mResponseCB = {}; // its busy dialog goes with it
        return false;
    }

    /// The answer of a request that a factory builds with its delegate: the busy dialog shows now and goes as
    /// described above.
    template <class R>
    static HTTPResponseDelegate Answer(Callback<const R&> onAnswer, Callback<const HTTPResponse&> onRefusal = {}) {
        auto hold = HoldBusyDialog();
        return HTTPResponseDelegate::Function([hold, onAnswer, onRefusal](const HTTPResponse& response) {
            hold->Release();
            if (!Succeeded(response)) {
                onRefusal(response);
                return;
            }
            auto record = Read<R>(response.responseData);
            if (!record) {
                onRefusal(response);
                return;
            }
            onAnswer(*record);
        });
    }

    /// The answer of a request whose handler reads the response itself, its alerts included: the busy dialog shows
    /// now and goes before `handler` runs, or when the request goes without an answer. A handler bound to a screen
    /// that has gone meanwhile does nothing, and the dialog goes all the same.
    static HTTPResponseDelegate Busy(HTTPResponseDelegate handler) {
        auto hold = HoldBusyDialog();
        return HTTPResponseDelegate::Function([hold, handler](const HTTPResponse& response) {
            hold->Release();
            handler(response);
        });
    }

    /// The busy dialog of one call: shown when made, hidden when released or, at the latest, when the last copy
    /// of the call's answer goes.
    class BusyHold {
    public:
        BusyHold();
        ~BusyHold();
        BusyHold(const BusyHold&) = delete;
        BusyHold& operator=(const BusyHold&) = delete;
        void Release();

    private:
        bool mHeld = true;
    };

private:
    static std::shared_ptr<BusyHold> HoldBusyDialog();
    /// Whether the answer is a success; a refusal's alert is shown here.
    static bool Succeeded(const HTTPResponse& response);

    template <class R> static std::shared_ptr<R> Read(std::string_view text) {
        if constexpr (std::is_same_v<R, Json>) {
            auto node = std::make_shared<Json>(Json::Parse(text));
            return node->IsAbsent() ? nullptr : node;
        } else if constexpr (DescribedRecord<R>) {
            return ParseRecord<R>(text);
        } else {
            return R::Parse(text);
        }
    }
};

} // namespace hv
