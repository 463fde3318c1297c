#pragma once
// Sound: clips loaded from files, played as overlapping one-shots or as looping music.
//
// Contract:
//  - A machine without an audio device is not an error: every call still succeeds and plays nothing, clips still get
//    ids (their length is then 0), and HasDevice() says so once for the log.
//  - A file that cannot be read gives clip 0; playing clip 0 or a voice id that is gone does nothing.
//  - Volumes are clamped to 0..1. Pitch scales speed and pitch together (2 = an octave up, twice as short).
//  - One music track at a time: starting one replaces the last. Pause and listener volume cover music and one-shots.
//  - Main thread only.
#include <cstdint>
#include <string>

namespace hv {

using ClipId = uint32_t;  // 0 = no clip
using VoiceId = uint64_t; // 0 = nothing playing; never reused within a run

class IAudio {
public:
    virtual ~IAudio() = default;
    virtual bool HasDevice() const = 0;

    virtual ClipId LoadClip(const std::string& path) = 0;
    virtual void UnloadClip(ClipId clip) = 0; // stops its voices
    virtual double ClipSeconds(ClipId clip) const = 0;

    /// Plays over whatever else is playing; when every voice is busy the oldest one-shot gives way.
    virtual VoiceId PlayOneShot(ClipId clip, float volume = 1, float pitch = 1) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void StopVoice(VoiceId voice) = 0;

    virtual void PlayMusic(ClipId clip, float volume = 1, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    /// Changes the volume of the music that plays now (fades); nothing when none plays.
    virtual void SetMusicVolume(float volume) {}
    virtual bool IsMusicPlaying() const = 0;

    /// Stops every one-shot and the music.
    virtual void StopAll() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsPaused() const = 0;
    virtual void SetListenerVolume(float volume) = 0;
    virtual float ListenerVolume() const = 0;
};

} // namespace hv
