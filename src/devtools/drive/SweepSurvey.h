#pragma once
// What the fault sweep's unbroken road did: the path of each request it made, in order, and after which of its
// steps a socket was open. The sweep plans its runs from it. One run of the road can note it in a file for every
// shard of the sweep to plan from, so that the shards agree on the runs and none of them makes the road again.
//
// The file has a line an entry: "steps N" (how many steps the road has), then "request PATH" for each request in
// the order made and "socket STEP" (from 1) for each step after which a socket was open.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct SweepSurvey {
    std::vector<std::string> requests;
    std::vector<bool> socketOpen; // by step, from 0

    /// False with `error` when the file cannot be written.
    bool Write(const std::filesystem::path& file, std::string& error) const;
    /// Nothing, with `error` ("FILE:LINE: why"), when the file is missing, malformed or names no request.
    static std::optional<SweepSurvey> Read(const std::filesystem::path& file, std::string& error);
};

} // namespace hv
