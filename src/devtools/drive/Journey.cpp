/*
 * Turns a script with one step per line into a Journey. Parse splits the verb from each line and
 * hands the rest to ParseStep, which picks the kind of step and pulls its arguments through a
 * LineParser. Each pull consumes the front of the same view, so arguments must be read in the
 * order they are written. The first bad line throws a JourneyError with file and line number, and
 * no partial Journey comes back.
 */
#include "devtools/drive/Journey.h"
#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace hv {

namespace {

// Returns a view into the caller's text, which must outlive it. '\r' is cut as well, because Load
// reads in binary and lines ending in CRLF keep it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

/// The first word of `s`, which is left holding the rest, trimmed.
std::string TakeWord(std::string_view& s) {
    s = Trim(s);
    size_t end = s.find_first_of(" \t");
    // With no blank left, `end` is npos and substr takes the whole remainder as the word.
    std::string word(s.substr(0, end));
    s = end == std::string_view::npos ? std::string_view{} : Trim(s.substr(end));
    return word;
}

bool ParseNumber(std::string_view s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must use up the whole word: "12" passes, while "12px" stops early and is refused,
    // as is an empty word.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseSize(std::string_view s, float& w, float& h) {
    size_t x = s.find('x');
    if (x == std::string_view::npos) return false;
    // "1334x750" splits at the first 'x' into 1334 and 750. The outputs may already be written
    // when this returns false, so callers must check the result.
    return ParseNumber(s.substr(0, x), w) && ParseNumber(s.substr(x + 1), h) && w >= 1 && h >= 1;
}

// Holds a view of the line and a reference to the step, so both must outlive it. The step's
// `source` has to be set before parsing, since the messages quote it.
class LineParser {
public:
    LineParser(const std::string& where, std::string_view rest, JourneyStep& step)
        : mWhere(where), mRest(rest), mStep(step) {}

