/*
 * Drives a real window by starting one xdotool process for each action. The public calls first get
 * the window's id from Window, which searches by title and keeps the id until Forget, then pass
 * their arguments to Run. Run waits for the process to end and turns a failed start or a non-zero
 * exit into a reason in `why`.
 */
#include "devtools/drive/WindowInput.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace hv {

namespace {
// With the pause below, 100 tries wait at least 20 seconds before the search gives up.
constexpr int kSearchTries = 100;
constexpr useconds_t kSearchPauseUs = 200'000;
constexpr int kTypeDelayMs = 25;

/// A window coordinate in whole pixels; a drag that would leave the window stops at its left or top edge.
std::string Whole(float v) { return std::to_string(std::max(0, static_cast<int>(std::lround(v)))); }
} // namespace

std::string WindowInput::KeySym(const std::string& name) {
    if (name == "Backspace") return "BackSpace";
    if (name == "Enter") return "Return";
    // A single letter goes in lower case, since xdotool would add Shift for a capital. Names not
    // handled here pass through unchanged.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
    return name;
}

bool WindowInput::Run(std::vector<std::string> args, std::string& why, std::string* output) {
    args.insert(args.begin(), "xdotool");
    // These pointers reach into the strings of `args`, which must stay unchanged until the process
    // has been spawned.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2] = {-1, -1};
    if (pipe(out) != 0) {
        why = "cannot make a pipe for xdotool";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, which is how a search hands back
    // its window id.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, "xdotool", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own write end before reading: while it stays open, the loop below
    // would never see the end of the output.
    close(out[1]);
    std::string text;
    if (spawned == 0) {
        std::array<char, 256> buffer{};
        ssize_t n = 0;
        // Reading to the end comes before waitpid, so a child with much to say cannot block on a
        // full pipe while the parent waits for it to exit.
        while ((n = read(out[0], buffer.data(), buffer.size())) > 0)
            text.append(buffer.data(), static_cast<size_t>(n));
    }
    close(out[0]);
    if (spawned != 0) {
        why = "cannot start xdotool (is it installed?)";
        return false;
    }
    int status = 0;
    // Collects the exit status and keeps the ended child from staying behind as a zombie.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        why = "xdotool " + args[1] + " failed";
        return false;
    }
    if (output) *output = std::move(text);
    return true;
}

bool WindowInput::Window(std::string& why) {
    if (!mWindow.empty()) return true;
    // The window may still be mapping: look again for a while (xdotool's own --sync would wait for ever).
    for (int tries = 0; tries < kSearchTries; ++tries) {
        std::string found, ignored;
        // The anchors make the pattern cover the whole title, not part of a longer one. A failed
        // search only means another try, so its reason is dropped.
        if (Run({"search", "--limit", "1", "--name", "^" + mTitle + "$"}, ignored, &found)) {
            // Keeps the leading digits: "4194307\n" becomes "4194307". Output without them leaves
            // the id empty and the search goes on.
            mWindow = found.substr(0, found.find_first_not_of("0123456789"));
            if (!mWindow.empty()) return true;
        }
        usleep(kSearchPauseUs);
    }
    why = "no window titled '" + mTitle + "'";
    return false;
}

bool WindowInput::Pointer(Button what, Vec2 pixel, std::string& why) {
    if (!Window(why)) return false;
    // No --sync: xdotool waits for ever for a pointer that is already where it is asked to go.
    std::vector<std::string> args{"mousemove", "--window", mWindow, Whole(pixel.x), Whole(pixel.y)};
    // The button joins the move in one xdotool command chain, so it acts after the pointer has
    // been sent to its place.
    if (what == Button::Press) args.insert(args.end(), {"mousedown", "1"});
    if (what == Button::Release) args.insert(args.end(), {"mouseup", "1"});
    return Run(std::move(args), why);
}

bool WindowInput::Wheel(float steps, std::string& why) {
    if (!Window(why)) return false;
    // X reports the wheel as buttons 4 (away from the player) and 5 (towards).
    const int notches = static_cast<int>(std::lround(std::fabs(steps)));
    return Run({"click", "--repeat", std::to_string(notches), steps > 0 ? "4" : "5"}, why);
}

bool WindowInput::Key(const std::string& name, std::string& why) {
    if (!Window(why)) return false;
    // Focus comes first in the same chain, and --sync waits for it, so the key does not go to the
    // window focused before.
    return Run({"windowfocus", "--sync", mWindow, "key", "--clearmodifiers", KeySym(name)}, why);
}

bool WindowInput::Type(const std::string& text, std::string& why) {
    if (!Window(why)) return false;
    return Run({"windowfocus", "--sync", mWindow, "type", "--delay", std::to_string(kTypeDelayMs), text}, why);
}

bool WindowInput::Resize(int width, int height, std::string& why) {
    if (!Window(why)) return false;
    return Run({"windowsize", mWindow, std::to_string(width), std::to_string(height)}, why);
}

} // namespace hv
