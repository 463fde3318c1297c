#pragma once
// The how-to pages of one page key: the request, and the loader that opens the pop-up with the answer. A loader
// lives for one request. A server error shows its alert; an answer that does not parse opens nothing.
#include "net/AuthRequest.h"
#include <memory>
#include <string>

namespace hv {

class HowToRequest final : public HttpRefactoring::AuthRequest {
public:
    /// {"appIdentifier", "clientIdentity" (the client's identity, "-" and the time in ms), "type": the page key}.
    static std::shared_ptr<HowToRequest> CreateHowToRequest(HTTPResponseDelegate responseCB,
                                                            const std::string& pageKey);
};

class HowToLoader final : public std::enable_shared_from_this<HowToLoader> {
public:
    static constexpr const char* kPopupTemplate = "lobby/HowToPopup";
    static std::shared_ptr<HowToLoader> GetInstance() { return std::make_shared<HowToLoader>(); }
    static void GetHowtoTutorial(const std::string& pageKey);

    void GetHowToOnboardRequest(const std::string& pageKey);
    void GetHowToLoaderListener(const HTTPResponse& response);
};

} // namespace hv
