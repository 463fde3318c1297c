#pragma once
// A seeded monkey: random taps on what a player could tap, drags, random taps anywhere, typing and the back key,
// on the real client, for a number of steps. The same seed plays the same run, across restarts of the client too,
// so a failing seed replays: game time follows the frames, the back end draws from the same seed, every request
// meets the back end and every answer reaches the client at a frame drawn from the seed (see SteadyHttp), so do
// the socket's messages (SteadySocket), and the ends of the pages the web view loads, their answers to the input
// they are given and the spins of the web game (SteadyBridge), however fast the back end and the browser happen to
// be, and pictures are made on the main thread, so that a screen opens at the same frame however busy the machine
// is. The back end keeps the game's time as well: its clock is held and moved with the frames (see SteadyClock), so
// its tournaments end, pause and push their rankings at the same frames (a back end of the caller's keeps the
// machine's time unless it was started with --held-clock). A run's trace (see `trace`) shows the step at which two
// runs part. (The client has no location set, so it makes no location reports.)
//
// To reach the whole game rather than the first screens, it plays as a player who knows what a field wants:
// typing into an e-mail or password field is now and then a valid address or password, typing into the web game's
// page now and then its spin key (Return), and a link the game opens in the browser takes the player away from the
// window for a few steps and back (the stand-in browser shows nothing, so a sign-in through it is given up, as a
// player who closed the page would). A run may also start from a player who has just signed in as a guest. On the
// web game the player plays the page: typing there first taps the page when it does not have the keys, once it
// has them typing comes more often than tapping, and after the spin key the player watches the reels a while.
//
// It fails on the first of:
//  - an exception that got out of a step, task, callback or frame (the engine logs those; so does the client);
//  - a dead end: the player found no way back to a usable screen (the landing page, the sign-in, the lobby, a
//    machine or the web game, with nothing over it and something on it to tap) within kDeadEndSteps steps or
//    kDeadEndSeconds of game time, whatever they tapped, typed or pressed, the back key and restarts included;
//  - a busy dialog up for longer than kBusySeconds, which outlasts the longest wait of the game behind one;
//  - a client that will not start again after the game asked to quit.
// Other logged errors are counted and reported, not failed: random input provokes refusals that the game handles.
#include "devtools/drive/Driver.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace hv {

class WebViewSurface;

struct MonkeyResult {
    bool passed = true;
    int steps = 0;
    int restarts = 0;
    int loggedErrors = 0;
    /// What the run came upon, step by step: the same for two runs of one seed that played out alike.
    uint64_t fingerprint = 0;
    /// The same up to the first restart of the client.
    uint64_t firstStart = 0;
    std::string report;                 // why it failed, with the step and the seed
    int firstSignIn = -1;               // the step at which a player was first signed in, or -1
    int longestAway = 0;                // the most steps in a row away from a usable screen
    std::map<std::string, int> stepsIn; // steps taken on each kind of screen
    int pageSpins = 0;                  // spins of the web game's page that ran out
    /// One line: the first sign-in, the longest time away and the share of steps on each kind of screen.
    std::string Where() const;
};

class Monkey {
public:
    static constexpr int kDeadEndSteps = 1000;
    static constexpr double kDeadEndSeconds = 120;
    /// The longest wait of one step while nothing can be tapped.
    static constexpr int kMaxWaitFrames = 60;
    /// The longest a busy dialog may stay: a request's transfer gives up after 40 s and a sign-in through the
    /// browser after 30.5 s; the rest is the answer's way back and the screen it opens.
    static constexpr double kBusySeconds = 50;
    static constexpr int kMaxFramesAfterStep = 4;
    /// The share of typing into an e-mail or password field that is valid for it.
    static constexpr double kValidTyping = 0.5;
    /// Steps the player stays in the browser before coming back to the window.
    static constexpr int kBrowserSteps = 3;
    /// The most frames the player watches the page's reels after its spin key: past the page's answer to the key
    /// and the end of its spin (see SteadyBridge).
    static constexpr int kMaxWatchFrames = 120;

    /// What the client's setup needs for a run of `seed` to replay: its transfers, its socket's messages and its
    /// pages' loads handed over at frames drawn from the seed (another draw at each start and each connection).
    /// The spins of the web game's page that ran out are counted in `pageSpins`, when given.
    static void Steady(ClientSetup& setup, uint32_t seed, const std::shared_ptr<int>& pageSpins = nullptr);

    /// `pageSpins` is the count given to Steady, for the run's result (may be null).
    Monkey(Driver& driver, uint32_t seed, std::shared_ptr<int> pageSpins = nullptr);
    /// Called after every step with one line: the step, the frame, the restarts and the page spins so far, where the
    /// player is, the fingerprint so far and what can be tapped. Two runs of one seed part at the first line in which
    /// their traces differ.
    std::function<void(const std::string& line)> trace;
    /// Plays `steps` steps; with `signedIn` they start in the lobby of a guest who has just signed in.
    MonkeyResult Run(int steps, bool signedIn = false);

private:
    enum class Action { TapControl, Drag, TapAnywhere, Type, Back, Wait };
    struct Control {
        Vec2 at;
        uint64_t name; // a hash of the control's object name
    };

    Action Pick(bool playingPage);
    void Step(Action action, const std::vector<Control>& controls);
    /// Every control inside the window that a tap would reach now.
    std::vector<Control> Reachable() const;
    /// The kind of screen the player is on: the scene, or what covers it.
    static std::string Place();
    static bool Usable(const std::string& place, const std::vector<Control>& controls);
    /// The web game's page where a tap would reach it now, with the pixel of its middle; null elsewhere.
    WebViewSurface* Page(Vec2& middle) const;
    /// The web game's page has the keys: the player is playing it.
    bool PlayingPage() const;
    /// What the player types: into a focused e-mail or password field now and then something valid for it; into a
    /// focused page now and then its game's spin key instead (`spinKey` set, nothing typed).
    std::string Typing(bool& spinKey);
    /// A link the game opened takes the player to the browser and, kBrowserSteps later, back to the window.
    void Browse();
    void Send(int type, Vec2 at);
    void Frames(int n);
    /// Builds the screen the player sees now: the draw list, which the frames of a step leave unbuilt.
    void Look();
    /// The window's size now: the sign-in and the landing page turn it to portrait.
    Vec2i Window() const;
    bool Within(Vec2 at) const;
    void Mix(uint64_t value);
    /// After each start of the client: pictures are made when asked for, not on a thread of their own, links open
    /// in the monkey's stand-in browser, and the screen is drawn once a step (see Look).
    void AfterStart();
    /// The sign-in as a guest from a first start, as a player would tap it; false with `why` set.
    bool SignIn(std::string& why);
    /// Game time and steps away from a usable screen (with `controls` reachable now) and under a busy dialog; a
    /// dead end or a stuck dialog becomes the run's failure.
    std::string Watch(double seconds, MonkeyResult& result, const std::vector<Control>& controls);
    void Trace(int step, const MonkeyResult& result, const std::vector<Control>& controls) const;

    Driver& mDriver;
    uint32_t mSeed;
    std::mt19937 mRandom;
    int mAwaySteps = 0;
    double mAwaySeconds = 0, mBusySeconds = 0;
    std::vector<std::string> mOpened;                // links the game asked the browser to open
    int mBrowsing = 0;                               // steps left in the browser
    uint64_t mFingerprint = 14695981039346656037ull; // FNV-1a
    std::shared_ptr<int> mPageSpins;
};

} // namespace hv
