#pragma once
// A journey: a script of what a player does and what they must see, one step a line. '#' starts a comment line.
//
//   tap NAME            a pointer press and release at the centre of the visible object NAME
//   type TEXT           text into the field that has the focus ("{server}": the back end, "{second}": a
//                       second back end, started on first use)
//   key NAME            a key press: Escape (the back key), Return, Tab, Backspace, Left, Right, A...; Ctrl+A
//                       holds the control key
//   drag NAME DX DY     press on NAME, move by DX DY reference units (y up), release
//   wait SECONDS        let the game run
//   until view NAME     run until an object NAME is visible
//   until text TEXT     run until a visible label shows TEXT
//   until quit          run until the game asks to close (the player confirmed leaving)
//   until page KEY      run until the page in the web view has posted a message with that key since it began
//                       loading, and has taken what the game answered
//   expect NAME TEXT    the label at or below NAME shows exactly TEXT
//   balance             the header's balance settles on what the back end's ledger holds for this player
//   remember MARK       as `balance`, then keeps the balance shown (and where the back end's journal stands)
//   balance same MARK   as `balance`, and it shows what it showed at MARK
//   balance moved MARK PATH  as `balance`, and since MARK the player played or collected on PATH: the back end
//                       took such a request, the client's were not refused, the balance moved by the bets and a
//                       win of zero or more, and rose when nothing was bet
//   control PATH [JSON] a request to the back end's /control/PATH: POST with JSON, else GET
//   restart             close the client and start it again on the same data folder
//   shot FILE.png       a screenshot
//   dump                visible objects with their rectangles and texts
//   size WxH            resize the window (pixels)
#include <stdexcept>
#include <string>
#include <vector>

namespace hv {

struct JourneyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JourneyStep {
    enum class Kind {
        Tap,
        Type,
        Key,
        Drag,
        Wheel,
        Wait,
        UntilView,
        UntilText,
        UntilQuit,
        UntilPage,
        Expect,
        Control,
        Restart,
        Link,
        Shot,
        Dump,
        Size,
        Balance,
        Remember,
        BalanceSame,
        BalanceMoved
    };
    Kind kind = Kind::Dump;
    int line = 0;
    std::string source; // the line as written, for reports
    std::string name;   // the object, key, path, file or balance mark
    std::string
        text; // the rest of the line: typed text, expected text, JSON, a link ("{server}": the back end), a route
    float x = 0, y = 0; // drag offsets, wheel steps (y), seconds (x), or a size (x by y)
};

class Journey {
public:
    /// Every step of `text`; a line that is not a step throws JourneyError "file:line: reason".
    static Journey Parse(const std::string& text, const std::string& file);
    static Journey Load(const std::string& path);

    const std::string& File() const { return mFile; }
    const std::vector<JourneyStep>& Steps() const { return mSteps; }
    /// "file:line" of a step.
    std::string Where(const JourneyStep& step) const { return mFile + ":" + std::to_string(step.line); }

private:
    std::string mFile;
    std::vector<JourneyStep> mSteps;
};

} // namespace hv
