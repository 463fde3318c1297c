/*
 * Turns JSON descriptions into a list of pending faults and matches request paths against it. Add
 * checks a description and appends it. Take walks the list in the order of adding, uses up skips
 * and hits, and drops a fault whose hits are spent; List reports what is left.
 */
#include "backend/Faults.h"

#include <array>
#include <utility>

namespace hv {

namespace {

constexpr std::array<std::pair<std::string_view, Faults::Kind>, 9> kKinds{{
    {"fail", Faults::Kind::Fail},
    {"stall", Faults::Kind::Stall},
    {"truncate", Faults::Kind::Truncate},
    {"close", Faults::Kind::Close},
    {"session", Faults::Kind::Session},
    {"maintenance", Faults::Kind::Maintenance},
    {"answer", Faults::Kind::Replace},
    {"garble", Faults::Kind::Garble},
    {"redirect", Faults::Kind::Redirect},
}};

constexpr int kLowestHttpError = 400;
constexpr int kHighestHttpStatus = 599;

std::optional<Faults::Kind> KindNamed(std::string_view name) {
    for (auto [text, kind] : kKinds)
        if (text == name) return kind;
    return std::nullopt;
}

} // namespace

// The fault is built in a local and appended only after the last check, so a refused description
// leaves the list unchanged.
std::string Faults::Add(const Json& spec) {
    auto kind = KindNamed(spec["kind"].Text());
    if (!kind) return "unknown fault kind: " + spec["kind"].Text();
    Fault fault;
    fault.kind = *kind;
    fault.path = spec["path"].Text();
    fault.spec = spec.Clone();
    // "nth": "3" gives skip 2: two matching requests pass and the third is hit.
    if (spec.Has("nth")) {
        if (spec["nth"].Int() < 1) return "nth counts from 1";
        fault.skip = static_cast<int>(spec["nth"].Int() - 1);
    }
    if (spec.Has("times")) {
        if (spec["times"].Int() < 1) return "times must be 1 or more";
        fault.times = static_cast<int>(spec["times"].Int());
    }
    if (spec.Has("status")) {
        fault.status = static_cast<int>(spec["status"].Int());
        if (fault.status < kLowestHttpError || fault.status > kHighestHttpStatus) return "status must be 400 to 599";
    }
    if (spec.Has("ms")) fault.stall = std::chrono::milliseconds(spec["ms"].Int());
    if (fault.kind == Kind::Replace || fault.kind == Kind::Garble) {
        if (!spec["body"].IsPresent()) return "an answer fault needs a body";
        fault.body = spec["body"];
    }
    if (fault.kind == Kind::Redirect) {
        fault.to = spec["to"].Text();
        if (fault.to.empty()) return "a redirect fault needs the address it leads \"to\"";
    }
    mFaults.push_back(std::move(fault));
    return {};
}

std::optional<Faults::Fault> Faults::Take(std::string_view path) {
    for (auto it = mFaults.begin(); it != mFaults.end(); ++it) {
        if (!it->path.empty() && it->path != path) continue;
        // A fault still counting lets the walk go on, so one request can count down several faults
        // and still be hit by a later one.
        if (it->skip > 0) {
            --it->skip;
            continue;
        }
        // Copied before the erase, which destroys the element and invalidates the iterator.
        Fault hit = *it;
        if (--it->times == 0) mFaults.erase(it);
        return hit;
    }
    return std::nullopt;
}

Json Faults::List() const {
    Json list = Json::MakeArray();
    for (const Fault& fault : mFaults) {
        // The remaining count goes into a clone, so the stored spec stays as it was given.
        Json item = fault.spec.Clone();
        item.SetText("times", std::to_string(fault.times));
        list.Push(item);
    }
    return list;
}

} // namespace hv
