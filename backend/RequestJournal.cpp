#include "backend/RequestJournal.h"

namespace hv {

void RequestJournal::Record(const Request& request) {
    Json entry = Json::MakeObject();
    entry.SetText("n", std::to_string(++mCount))
        .SetText("method", request.method)
        .SetText("path", request.path)
        .SetText("query", request.query)
        .SetText("body", request.body)
        .SetText("contentType", request.contentType)
        .SetText("cookie", request.cookie);
    mEntries.push_back(entry);
    if (mEntries.size() > kMaxEntries) mEntries.pop_front();
}

Json RequestJournal::List() const {
    Json list = Json::MakeArray();
    for (const Json& entry : mEntries)
        list.Push(entry);
    Json answer = Json::MakeObject();
    answer.Set("requests", list);
    return answer;
}

} // namespace hv
