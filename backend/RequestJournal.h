#pragma once
// The requests the back end has received (control requests excepted), for tests to inspect: method, path, query,
// the body exactly as sent, its content type and the Cookie header. The oldest are dropped past a bound.
#include "backend/Request.h"
#include "base/Json.h"

#include <cstdint>
#include <deque>

namespace hv {

class RequestJournal {
public:
    static constexpr size_t kMaxEntries = 2000;

    void Record(const Request& request);
    void Clear() { mEntries.clear(); }
    /// {"requests": [{"n", "method", "path", "query", "body", "contentType", "cookie"}, ...]}, oldest first;
    /// "n" numbers the requests from 1 since the start (clearing does not restart it).
    Json List() const;

private:
    std::deque<Json> mEntries;
    int64_t mCount = 0;
};

} // namespace hv
