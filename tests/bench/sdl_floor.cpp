// The floor the road's figures are measured against: a plain SDL program, with nothing of the client in it, that
// does what the client must do at the least. It opens the window and renderer the client opens, with the same
// flags and hints, and the client's three font faces, and then, by its first argument:
//   first-frame FONTS W H   draws one frame of text in a W x H window and prints `first_frame_ms X`: from the
//                           moment in HALVERN_BENCH_SPAWNED_NS (the steady clock when it was started) to the end
//                           of that frame
//   replay FONTS            takes commands on standard input, a line each, and answers each with a line:
//                           `load FILE` makes the recorded frame's textures (those of the frame before are let go)
//                           and answers `ok`; `draw N` draws the recorded frame N times and answers `ms MEDIAN`,
//                           the median whole frame; `quit` ends
//   memory FONTS LIVE FRAME  makes every texture LIVE lists, then the frame's (its pixels into a texture of LIVE
//                           with its id), draws the frame once and prints `peak_kb X`, its peak resident memory
// A recorded frame is drawn exactly as the client's renderer draws a frame: into a texture the window's size when
// there is no display, one clip and one geometry call a batch, then it waits for the driver to finish.
//
// A recorded frame (the bench writes it; all numbers in the machine's own order):
//   "HVFLOOR1", int32 window width and height, float clear colour RGBA,
//   uint32 textures, each: uint32 id, int32 width, int32 height, uint8 has pixels, then width*height RGBA8 if so,
//   uint32 batches, each: uint32 texture (0 none), uint8 clipped, float clip x y w h, uint32 vertices,
//   uint32 indices, the vertices (float x y, uint32 colour, float u v) and the indices (int32).
#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
constexpr std::array<const char*, 3> kFontFiles{"Inter-Regular.otf", "InterDisplay-Black.otf", "NotoColorEmoji.ttf"};
constexpr int kFontSize = 256; // the size the client opens its faces at

struct Vertex {
    float x, y;
    uint32_t rgba;
    float u, v;
};
static_assert(sizeof(Vertex) == 20);

struct Batch {
    uint32_t texture = 0;
    bool clipped = false;
    float clip[4] = {};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

struct RecordedTexture {
    uint32_t id = 0;
    int w = 0, h = 0;
    std::vector<uint8_t> pixels; // empty: only its size was recorded
};

struct Frame {
    int w = 0, h = 0;
    float clear[4] = {};
    std::vector<Batch> batches;
};

/// Takes each texture as it is read, so that no more than one texture's pixels are held outside the renderer.
using TextureSink = std::function<bool(const RecordedTexture&)>;

int Fail(const std::string& why) {
    std::fprintf(stderr, "bench_sdl_floor: %s\n", why.c_str());
    return 1;
}

template <class T> bool Read(std::ifstream& in, T& value) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof(T)));
}

template <class T> bool ReadAll(std::ifstream& in, std::vector<T>& values, size_t count) {
    values.resize(count);
    return count == 0 || static_cast<bool>(in.read(reinterpret_cast<char*>(values.data()),
                                                   static_cast<std::streamsize>(count * sizeof(T))));
}

/// Reads the frame's window and batches, and hands each texture to `sink` (the first refusal ends the read).
bool LoadFrame(const std::string& path, Frame& frame, const TextureSink& sink) {
    std::ifstream in(path, std::ios::binary);
    char magic[8];
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, "HVFLOOR1", sizeof magic) != 0) return false;
    uint32_t count = 0;
    if (!Read(in, frame.w) || !Read(in, frame.h) || !Read(in, frame.clear) || !Read(in, count)) return false;
    RecordedTexture t;
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t hasPixels = 0;
        if (!Read(in, t.id) || !Read(in, t.w) || !Read(in, t.h) || !Read(in, hasPixels)) return false;
        t.pixels.clear();
        if (hasPixels && !ReadAll(in, t.pixels, static_cast<size_t>(t.w) * t.h * 4)) return false;
        if (!sink(t)) return false;
    }
    t = {};
    if (!Read(in, count)) return false;
    frame.batches.resize(count);
    for (Batch& b : frame.batches) {
        uint8_t clipped = 0;
        uint32_t vertices = 0, indices = 0;
        if (!Read(in, b.texture) || !Read(in, clipped) || !Read(in, b.clip) || !Read(in, vertices) ||
            !Read(in, indices) || !ReadAll(in, b.vertices, vertices) || !ReadAll(in, b.indices, indices))
            return false;
        b.clipped = clipped != 0;
    }
    return true;
}

