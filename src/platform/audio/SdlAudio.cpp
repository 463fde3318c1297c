#include "platform/audio/SdlAudio.h"
#include "platform/audio/MixerLibrary.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <thread>

namespace hv {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMusicChannel = 0;
constexpr float kMinPitch = 0.25f, kMaxPitch = 4.0f;
constexpr int kPitchSteps = 100; // pitched copies are cached per hundredth
constexpr int kChannelBits = 8;  // a voice id carries its channel in the low bits

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

bool Readable(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { MixerLibrary::Get().Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

/// A copy of 16-bit samples played `pitch` times faster, by linear interpolation between frames.
std::vector<int16_t> Resample(const int16_t* samples, size_t frames, int channels, float pitch) {
    auto outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
    std::vector<int16_t> out(outFrames * static_cast<size_t>(channels));
    for (size_t f = 0; f < outFrames; ++f) {
        double at = static_cast<double>(f) * pitch;
        auto first = std::min(static_cast<size_t>(at), frames - 1);
        size_t second = std::min(first + 1, frames - 1);
        double weight = at - static_cast<double>(first);
        for (int c = 0; c < channels; ++c) {
            double a = samples[first * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            double b = samples[second * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            out[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

/// What opening the device found.
struct Device {
    const MixerLibrary* mix = nullptr; // null: silent
    bool started = false;              // SDL's audio subsystem was started, with a device or without one
    std::string problem;
    int frequency = 0, channels = 0;
    uint16_t format = 0;
};

} // namespace

struct SdlAudio::Clip {
    ChunkPtr chunk; // null when silent
    double seconds = 0;
    struct Pitched {
        std::vector<int16_t> samples; // the chunk points into these
        ChunkPtr chunk;
    };
    std::map<int, Pitched> pitched;

    bool Owns(const Mix_Chunk* playing) const {
        if (playing == chunk.get()) return true;
        return std::any_of(pitched.begin(), pitched.end(), [&](auto& p) { return p.second.chunk.get() == playing; });
    }
};

/// Opens the mixing library and the device on its own thread. That thread writes `mDevice`, then publishes it by
/// setting `mKnown`, and touches it no more; the owner's thread reads it only once `mKnown` is set. Once it has
/// published, the thread makes no call that starts or stops any part of SDL: those calls keep unguarded counts and
/// state, and the owner's thread may be drawing by then.
class SdlAudio::Opening {
public:
    Opening() : mThread([this] { Open(); }) {}
    ~Opening() { mThread.join(); }
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

    /// What the opening found, or null while it is still under way.
    const Device* Known() const { return mKnown.load(std::memory_order_acquire) ? &mDevice : nullptr; }
    const Device& Wait() const {
        mKnown.wait(false, std::memory_order_acquire);
        return mDevice;
    }

private:
    void Open() {
        mDevice.problem = OpenDevice();
        mKnown.store(true, std::memory_order_release);
        mKnown.notify_all();
        SDL_TLSCleanup(); // SDL keeps its error text per thread, and only frees it itself on its own threads
    }
    /// Why there is no device; empty when it is open.
    std::string OpenDevice() {
        const MixerLibrary& mix = MixerLibrary::Get();
        if (!mix.problem.empty()) return "no sound library: " + mix.problem;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no audio: ") + SDL_GetError();
        mDevice.started = true;
        if (mix.Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0)
            return std::string("no audio device: ") + SDL_GetError();
        mix.Mix_QuerySpec(&mDevice.frequency, &mDevice.format, &mDevice.channels);
        mix.Mix_AllocateChannels(kVoices);
        mix.Mix_ReserveChannels(1); // the music channel is never picked for a one-shot
        mDevice.mix = &mix;
        return {};
    }

    Device mDevice;
    std::atomic<bool> mKnown{false};
    std::thread mThread; // last: it starts once the rest is made
};

SdlAudio::SdlAudio() : mOpening(std::make_unique<Opening>()), mChannelVoice(kVoices, 0) {}

SdlAudio::~SdlAudio() {
    Settle(true);
    mOpening.reset(); // its thread has ended: what follows runs beside no other start-up or shutdown of SDL
    if (mMix) {
        mMix->Mix_HaltChannel(-1);
        mClips.clear();
        mMix->Mix_CloseAudio();
    }
    // Without a device this may wait for the subsystem's device watcher to wake up, up to a tenth of a second.
    if (mStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Settle(bool wait) {
    if (mSettled) return true;
    const Device* device = wait ? &mOpening->Wait() : mOpening->Known();
    if (!device) return false;
    mSettled = true;
    mStarted = device->started;
    mMix = device->mix;
    mFrequency = device->frequency;
    mChannels = device->channels;
    mFormat = device->format;
    if (mMix) mMix->Mix_MasterVolume(MixVolume(mListenerVolume)); // what was set while it opened
    return true;
}

bool SdlAudio::HasDevice() const { return mOpening->Wait().mix != nullptr; }
const std::string& SdlAudio::DeviceProblem() const { return mOpening->Wait().problem; }
bool SdlAudio::Opened() { return Settle(false); }

ClipId SdlAudio::LoadClip(const std::string& path) {
    Settle(true); // clips are converted to the device's format
    auto clip = std::make_unique<Clip>();
    if (mMix) {
        clip->chunk.reset(mMix->Mix_LoadWAV(path.c_str()));
        if (!clip->chunk) return 0;
        double bytesPerSecond = double(mFrequency) * mChannels * SDL_AUDIO_BITSIZE(mFormat) / 8;
        clip->seconds = clip->chunk->alen / bytesPerSecond;
    } else if (!Readable(path)) {
        return 0;
    }
    ClipId id = mNextClip++;
    mClips.emplace(id, std::move(clip));
    return id;
}

void SdlAudio::HaltClipChannels(const Clip& clip) {
    for (int channel = 0; channel < kVoices; ++channel)
        if (mMix->Mix_Playing(channel) && clip.Owns(mMix->Mix_GetChunk(channel))) mMix->Mix_HaltChannel(channel);
}

void SdlAudio::UnloadClip(ClipId id) {
    auto it = mClips.find(id);
    if (it == mClips.end()) return;
    if (mMix) HaltClipChannels(*it->second);
    mClips.erase(it);
}

double SdlAudio::ClipSeconds(ClipId id) const {
    auto it = mClips.find(id);
    return it == mClips.end() ? 0 : it->second->seconds;
}

VoiceId SdlAudio::PlayOneShot(ClipId id, float volume, float pitch) {
    auto it = mClips.find(id);
    if (!mMix || it == mClips.end()) return 0;
    Clip& clip = *it->second;
    Mix_Chunk* chunk = clip.chunk.get();
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    int pitchKey = static_cast<int>(std::lround(pitch * kPitchSteps));
    if (pitchKey != kPitchSteps && mFormat == AUDIO_S16SYS) {
        auto& pitched = clip.pitched[pitchKey];
        if (!pitched.chunk) {
            size_t frames = chunk->alen / sizeof(int16_t) / static_cast<size_t>(mChannels);
            pitched.samples = Resample(reinterpret_cast<const int16_t*>(chunk->abuf), frames, mChannels,
                                       static_cast<float>(pitchKey) / kPitchSteps);
            pitched.chunk.reset(mMix->Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.samples.data()),
                                                        static_cast<Uint32>(pitched.samples.size() * sizeof(int16_t))));
        }
        chunk = pitched.chunk.get();
    }
    if (!chunk) return 0;
    int channel = mMix->Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) { // every voice busy: the oldest gives way
        mMix->Mix_HaltChannel(OldestOneShot());
        channel = mMix->Mix_PlayChannel(-1, chunk, 0);
    }
    if (channel < 0) return 0;
    mMix->Mix_Volume(channel, MixVolume(volume));
    if (mPaused) mMix->Mix_Pause(channel);
    VoiceId voice = mNextVoice++ << kChannelBits | static_cast<VoiceId>(channel);
    mChannelVoice[static_cast<size_t>(channel)] = voice;
    return voice;
}

/// Voice ids grow with every start, so the smallest is the oldest (the mixer's own clock ties within a millisecond).
int SdlAudio::OldestOneShot() const {
    int oldest = kMusicChannel + 1;
    for (int channel = kMusicChannel + 1; channel < kVoices; ++channel)
        if (mChannelVoice[static_cast<size_t>(channel)] < mChannelVoice[static_cast<size_t>(oldest)]) oldest = channel;
    return oldest;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    auto channel = static_cast<int>(voice & ((VoiceId{1} << kChannelBits) - 1));
    if (channel >= kVoices || mChannelVoice[static_cast<size_t>(channel)] != voice) return -1;
    return channel;
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return mMix && channel >= 0 && mMix->Mix_Playing(channel);
}

void SdlAudio::StopVoice(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (mMix && channel >= 0) mMix->Mix_HaltChannel(channel);
}

void SdlAudio::PlayMusic(ClipId id, float volume, bool loop) {
    auto it = mClips.find(id);
    if (!mMix || it == mClips.end() || !it->second->chunk) return;
    mMix->Mix_HaltChannel(kMusicChannel);
    mMix->Mix_PlayChannel(kMusicChannel, it->second->chunk.get(), loop ? -1 : 0);
    mMix->Mix_Volume(kMusicChannel, MixVolume(volume));
    if (mPaused) mMix->Mix_Pause(kMusicChannel);
}

void SdlAudio::StopMusic() {
    if (mMix) mMix->Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::SetMusicVolume(float volume) {
    if (mMix) mMix->Mix_Volume(kMusicChannel, MixVolume(volume));
}

bool SdlAudio::IsMusicPlaying() const { return mMix && mMix->Mix_Playing(kMusicChannel); }

void SdlAudio::StopAll() {
    if (mMix) mMix->Mix_HaltChannel(-1);
}

void SdlAudio::SetPaused(bool paused) {
    mPaused = paused;
    if (!mMix) return;
    if (paused)
        mMix->Mix_Pause(-1);
    else
        mMix->Mix_Resume(-1);
}

void SdlAudio::SetListenerVolume(float volume) {
    mListenerVolume = std::clamp(volume, 0.f, 1.f);
    if (mMix) mMix->Mix_MasterVolume(MixVolume(mListenerVolume));
}

} // namespace hv
