#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Every test runs without a display or a sound device, on the project's own assets.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("HALVERN_ASSETS", HALVERN_TEST_ASSETS, 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