/// The first file of each face's name under the folder, as the client looks for them.
std::array<std::string, kFontFiles.size()> FindFonts(const std::string& folder) {
    std::array<std::string, kFontFiles.size()> paths;
    std::error_code ec;
    namespace fs = std::filesystem;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        for (size_t i = 0; i < kFontFiles.size(); ++i)
            if (paths[i].empty() && it->path().filename() == kFontFiles[i]) paths[i] = it->path().string();
    return paths;
}

SDL_Rect ToSdl(const float r[4]) {
    const int x0 = static_cast<int>(std::floor(r[0])), y0 = static_cast<int>(std::floor(r[1]));
    const int x1 = static_cast<int>(std::ceil(r[0] + r[2])), y1 = static_cast<int>(std::ceil(r[1] + r[3]));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Clamped first, so never negative: adding a half rounds to nearest.
// NOLINTNEXTLINE(bugprone-incorrect-roundings)
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

/// The window, its renderer, the fonts and the textures of what it draws.
class Floor {
public:
    ~Floor() {
        DropTextures();
        if (mTarget) SDL_DestroyTexture(mTarget);
        for (TTF_Font* font : mFonts)
            if (font) TTF_CloseFont(font);
        if (mRenderer) SDL_DestroyRenderer(mRenderer);
        if (mWindow) SDL_DestroyWindow(mWindow);
        TTF_Quit();
        SDL_Quit();
    }

    bool Open(const std::string& fontFolder, int w, int h, std::string& why) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Problem("video", why);
        const char* driver = SDL_GetCurrentVideoDriver();
        mHeadless = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        mWindow = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!mWindow) return Problem("window", why);
        const Uint32 flags = SDL_RENDERER_ACCELERATED | (mHeadless ? 0 : SDL_RENDERER_PRESENTVSYNC);
        mRenderer = SDL_CreateRenderer(mWindow, -1, flags);
        if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
        if (!mRenderer) return Problem("renderer", why);
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (TTF_Init() != 0) return Problem("fonts", why);
        const auto paths = FindFonts(fontFolder);
        for (size_t i = 0; i < paths.size(); ++i)
            if (paths[i].empty() || !(mFonts[i] = TTF_OpenFont(paths[i].c_str(), kFontSize)))
                return Problem(std::string("font ") + kFontFiles[i], why);
        return true;
    }

    /// A line of text in each of the two text faces, drawn as textures.
    bool DrawText(std::string& why) {
        constexpr SDL_Color kWhite{255, 255, 255, 255};
        constexpr int kTextSize = 40;
        Frame frame;
        frame.clear[3] = 1;
        float y = 40;
        for (size_t i = 0; i < 2; ++i) {
            TTF_SetFontSize(mFonts[i], kTextSize);
            SDL_Surface* text = TTF_RenderUTF8_Blended(mFonts[i], "Halvern Casino", kWhite);
            if (!text) return Problem("text", why);
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(text, kFormat, 0);
            SDL_FreeSurface(text);
            if (!rgba) return Problem("text", why);
            const auto id = static_cast<uint32_t>(i + 1);
            SDL_Texture* tex = SDL_CreateTexture(mRenderer, kFormat, SDL_TEXTUREACCESS_STATIC, rgba->w, rgba->h);
            if (!tex) return Problem("texture", why);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_UpdateTexture(tex, nullptr, rgba->pixels, rgba->pitch);
            mTextures[id] = tex;
            const auto w = static_cast<float>(rgba->w), h = static_cast<float>(rgba->h);
            SDL_FreeSurface(rgba);
            Batch b;
            b.texture = id;
            b.vertices = {
                {40, y, ~0u, 0, 0}, {40 + w, y, ~0u, 1, 0}, {40 + w, y + h, ~0u, 1, 1}, {40, y + h, ~0u, 0, 1}};
            b.indices = {0, 1, 2, 0, 2, 3};
            frame.batches.push_back(std::move(b));
            y += h + 20;
        }
        DrawFrame(frame);
        return true;
    }

    /// Reads a recorded frame and makes its textures; with `keep`, those made before stay, and one of the same id
    /// and size takes the new pixels.
    bool Load(const std::string& path, Frame& frame, bool keep, std::string& why) {
        if (!keep) DropTextures();
        frame = {};
        why.clear();
        const bool read = LoadFrame(path, frame, [&](const RecordedTexture& t) { return Make(t, why); });
        if (!read && why.empty()) why = "cannot read " + path;
        return read;
    }

    /// The texture of the recorded one's id, made or filled with its pixels.
    bool Make(const RecordedTexture& t, std::string& why) {
        SDL_Texture*& tex = mTextures[t.id];
        if (tex) {
            int w = 0, h = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
            if (w != t.w || h != t.h) {
                SDL_DestroyTexture(tex);
                tex = nullptr;
            }
        }
        if (!tex) tex = SDL_CreateTexture(mRenderer, kFormat, SDL_TEXTUREACCESS_STATIC, t.w, t.h);
        if (!tex) return Problem("texture", why);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        if (!t.pixels.empty()) {
            SDL_UpdateTexture(tex, nullptr, t.pixels.data(), t.w * 4);
            return true;
        }
        // Only its size is known: any pixels hold the same memory.
        const std::vector<uint8_t> fill(static_cast<size_t>(t.w) * t.h * 4, 0x80);
        SDL_UpdateTexture(tex, nullptr, fill.data(), t.w * 4);
        return true;
    }

    /// Draws the frame as the client's renderer does, and waits for it to be drawn.
    void DrawFrame(const Frame& frame) {
        if (mHeadless) UseTarget();
        SDL_RenderSetClipRect(mRenderer, nullptr);
        SDL_SetRenderDrawColor(mRenderer, Byte(frame.clear[0]), Byte(frame.clear[1]), Byte(frame.clear[2]),
                               Byte(frame.clear[3]));
        SDL_RenderClear(mRenderer);
        bool clipped = false;
        const float* clip = nullptr;
        for (const Batch& b : frame.batches) {
            if (b.indices.empty()) continue;
            if (b.clipped != clipped || (b.clipped && (!clip || std::memcmp(clip, b.clip, sizeof b.clip) != 0))) {
                const SDL_Rect r = ToSdl(b.clip);
                SDL_RenderSetClipRect(mRenderer, b.clipped ? &r : nullptr);
                clipped = b.clipped;
                clip = b.clip;
            }
            SDL_Texture* tex = nullptr;
            if (b.texture != 0) {
                auto it = mTextures.find(b.texture);
                if (it == mTextures.end() || !it->second) continue;
                tex = it->second;
            }
            if (Submit(tex, b.vertices.data(), b.vertices.size(), b.indices) != 0 && tex) {
                mScratch = b.vertices;
                for (Vertex& v : mScratch) {
                    v.u = std::clamp(v.u, 0.f, 1.f);
                    v.v = std::clamp(v.v, 0.f, 1.f);
                }
                Submit(tex, mScratch.data(), mScratch.size(), b.indices);
            }
        }
        if (!mHeadless) {
            SDL_RenderPresent(mRenderer);
            return;
        }
        SDL_RenderFlush(mRenderer);
        uint8_t pixel[4];
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(mRenderer, &one, kFormat, pixel, 4);
    }

