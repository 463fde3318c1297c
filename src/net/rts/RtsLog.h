#pragma once
// The real-time client's diagnostic lines: the client's gated log with the type Rts. The text is only built while
// debug logging is on. Failures go to the engine's log as warnings instead, so that they are always seen.
#include "app/config/ApplicationProperty.h"
#include "app/core/GorvikUtils.h"

#include <fmt/format.h>

#include <utility>

namespace hv {

template <class... A> void RtsLog(fmt::format_string<A...> format, A&&... args) {
    if (!ApplicationProperty::EnableDebug()) return;
    GorvikUtils::Log(fmt::format(format, std::forward<A>(args)...), ZENTLogType::Rts);
}

} // namespace hv