    [[noreturn]] void Fail(const std::string& why) const { throw JourneyError(mWhere + ": " + why); }
    /// The next word, or empty at the end of the line.
    std::string OptionalWord() { return TakeWord(mRest); }
    std::string Word(const char* what) {
        std::string w = TakeWord(mRest);
        if (w.empty()) Fail(std::string("'") + mStep.source + "' needs " + what);
        return w;
    }
    float Number(const char* what) {
        float v = 0;
        if (!ParseNumber(Word(what), v)) Fail(std::string(what) + " is not a number");
        return v;
    }
    // Hands over the remainder untrimmed, which is what lets `type` keep leading spaces. Emptying
    // mRest afterwards lets End pass.
    std::string Rest(const char* what, bool required = true) {
        std::string r(mRest);
        if (required && r.empty()) Fail(std::string("'") + mStep.source + "' needs " + what);
        mRest = {};
        return r;
    }
    void End() const {
        if (!mRest.empty()) Fail("unexpected '" + std::string(mRest) + "'");
    }

private:
    std::string mWhere;
    std::string_view mRest;
    JourneyStep& mStep;
};

/// `balance`, `balance same MARK` or `balance moved MARK PATH`.
void ParseBalance(LineParser& p, JourneyStep& s) {
    using K = JourneyStep::Kind;
    std::string what = p.OptionalWord();
    if (what.empty()) {
        s.kind = K::Balance;
    } else if (what == "same") {
        s.kind = K::BalanceSame, s.name = p.Word("a mark name");
    } else if (what == "moved") {
        s.kind = K::BalanceMoved, s.name = p.Word("a mark name"), s.text = p.Word("a path");
        if (!s.text.starts_with("/")) p.Fail("a path starts with '/'");
    } else {
        p.Fail("balance takes nothing, 'same MARK' or 'moved MARK PATH', not '" + what + "'");
    }
}

// The comma expressions run from left to right, so in `drag NAME DX DY` the name is taken first,
// then x, then y.
void ParseStep(LineParser& p, const std::string& verb, JourneyStep& s) {
    using K = JourneyStep::Kind;
    if (verb == "tap") {
        s.kind = K::Tap, s.name = p.Word("an object name");
    } else if (verb == "type") {
        s.kind = K::Type, s.text = p.Rest("text"); // spaces after the first one are typed
    } else if (verb == "key") {
        s.kind = K::Key, s.name = p.Word("a key name");
    } else if (verb == "drag") {
        s.kind = K::Drag, s.name = p.Word("an object name"), s.x = p.Number("DX"), s.y = p.Number("DY");
    } else if (verb == "wheel") {
        s.kind = K::Wheel, s.name = p.Word("an object name"), s.y = p.Number("STEPS");
    } else if (verb == "wait") {
        s.kind = K::Wait, s.x = p.Number("seconds");
        if (s.x < 0) p.Fail("a wait cannot be negative");
    } else if (verb == "until") {
        std::string what = p.Word("'view NAME', 'text TEXT', 'page KEY' or 'quit'");
        if (what == "quit")
            s.kind = K::UntilQuit;
        else if (what == "view")
            s.kind = K::UntilView, s.name = p.Word("an object name");
        else if (what == "text")
            s.kind = K::UntilText, s.text = p.Rest("text");
        else if (what == "page")
            s.kind = K::UntilPage, s.name = p.Word("a message key");
        else
            p.Fail("until takes 'view NAME', 'text TEXT', 'page KEY' or 'quit', not '" + what + "'");
    } else if (verb == "expect") {
        // The text is optional here: `expect NAME` alone leaves it empty instead of failing.
        s.kind = K::Expect, s.name = p.Word("an object name"), s.text = p.Rest("text", false);
    } else if (verb == "control") {
        s.kind = K::Control, s.name = p.Word("a path"), s.text = p.Rest("JSON", false);
    } else if (verb == "restart") {
        s.kind = K::Restart, s.text = p.Rest("a link", false); // with a link: the client starts with it
    } else if (verb == "link") {
        s.kind = K::Link, s.text = p.Rest("a link"); // handed to the running client, as a second start would
    } else if (verb == "shot") {
        s.kind = K::Shot, s.name = p.Word("a file name");
        if (!s.name.ends_with(".png")) p.Fail("a shot is a .png file");
    } else if (verb == "dump") {
        s.kind = K::Dump;
    } else if (verb == "balance") {
        ParseBalance(p, s);
    } else if (verb == "remember") {
        s.kind = K::Remember, s.name = p.Word("a mark name");
    } else if (verb == "size") {
        s.kind = K::Size;
        if (!ParseSize(p.Word("WxH"), s.x, s.y)) p.Fail("a size is WIDTHxHEIGHT, e.g. 1334x750");
    } else {
        p.Fail("unknown step '" + verb + "'");
    }
    // Catches surplus words after steps with a fixed number of arguments, such as `dump now`.
    p.End();
}

} // namespace

Journey Journey::Parse(const std::string& text, const std::string& file) {
    Journey j;
    j.mFile = file;
    std::istringstream in(text);
    std::string raw;
    // Blank and comment lines are counted too, so the number in an error matches the one an editor
    // shows.
    for (int line = 1; std::getline(in, raw); ++line) {
        std::string_view rest = Trim(raw);
        if (rest.empty() || rest.front() == '#') continue;
        JourneyStep step;
        step.line = line;
        // A copy, because `raw` is overwritten by the next line while the step lives on in the
        // Journey.
        step.source = std::string(rest);
        // Taken before TakeWord shortens `rest`. The min turns npos into the line's length, so a
        // lone verb gives an empty view where substr(npos) would throw.
        std::string_view afterVerb = rest.substr(std::min(rest.find_first_of(" \t"), rest.size()));
        std::string verb = TakeWord(rest);
        // Typed text keeps its inner and leading spaces: only the one separator after the verb goes.
        if (verb == "type" && !afterVerb.empty()) rest = afterVerb.substr(1);
        LineParser p(file + ":" + std::to_string(line), rest, step);
        ParseStep(p, verb, step);
        j.mSteps.push_back(std::move(step));
    }
    return j;
}

Journey Journey::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw JourneyError(path + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path);
}

} // namespace hv