private:
    static bool Problem(const std::string& what, std::string& why) {
        why = what + ": " + SDL_GetError();
        return false;
    }

    int Submit(SDL_Texture* tex, const Vertex* v, size_t count, const std::vector<int>& indices) {
        constexpr int kStride = sizeof(Vertex);
        return SDL_RenderGeometryRaw(mRenderer, tex, &v->x, kStride, reinterpret_cast<const SDL_Color*>(&v->rgba),
                                     kStride, tex ? &v->u : nullptr, kStride, static_cast<int>(count), indices.data(),
                                     static_cast<int>(indices.size()), sizeof(int));
    }

    void UseTarget() {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(mWindow, &w, &h);
        if (!mTarget || w != mTargetW || h != mTargetH) {
            if (mTarget) SDL_DestroyTexture(mTarget);
            mTarget = SDL_CreateTexture(mRenderer, kFormat, SDL_TEXTUREACCESS_TARGET, std::max(1, w), std::max(1, h));
            mTargetW = w;
            mTargetH = h;
            if (mTarget) SDL_SetTextureBlendMode(mTarget, SDL_BLENDMODE_NONE);
        }
        SDL_SetRenderTarget(mRenderer, mTarget);
    }

    void DropTextures() {
        for (auto& [id, tex] : mTextures)
            if (tex) SDL_DestroyTexture(tex);
        mTextures.clear();
    }

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    bool mHeadless = false;
    SDL_Texture* mTarget = nullptr;
    int mTargetW = 0, mTargetH = 0;
    std::array<TTF_Font*, kFontFiles.size()> mFonts{};
    std::map<uint32_t, SDL_Texture*> mTextures;
    std::vector<Vertex> mScratch;
};

