#include "FloorProgram.h"
#include "engine/platform/Renderer.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace hv::bench {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'H', 'V', 'F', 'L', 'O', 'O', 'R', '1'};
constexpr int kReadPixels = 512 * 512; // a texture is read back in strips of at most this many pixels

template <class T> void Put(std::ofstream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof(T));
}

void PutHead(std::ofstream& out, Vec2i window, Color clear, uint32_t textures) {
    out.write(kMagic, sizeof kMagic);
    Put(out, static_cast<int32_t>(window.x));
    Put(out, static_cast<int32_t>(window.y));
    const float rgba[4] = {clear.r, clear.g, clear.b, clear.a};
    Put(out, rgba);
    Put(out, textures);
}

void PutTextureHead(std::ofstream& out, const LiveTexture& t, bool pixels) {
    Put(out, static_cast<uint32_t>(t.id));
    Put(out, static_cast<int32_t>(t.size.x));
    Put(out, static_cast<int32_t>(t.size.y));
    Put(out, static_cast<uint8_t>(pixels ? 1 : 0));
}

/// The texture's pixels, strip by strip, so that reading it back never holds a second copy of a large one.
bool PutPixels(std::ofstream& out, IRenderer& renderer, const LiveTexture& t) {
    const int rows = std::max(1, kReadPixels / std::max(1, t.size.x));
    for (int y = 0; y < t.size.y; y += rows) {
        const int h = std::min(rows, t.size.y - y);
        const std::vector<uint8_t> strip = renderer.ReadTexture(t.id, 0, y, t.size.x, h);
        if (strip.size() != static_cast<size_t>(t.size.x) * h * 4) return false;
        out.write(reinterpret_cast<const char*>(strip.data()), static_cast<std::streamsize>(strip.size()));
    }
    return true;
}

/// A pipe whose ends are not handed on to programs started later.
bool Pipe(int (&ends)[2]) { return pipe2(ends, O_CLOEXEC) == 0; }

/// Our environment with `added` set over it, as the strings posix_spawn takes.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& added) {
    std::vector<std::string> all;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const bool replaced = std::any_of(added.begin(), added.end(), [&](const auto& a) {
            return entry.size() > a.first.size() && entry.starts_with(a.first) && entry[a.first.size()] == '=';
        });
        if (!replaced) all.emplace_back(entry);
    }
    for (const auto& [name, value] : added)
        all.push_back(name + "=" + value);
    return all;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Starts the program with its standard input and output on the given ends (-1: ours).
pid_t Spawn(const fs::path& program, const std::vector<std::string>& args, std::vector<std::string> environment, int in,
            int out, std::string& why) {
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in >= 0) posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    pid_t pid = 0;
    const int error =
        posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, Pointers(argv).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) return pid;
    why = "cannot start " + program.string() + ": " + std::strerror(error);
    return 0;
}

/// Reads until the end of the stream.
std::string ReadAll(int fd) {
    std::string all;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        all.append(buffer, static_cast<size_t>(n));
    }
    return all;
}

