#pragma once
// Checks that a broken asset is refused with a message a developer can act on.
#include "engine/Registry.h"
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace hv::test {

/// Expects `load` to throw an AssetError whose message holds `needle` (a file and line, the name at fault).
/// `what` names the case in a failure, since the failure's own line is this one.
template <class Load> void ExpectAssetError(Load&& load, std::string_view needle, std::string_view what) {
    try {
        load();
        ADD_FAILURE() << "no error for " << what;
    } catch (const AssetError& e) {
        EXPECT_NE(std::string_view(e.what()).find(needle), std::string_view::npos)
            << what << "\nwas refused with: " << e.what();
    }
}

} // namespace hv::test
