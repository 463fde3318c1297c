// The web pages the client shows in its web view: the terms, the privacy policy, the operator's page, and a small
// slot game that plays through the page bridge (it asks the client for the balance, reports each bet, its new
// balance and the end of each spin) and draws its spins here.
#include "backend/Account.h"
#include "backend/Answer.h"
#include "backend/Catalogue.h"
#include "backend/Random.h"
#include "backend/Request.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Store.h"
#include "backend/Tournaments.h"
#include "base/Files.h"

#include <array>

#ifndef HALVERN_BACKEND_PAGES
#define HALVERN_BACKEND_PAGES "backend/pages"
#endif

namespace hv {

namespace {

constexpr int kNotFound = 404;
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr int kReels = 3;
/// What three of a kind pays, in bets, by symbol; two of a kind on the first two reels pays one bet back.
constexpr std::array<int64_t, 6> kThreeOfAKind = {5, 8, 10, 15, 25, 50};
constexpr int64_t kTwoOfAKind = 1;
constexpr int64_t kMaxBet = 1'000'000;

/// The pages by route, each a file of the pages folder.
struct Page {
    const char* route;
    const char* file;
};
constexpr Page kPages[] = {
    {"/pages/terms", "terms.html"},
    {"/pages/privacy", "privacy.html"},
    {"/pages/operator", "operator.html"},
    {"/pages/licensor", "licensor.html"},
    {"/pages/slot", "slot.html"},
    // The client's own addresses of the operator's site, the members' club, the store reviews and the support
    // pages lead to the same pages.
    {"/site", "operator.html"},
    {"/members", "operator.html"},
    {"/site/review", "operator.html"},
    {"/site/community", "operator.html"},
    {"/support/terms_of_service/index.html", "terms.html"},
    {"/support/privacy_policy/index.html", "privacy.html"},
};

std::string ReadPage(const char* file) {
    return ReadWholeFile(std::string(HALVERN_BACKEND_PAGES) + "/" + file).value_or("");
}

int64_t Payout(const std::array<int64_t, kReels>& stops, int64_t bet) {
    if (stops[0] == stops[1] && stops[1] == stops[2]) return bet * kThreeOfAKind[static_cast<size_t>(stops[0])];
    if (stops[0] == stops[1]) return bet * kTwoOfAKind;
    return 0;
}

} // namespace

class PagesService final : public Service {
public:
    explicit PagesService(ServiceContext& context) : mContext(context) {}

    void Register(Router& router) override {
        for (const Page& page : kPages)
            router.Get(page.route, [file = page.file](const Request&) { return Serve(file); });
        router.Post("/pages/slot/spin", [this](const Request& r) { return Spin(r); });
    }

private:
    static Answer Serve(const char* file) {
        std::string html = ReadPage(file);
        if (html.empty()) return Answer::Error(kNotFound, "page missing");
        Answer answer;
        answer.body = std::move(html);
        answer.contentType = kHtml;
        return answer;
    }

    /// {"ZentToken", "bet", "game", "tournament"} -> {"balance", "bet", "win", "stops": [three symbols]}. With
    /// "tournament" "1" the spin's win counts for the running tournament of "game".
    Answer Spin(const Request& request) {
        Account* account = mContext.SessionAccount(request);
        if (!account) return Answer::SessionLost();
        int64_t bet = request.json["bet"].Int();
        if (bet <= 0 || bet > kMaxBet) return Answer::Alert(alertcode::kSystemFail, "The bet is not valid.");
        if (account->Chips() < bet) return Answer::Alert(alertcode::kSystemFail, "Not enough chips for this bet.");
        std::array<int64_t, kReels> stops{};
        for (auto& stop : stops)
            stop = mContext.random.Below(static_cast<int64_t>(kThreeOfAKind.size()));
        int64_t win = Payout(stops, bet);
        mContext.store.PostSpin(*account, bet, win);
        const std::string game = request.json["game"].Text();
        if (request.json["tournament"].Text() == "1" && !game.empty())
            tournaments::CountSpin(*account, game, catalogue::GameName(game), win);
        Json body = Json::MakeObject();
        body.SetText("balance", std::to_string(account->Chips()))
            .SetText("bet", std::to_string(bet))
            .SetText("win", std::to_string(win));
        Json reels = Json::MakeArray();
        for (auto stop : stops)
            reels.PushText(std::to_string(stop));
        body.Set("stops", reels);
        return Answer::Ok(body);
    }

    ServiceContext& mContext;
};

static const ServiceRegistration<PagesService> kRegistration("pages");

} // namespace hv