/// The window size a recorded frame was drawn at, read from its head ({0, 0} when it cannot be read).
std::pair<int, int> WindowOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[8];
    std::pair<int, int> size{0, 0};
    if (in.read(magic, sizeof magic) && Read(in, size.first) && Read(in, size.second)) return size;
    return {0, 0};
}

double Ms(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

int FirstFrame(const std::string& fonts, int w, int h) {
    const char* spawned = std::getenv("HALVERN_BENCH_SPAWNED_NS");
    if (!spawned) return Fail("started without HALVERN_BENCH_SPAWNED_NS");
    const Steady::time_point started{std::chrono::nanoseconds(std::strtoll(spawned, nullptr, 10))};
    Floor floor;
    std::string why;
    if (!floor.Open(fonts, w, h, why) || !floor.DrawText(why)) return Fail(why);
    std::printf("first_frame_ms %.1f ms\n", Ms(Steady::now() - started));
    return 0;
}

int Replay(const std::string& fonts) {
    Floor floor;
    Frame frame;
    std::string why, line;
    bool open = false;
    while (std::getline(std::cin, line)) {
        if (line.starts_with("load ")) {
            const std::string path = line.substr(5);
            if (!open && !(open = floor.Open(fonts, WindowOf(path).first, WindowOf(path).second, why)))
                return Fail(why);
            if (!floor.Load(path, frame, false, why)) return Fail(why);
            std::printf("ok\n");
        } else if (line.starts_with("draw ") && open) {
            std::vector<double> times(static_cast<size_t>(std::max(1, std::atoi(line.c_str() + 5))));
            for (double& t : times) {
                const auto started = Steady::now();
                floor.DrawFrame(frame);
                t = Ms(Steady::now() - started);
            }
            std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
            std::printf("ms %.3f\n", times[times.size() / 2]);
        } else if (line == "quit") {
            return 0;
        } else {
            return Fail("unknown command: " + line);
        }
        std::fflush(stdout);
    }
    return 0;
}

/// The most this process has held resident. Not the resource usage's figure: that keeps the peak of the program
/// that started this one, when it started it sharing its memory.
long PeakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
    return 0;
}

int Memory(const std::string& fonts, const std::string& livePath, const std::string& framePath) {
    Floor floor;
    Frame live, frame;
    std::string why;
    const auto [w, h] = WindowOf(framePath);
    if (!floor.Open(fonts, w, h, why) || !floor.Load(livePath, live, true, why) ||
        !floor.Load(framePath, frame, true, why))
        return Fail(why);
    floor.DrawFrame(frame);
    std::printf("peak_kb %ld\n", PeakKb());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "first-frame")
        return FirstFrame(args[1], std::stoi(args[2]), std::stoi(args[3]));
    if (args.size() == 2 && args[0] == "replay") return Replay(args[1]);
    if (args.size() == 4 && args[0] == "memory") return Memory(args[1], args[2], args[3]);
    return Fail("usage: bench_sdl_floor first-frame FONTS W H | replay FONTS | memory FONTS LIVE FRAME");
}
