/*
 * Saves a survey of the road as text and rebuilds it from that text. Write and Read share one line
 * format, so a change to one needs the same change in the other. Read stops at the first bad line
 * and hands back no partial survey.
 */
#include "devtools/drive/SweepSurvey.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace hv {

bool SweepSurvey::Write(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file, std::ios::trunc);
    // The count goes first because Read sizes its step list from it and refuses a socket line that
    // comes earlier.
    out << "steps " << socketOpen.size() << '\n';
    for (const auto& path : requests)
        out << "request " << path << '\n';
    for (size_t step = 0; step < socketOpen.size(); ++step)
        if (socketOpen[step]) out << "socket " << step + 1 << '\n';
    // A failed open or write leaves the stream in a failed state, so this one check covers every
    // line above.
    if (out.flush()) return true;
    error = file.string() + ": cannot be written";
    return false;
}

std::optional<SweepSurvey> SweepSurvey::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    SweepSurvey survey;
    bool counted = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string what, value, extra;
        if (!(words >> what)) continue;
        // Sets the error and returns nullopt, so a caller can report and leave in one statement.
        const auto bad = [&](const std::string& why) {
            error = file.string() + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (!(words >> value) || (words >> extra)) return bad("not \"WHAT VALUE\"");
        if (what == "request") {
            survey.requests.push_back(value);
            continue;
        }
        long n = -1;
        const char* end = value.data() + value.size();
        // The number must use up the whole word: "12x" stops before the end and is refused, as is
        // "-1".
        if (const auto read = std::from_chars(value.data(), end, n); read.ec != std::errc() || read.ptr != end || n < 0)
            return bad("'" + value + "' is not a count");
        if (what == "steps" && !counted) {
            survey.socketOpen.assign(static_cast<size_t>(n), false);
            counted = true;
        } else if (what == "socket" && counted) {
            // Steps count from 1 in the file and from 0 in the vector: with "steps 5", "socket 5"
            // sets index 4 and "socket 6" is refused.
            if (n < 1 || static_cast<size_t>(n) > survey.socketOpen.size())
                return bad("no step " + value + " on the road");
            survey.socketOpen[static_cast<size_t>(n) - 1] = true;
        } else
            return bad("unexpected '" + what + "'"); // a socket before the count of steps, or a second count
    }
    if (survey.requests.empty()) {
        error = file.string() + ": the road made no requests";
        return std::nullopt;
    }
    return survey;
}

} // namespace hv
