/*
 * Each play call appends a voice whose end is worked out at once from its clip's length, so
 * whether it still sounds is a comparison with the clock and nothing has to be ticked. Stopping a
 * voice that has time left moves its end to the present and keeps the entry, so counts of what was
 * started outlast a stop. Music and one-shots share the one list, told apart by a flag. Pausing
 * and the listener volume are only noted and change no voice.
 */
#pragma once
// A sound service that keeps a record instead of playing: every voice with its clip, volume and pitch, playing for
// its clip's length on the engine's clock (clips named "*music*" last 1 s, others 0.25 s).
#include "engine/Engine.h"
#include "engine/platform/Audio.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace hv::test {

class FakeAudio final : public IAudio {
public:
    struct Voice {
        VoiceId id;
        std::string clip;
        float volume, pitch;
        double start, end;
        bool music = false;
        bool loop = false;
    };
    std::vector<Voice> voices; // every one started, stopped ones too
    bool paused = false;
    float listener = 1, musicVolume = 1;

    static double Now() { return Engine::Get().GetClock().RealSinceStart(); }
    bool HasDevice() const override { return true; }
    ClipId LoadClip(const std::string& path) override {
        // "sounds/swipe.ogg" becomes "swipe". Without a slash the search gives npos, which plus
        // one wraps to 0, so the whole name is kept.
        auto name = path.substr(path.find_last_of('/') + 1);
        name = name.substr(0, name.find('.'));
        names[++nextClip] = name;
        return nextClip;
    }
    void UnloadClip(ClipId) override {}
    double ClipSeconds(ClipId clip) const override {
        auto it = names.find(clip);
        // An unknown clip lasts 0 s, so a one-shot of it is recorded under an empty name and has
        // ended as it starts.
        if (it == names.end()) return 0;
        return it->second.find("music") != std::string::npos ? 1.0 : 0.25;
    }
    VoiceId PlayOneShot(ClipId clip, float volume, float pitch) override {
        voices.push_back({++nextVoice, Name(clip), volume, pitch, Now(), Now() + ClipSeconds(clip)});
        return nextVoice;
    }
    bool IsPlaying(VoiceId voice) const override {
        for (auto& v : voices)
            if (v.id == voice) return v.loop || Now() < v.end;
        return false;
    }
    void StopVoice(VoiceId voice) override {
        for (auto& v : voices)
            if (v.id == voice && Now() < v.end) v.end = Now(), v.loop = false;
    }
    void PlayMusic(ClipId clip, float volume, bool loop) override {
        // This must come before the new voice is added: StopMusic goes over every music voice and
        // would end the new one too.
        StopMusic();
        voices.push_back({++nextVoice, Name(clip), volume, 1, Now(), Now() + ClipSeconds(clip), true, loop});
        musicVolume = volume;
    }
    void StopMusic() override {
        for (auto& v : voices)
            if (v.music) StopVoice(v.id);
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    bool IsMusicPlaying() const override {
        return std::any_of(voices.begin(), voices.end(), [&](auto& v) { return v.music && IsPlaying(v.id); });
    }
    void StopAll() override {
        for (auto& v : voices)
            StopVoice(v.id);
    }
    void SetPaused(bool p) override { paused = p; }
    bool IsPaused() const override { return paused; }
    void SetListenerVolume(float v) override { listener = v; }
    float ListenerVolume() const override { return listener; }

    /// Voices of that clip that play now.
    size_t Playing(const std::string& clip) const {
        return static_cast<size_t>(
            std::count_if(voices.begin(), voices.end(), [&](auto& v) { return v.clip == clip && IsPlaying(v.id); }));
    }
    std::vector<std::string> MusicStarted() const {
        std::vector<std::string> out;
        for (auto& v : voices)
            if (v.music) out.push_back(v.clip);
        return out;
    }

private:
    std::string Name(ClipId clip) const {
        auto it = names.find(clip);
        return it == names.end() ? "" : it->second;
    }
    std::map<ClipId, std::string> names;
    ClipId nextClip = 0;
    VoiceId nextVoice = 0;
};

} // namespace hv::test
