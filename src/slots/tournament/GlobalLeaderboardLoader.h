#pragma once
// Opens the global leaderboard: fetches the first page and shows it in the leaderboard pop-up; a failure shows the
// server's alert and opens nothing. One loader per opening.
#include "net/HTTPResponse.h"
#include <memory>

namespace hv {

class GlobalLeaderboardLoader : public std::enable_shared_from_this<GlobalLeaderboardLoader> {
public:
    static std::shared_ptr<GlobalLeaderboardLoader> GetInstance();
    static void GetGlobalLeaderBoard();

    void Request();
    void Answer(const HTTPResponse& response);
};

} // namespace hv