bool EndedWell(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::vector<LiveTexture> LiveTextures(const IRenderer& renderer) {
    std::vector<LiveTexture> live;
    for (TextureId id : renderer.Textures())
        live.push_back({id, renderer.TextureSize(id)});
    return live;
}

size_t Pixels(const std::vector<LiveTexture>& textures) {
    size_t pixels = 0;
    for (const LiveTexture& t : textures)
        pixels += static_cast<size_t>(t.size.x) * static_cast<size_t>(t.size.y);
    return pixels;
}

bool WriteFrame(const fs::path& file, const DrawList& list, Color clear, Vec2i window, IRenderer& renderer) {
    std::set<TextureId> used;
    for (const DrawBatch& b : list.Batches())
        if (b.texture != 0 && b.indexCount > 0) used.insert(b.texture);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    PutHead(out, window, clear, static_cast<uint32_t>(used.size()));
    for (TextureId id : used) {
        const LiveTexture t{id, renderer.TextureSize(id)};
        PutTextureHead(out, t, true);
        if (!PutPixels(out, renderer, t)) return false;
    }
    Put(out, static_cast<uint32_t>(list.Batches().size()));
    for (const DrawBatch& b : list.Batches()) {
        Put(out, static_cast<uint32_t>(b.texture));
        Put(out, static_cast<uint8_t>(b.clipped ? 1 : 0));
        const float clip[4] = {b.clip.x, b.clip.y, b.clip.w, b.clip.h};
        Put(out, clip);
        Put(out, b.vertexCount);
        Put(out, b.indexCount);
        out.write(reinterpret_cast<const char*>(list.Vertices().data() + b.firstVertex),
                  static_cast<std::streamsize>(b.vertexCount * sizeof(Vertex)));
        out.write(reinterpret_cast<const char*>(list.Indices().data() + b.firstIndex),
                  static_cast<std::streamsize>(b.indexCount * sizeof(int)));
    }
    return static_cast<bool>(out.flush());
}

bool WriteSizes(const fs::path& file, const std::vector<LiveTexture>& textures, Vec2i window) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    PutHead(out, window, Color{0, 0, 0, 1}, static_cast<uint32_t>(textures.size()));
    for (const LiveTexture& t : textures)
        PutTextureHead(out, t, false);
    Put(out, uint32_t{0});
    return static_cast<bool>(out.flush());
}

fs::path FloorProcess::Program() { return fs::canonical("/proc/self/exe").parent_path() / "bench_sdl_floor"; }

FloorProcess::~FloorProcess() {
    std::string rest;
    if (mPid > 0) Finish(rest);
}

bool FloorProcess::Start(const std::vector<std::string>& args, std::string& why) {
    int in[2], out[2];
    if (!Pipe(in)) return false;
    if (!Pipe(out)) {
        close(in[0]);
        close(in[1]);
        return false;
    }
    mPid = Spawn(Program(), args, Environment({}), in[0], out[1], why);
    close(in[0]);
    close(out[1]);
    mIn = in[1];
    mOut = out[0];
    return mPid > 0;
}

std::optional<std::string> FloorProcess::Ask(const std::string& line) {
    const std::string sent = line + "\n";
    if (write(mIn, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) return std::nullopt;
    char buffer[256];
    size_t end;
    while ((end = mPending.find('\n')) == std::string::npos) {
        const ssize_t n = read(mOut, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        mPending.append(buffer, static_cast<size_t>(n));
    }
    std::string answer = mPending.substr(0, end);
    mPending.erase(0, end + 1);
    return answer;
}

bool FloorProcess::Finish(std::string& output) {
    if (mIn >= 0) close(mIn); // its input ends: it ends too
    mIn = -1;
    output = mPending + (mOut >= 0 ? ReadAll(mOut) : "");
    if (mOut >= 0) close(mOut);
    mOut = -1;
    const bool well = mPid > 0 && EndedWell(mPid);
    mPid = 0;
    return well;
}

std::optional<std::string> RunForOutput(const fs::path& program, const std::vector<std::string>& args,
                                        const std::vector<std::pair<std::string, std::string>>& environment) {
    int out[2];
    if (!Pipe(out)) return std::nullopt;
    std::string why;
    const pid_t pid = Spawn(program, args, Environment(environment), -1, out[1], why);
    close(out[1]);
    if (pid <= 0) {
        close(out[0]);
        std::fprintf(stderr, "%s\n", why.c_str());
        return std::nullopt;
    }
    std::string output = ReadAll(out[0]);
    close(out[0]);
    if (!EndedWell(pid)) return std::nullopt;
    return output;
}

std::optional<double> Figure(const std::string& output, const std::string& name) {
    const std::string key = name + " ";
    for (size_t at = 0; at < output.size();) {
        const size_t end = std::min(output.find('\n', at), output.size());
        const std::string_view line(output.data() + at, end - at);
        if (line.starts_with(key)) return std::strtod(std::string(line.substr(key.size())).c_str(), nullptr);
        at = end + 1;
    }
    return std::nullopt;
}

} // namespace hv::bench
