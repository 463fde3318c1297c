/*
 * Builds a new engine for each test with its wall clock set to a fixed instant, lets the test step
 * it frame by frame, and at the end fails the test on logged errors unless `allowErrors` is set.
 */
#pragma once
// A fresh engine for one test: the project's assets, frame-driven real and wall time, no window.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace hv::test {

inline std::string AssetRoot() {
    const char* env = std::getenv("HALVERN_ASSETS");
    return env ? env : "assets";
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::ResetErrorCount();
        engine = std::make_unique<Engine>(AssetRoot());
        engine->GetClock().UseFrameTime(std::chrono::system_clock::from_time_t(1'800'000'000));
    }
    void TearDown() override {
        // The engine is destroyed before the count is read, so errors logged during its shutdown
        // count too.
        engine.reset();
        if (!allowErrors) EXPECT_EQ(log::ErrorCount(), 0) << "an error was logged that the test did not expect";
    }
    Engine& E() { return *engine; }
    World& W() { return engine->GetWorld(); }
    void Frames(int n) { engine->RunFrames(n); }

    std::unique_ptr<Engine> engine;
    bool allowErrors = false;
};

} // namespace hv::test
