#pragma once
// Location tests run over the desktop's bridge and its standard plugins. `setting` is what the desktop location
// plugin reads when asked: a fix "lat,lon[,accuracy]", the same after "ask:" for a permission not asked yet,
// "denied", or anything else for location services turned off. The plugin's results come back as messages.
#include "app/core/ProcessStatics.h"
#include "engine/anim/Messages.h"
#include "media/MediaFixture.h"
#include "platform/plugins/DesktopBridge.h"
#include <string>
#include <utility>

namespace hv::test {

class LocationTest : public MediaTest {
protected:
    explicit LocationTest(std::string firstSetting) : setting(std::move(firstSetting)) {}
    void SetUp() override {
        ProcessStatics::ResetAll();
        MediaTest::SetUp();
        bridge.AddStandardPlugins({dataDir, [this] { return setting; }});
        MediaPlatform::SetBridge(&bridge);
        Messages::AttachBridge(&bridge);
    }
    void TearDown() override {
        Messages::AttachBridge(nullptr);
        MediaTest::TearDown();
        MediaPlatform::SetBridge(nullptr);
        ProcessStatics::ResetAll();
    }
    DesktopBridge bridge;
    std::string setting;
};

} // namespace hv::test
