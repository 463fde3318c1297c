#pragma once
// Whether a host name or address stays on this machine: "localhost", 127.0.0.0/8 and ::1 (bracketed or not).
// Only these may be reached without TLS.
#include <string_view>

namespace hv {

bool IsLoopbackHost(std::string_view host);

} // namespace hv
