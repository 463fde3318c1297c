/*
 * Connects the start-up hooks to the sign-in service through one persistent component. A caller's
 * callback is kept in mResultTo until the sign-in ends, which is learned either from LoginResponse
 * or, for the automatic sign-in, by checking the service on each frame. Both ways end in Deliver,
 * which calls it at most once.
 */
#include "devtools/launch/SessionRelay.h"
#include "account/records/AutheticationResponse.h"
#include "account/session/AuthService.h"
#include "account/session/SessionNetwork.h"
#include "app/core/PersistentObject.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace hv {

HV_COMPONENT(SessionRelay);

Ref<SessionRelay> SessionRelay::Get() { return FindOrAddPersistent<SessionRelay>(kObjectName); }

void SessionRelay::Wire() {
    StartupNeighbours& startup = StartupNeighbours::Get();
    startup.sessionToken = [] { return AuthService::ZentTocken(); };
    startup.authToken = [] { return AuthService::AuthTocken(); };
    startup.authResponseHandler = [](const std::string& answer, std::function<void()> resultTo) {
        // Get runs when the hook is called, not while wiring.
        return Get()->Offer(answer, std::move(resultTo));
    };
    startup.autoLogin = [](std::function<void()> resultTo) { Get()->AutoLogin(std::move(resultTo)); };
    startup.networkState = [] { return static_cast<int>(SessionNetwork::State()); };
    startup.setNetworkState = [](int state) { SessionNetwork::State(static_cast<NetworkState>(state)); };
}

bool SessionRelay::Offer(const std::string& answer, std::function<void()> resultTo) {
    auto parsed = AutheticationResponse::ToJson(answer);
    // An answer that does not parse leaves a callback already waiting in place, and the new one is
    // never called.
    if (!parsed) return false;
    mResultTo = std::move(resultTo);
    // A refused answer has already been reported through LoginResponse: the splash routes from there.
    AuthService::AuthResponseHandler(parsed, LoginHandlerRef(this));
    return true;
}

void SessionRelay::AutoLogin(std::function<void()> resultTo) {
    mResultTo = std::move(resultTo); // listening before the sign-in starts: it may end at once
    mWatchingAutoLogin = true;
    AuthService::AutoLogin();
    // Checks at once, so a sign-in that has already ended is reported without waiting for a frame.
    OnFrame();
}

void SessionRelay::LoginResponse(LoginStatus, std::shared_ptr<AlertDialogInfo>,
                                 std::shared_ptr<AutheticationResponse>) {
    Deliver();
}

void SessionRelay::OnFrame() {
    if (!mWatchingAutoLogin || !AuthService::Exists() || AuthService::Instance().HasPendingLogin()) return;
    Deliver();
}

void SessionRelay::Deliver() {
    mWatchingAutoLogin = false;
    // The member is emptied before the call, so a callback that starts another sign-in can store
    // its own without losing it here.
    auto resultTo = std::move(mResultTo);
    mResultTo = nullptr;
    if (resultTo) resultTo();
}

} // namespace hv
