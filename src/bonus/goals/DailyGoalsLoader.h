#pragma once
// Opens the daily goals: fetches today's quest group and shows it in the daily-goals pop-up. A failure shows the
// server's alert and opens nothing; so does an answer that is no group. One loader per opening, held by its request.
#include "net/HTTPResponse.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

class DailyGoalsLoader : public std::enable_shared_from_this<DailyGoalsLoader> {
public:
    static std::shared_ptr<DailyGoalsLoader> GetInstance();
    /// Today's goals: the menu's goals item, the alert command "DGOAL" and the goals button.
    static void GetDailyGoals();
    /// The group of that id.
    static void GetQuest(const std::string& id);

    void Request(const std::optional<std::string>& id);
    void Answer(const HTTPResponse& response);
};

} // namespace hv
