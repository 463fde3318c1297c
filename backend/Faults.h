#pragma once
// Faults that tests schedule through the control routes, to be played on later requests.
//
// A fault names a kind, optionally a path, the request it hits and how often:
//   {"kind": "fail", "path": "/auth/signin", "nth": "2", "times": "1", "status": "500"}
// Kinds: fail (an HTTP error status, default 500), stall (the answer waits "ms", default 60000), truncate (the
// body is cut short), close (the connection closes without an answer), session (a lost-session alert), maintenance
// (the maintenance alert), answer (the given "body" instead of the real answer), garble (the route runs, so that it
// takes effect, and its answer's body becomes the given "body": a JSON string as its bare text, else its JSON),
// redirect (a 302 to the address given as "to").
// "nth" counts the requests that match the fault from the moment it is added (1, the default, is the next one);
// "times" is how many matching requests in a row it hits once it starts (default 1). Requests under /control/
// are never counted. A request meets the faults in the order they were added, and at most one hits it.
#include "backend/Answer.h"
#include "base/Json.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class Faults {
public:
    enum class Kind { Fail, Stall, Truncate, Close, Session, Maintenance, Replace, Garble, Redirect };

    struct Fault {
        Kind kind = Kind::Fail;
        std::string path; // empty: any path
        int skip = 0;     // matching requests still to let through
        int times = 1;    // matching requests still to hit
        int status = 500;
        std::chrono::milliseconds stall{60000};
        Json body;
        std::string to; // where a redirect leads
        Json spec;      // as it was given, for the listing
    };

    /// Adds a fault from its JSON description; returns "" or what is wrong with it.
    std::string Add(const Json& spec);
    /// Counts the request against the faults and returns the one that hits it, if any.
    std::optional<Fault> Take(std::string_view path);
    void Clear() { mFaults.clear(); }
    /// The faults still waiting, each as it was given with its remaining "times".
    Json List() const;

private:
    std::vector<Fault> mFaults;
};

} // namespace hv
