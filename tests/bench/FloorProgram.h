#pragma once
// The road's side of the plain SDL program it is measured against (sdl_floor.cpp beside this file): writing a
// frame the client drew, with the pixels of the textures it uses, for that program to draw again, and starting it.
// The file's layout is described at the top of sdl_floor.cpp.
#include "engine/Math.h"
#include "engine/draw/DrawList.h"
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace hv {

class IRenderer;

namespace bench {

/// A texture the client holds, by its id and size.
struct LiveTexture {
    TextureId id = 0;
    Vec2i size;
};

/// Every texture the renderer holds, with its size.
std::vector<LiveTexture> LiveTextures(const IRenderer& renderer);
/// What they take, in pixels.
size_t Pixels(const std::vector<LiveTexture>& textures);

/// Writes the list as the floor program reads it: the window, the clear colour, every texture the list draws with its
/// pixels as the renderer holds them, and the batches. False when a texture could not be read or the file written.
bool WriteFrame(const std::filesystem::path& file, const DrawList& list, Color clear, Vec2i window,
                IRenderer& renderer);
/// Writes textures by their sizes alone, with no batches, for the floor to hold as many.
bool WriteSizes(const std::filesystem::path& file, const std::vector<LiveTexture>& textures, Vec2i window);

/// The floor program, started with the arguments after its path, its standard input and output ours to use.
class FloorProcess {
public:
    /// The program beside the running one.
    static std::filesystem::path Program();

    FloorProcess() = default;
    ~FloorProcess();
    FloorProcess(const FloorProcess&) = delete;
    FloorProcess& operator=(const FloorProcess&) = delete;

    bool Start(const std::vector<std::string>& args, std::string& why);
    /// Sends a line and gives the line it answers, or nothing when it has ended.
    std::optional<std::string> Ask(const std::string& line);
    /// Reads what is left of its output and waits for it to end; true when it ended with status 0.
    bool Finish(std::string& output);

private:
    pid_t mPid = 0;
    int mIn = -1, mOut = -1; // its standard input and output, our ends
    std::string mPending;    // read beyond the last line given
};

/// Runs `program` with `args` and `environment` added to ours, and gives its standard output once it has ended
/// with status 0.
std::optional<std::string> RunForOutput(const std::filesystem::path& program, const std::vector<std::string>& args,
                                        const std::vector<std::pair<std::string, std::string>>& environment = {});

/// The number after `name ` in the output's lines, if one is there.
std::optional<double> Figure(const std::string& output, const std::string& name);

} // namespace bench
} // namespace hv
