#pragma once
// A fresh engine whose sound goes to a FakeAudio, with fresh process statics and no cached clips, for tests that
// count what was played.
#include "app/core/AppPlatform.h"
#include "app/core/ProcessStatics.h"
#include "media/FakeAudio.h"
#include "media/sound/AudioClip.h"
#include "support/EngineFixture.h"
#include <algorithm>
#include <string>

namespace hv::test {

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        ProcessStatics::ResetAll();
        EngineTest::SetUp();
        AppPlatform::SetAudio(&audio);
        AudioClips::Clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        AudioClips::Clear();
        AppPlatform::SetAudio(nullptr);
        ProcessStatics::ResetAll();
    }
    /// How many voices have played this clip.
    int Played(const std::string& clip) const {
        return static_cast<int>(
            std::count_if(audio.voices.begin(), audio.voices.end(), [&](auto& v) { return v.clip == clip; }));
    }
    FakeAudio audio;
};

} // namespace hv::test
