/*
 * Draws a machine's pay table as SVG text: a grid of cells, one for each symbol, with its tile and
 * a line of figures for each run that pays. PayTablePicture finds the machine by picture name and
 * hands its pays and looks to Draw, which measures one common block, scales it to the cells and
 * fills it through Tile and Figures. PayTablePageName draws the same picture to derive a
 * fingerprint for its address. The lookup tables are built on first use and then only read, so
 * references into them stay valid.
 */
#include "backend/PayTablePicture.h"

#include "backend/ReelMachines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace hv::reels {

namespace {

// The canvas in SVG units; Draw divides what the margins leave, 912 by 396, among the cells.
constexpr int kWidth = 960;
constexpr int kHeight = 444;
constexpr int kMargin = 24;
constexpr int kTile = 84;         // a symbol's tile, drawn from the 128-unit art
constexpr int kFigureHeight = 26; // a figure's height; its strokes are drawn on a 10 by 19 grid
// About 1.37, which makes a 10-unit figure some 13.7 wide and leaves a little over 3 units before
// the next one at kAdvance.
constexpr double kFigureScale = kFigureHeight / 19.0;
constexpr int kAdvance = 17;  // from one character to the next
// Must stay above kFigureHeight or lines would overlap; now it leaves 14 units between them.
constexpr int kLineStep = 40; // from one run's line to the next
constexpr int kMostColumns = 4;
constexpr int kGap = 10;            // between a tile and its figures
constexpr double kCellPadding = 10; // the least room around a cell's block
constexpr double kMostScale = 1.6;  // a block grows up to this in roomy cells

/// The centre colours of each tile's face, light to dark, as the tile art has them.
const std::map<std::string, std::vector<const char*>>& TileFaces() {
    // Each entry needs three colours, since Tile reads the first three without checking. Every
    // tile named in Looks must be here too, as Tile's lookup throws on a missing one.
    static const std::map<std::string, std::vector<const char*>> faces{
        {"slots/tile_blue", {"#D1DEFF", "#4C7BF0", "#1A318A"}},
        {"slots/tile_cyan", {"#C9F6FF", "#3CC8E8", "#0F5C8A"}},
        {"slots/tile_gold", {"#FFE9A8", "#E0A526", "#8A5A06"}},
        {"slots/tile_green", {"#D4FFD9", "#3BD16A", "#0F6B2E"}},
        {"slots/tile_orange", {"#FFE0C2", "#F5953C", "#9A4E06"}},
        {"slots/tile_pink", {"#FFD1EC", "#F05AA8", "#8A1457"}},
        {"slots/tile_red", {"#FFD0C9", "#F0483C", "#8A170F"}},
        {"slots/tile_violet", {"#E6D1FF", "#9B5CF0", "#461C8A"}},
        {"slots/tile_yellow", {"#FFF7C2", "#F5D83C", "#9A7B06"}},
    };
    return faces;
}

/// Each glyph as shapes on the 128-unit tile.
const std::map<std::string, std::string>& GlyphShapes() {
    // Keys must match the glyphs in Looks byte for byte. Adjacent raw strings join into one
    // fragment, and later shapes paint over earlier ones, so their order matters.
    static const std::map<std::string, std::string> shapes{
        {"👑",
         R"(<path d="M28 94 L22 46 L46 68 L64 32 L82 68 L106 46 L100 94 Z" fill="#FFD43B" stroke="#8A5A06" stroke-width="4" stroke-linejoin="round"/>)"
         R"(<rect x="28" y="84" width="72" height="12" fill="#F5A623"/><circle cx="64" cy="32" r="7" fill="#FF4F6D"/>)"
         R"(<circle cx="22" cy="46" r="6" fill="#4FC3FF"/><circle cx="106" cy="46" r="6" fill="#4FC3FF"/>)"},
        {"💎",
         R"(<path d="M40 36 L88 36 L106 58 L64 104 L22 58 Z" fill="#7FE3FF" stroke="#0F5C8A" stroke-width="4" stroke-linejoin="round"/>)"
         R"(<path d="M22 58 L106 58 M52 36 L44 58 L64 104 L84 58 L76 36" fill="none" stroke="#0F5C8A" stroke-width="3"/>)"},
        {"💰",
         R"(<circle cx="64" cy="80" r="32" fill="#D9A35B" stroke="#7A4A12" stroke-width="4"/>)"
         R"(<path d="M48 40 L80 40 L72 52 L56 52 Z" fill="#D9A35B" stroke="#7A4A12" stroke-width="4" stroke-linejoin="round"/>)"
         R"(<circle cx="64" cy="80" r="14" fill="#FFD43B" stroke="#8A5A06" stroke-width="3"/>)"},
        {"🔔",
         R"(<path d="M64 28 Q88 28 90 60 L96 88 L32 88 L38 60 Q40 28 64 28 Z" fill="#FFC53D" stroke="#8A5A06" stroke-width="4" stroke-linejoin="round"/>)"
         R"(<circle cx="64" cy="96" r="9" fill="#B8791A"/>)"},
        {"⭐",
         R"(<path d="M64 20 L76 50 L108 52 L83 72 L92 104 L64 86 L36 104 L45 72 L20 52 L52 50 Z" fill="#FFD43B" stroke="#B8791A" stroke-width="4" stroke-linejoin="round"/>)"},
        {"🍀",
         R"(<path d="M66 70 Q72 96 88 108" fill="none" stroke="#1E7A34" stroke-width="6" stroke-linecap="round"/>)"
         R"(<circle cx="50" cy="50" r="17" fill="#14923A" stroke="#0A4A1C" stroke-width="3"/><circle cx="80" cy="50" r="17" fill="#14923A" stroke="#0A4A1C" stroke-width="3"/>)"
         R"(<circle cx="50" cy="80" r="17" fill="#14923A" stroke="#0A4A1C" stroke-width="3"/><circle cx="80" cy="80" r="17" fill="#14923A" stroke="#0A4A1C" stroke-width="3"/>)"},
        {"🍒",
         R"(<path d="M46 78 Q54 44 80 28 M84 80 Q82 52 80 28" fill="none" stroke="#2E8B3A" stroke-width="5" stroke-linecap="round"/>)"
         R"(<path d="M80 28 Q96 22 104 34 Q90 40 80 28 Z" fill="#3BD16A"/>)"
         R"(<circle cx="44" cy="88" r="18" fill="#E0202E" stroke="#7A0F16" stroke-width="3"/><circle cx="86" cy="90" r="18" fill="#E0202E" stroke="#7A0F16" stroke-width="3"/>)"},
        {"🍇",
         R"(<path d="M64 34 Q70 20 82 18" fill="none" stroke="#2E8B3A" stroke-width="5" stroke-linecap="round"/>)"
         R"(<circle cx="48" cy="48" r="13" fill="#8E4FD6"/><circle cx="72" cy="48" r="13" fill="#8E4FD6"/><circle cx="96" cy="48" r="11" fill="#8E4FD6"/>)"
         R"(<circle cx="58" cy="70" r="13" fill="#7B3FC4"/><circle cx="82" cy="70" r="13" fill="#7B3FC4"/>)"
         R"(<circle cx="68" cy="92" r="13" fill="#6A2FB0"/>)"},
        {"🍋",
         R"(<path d="M20 66 Q28 36 64 36 Q100 36 108 66 Q100 96 64 96 Q28 96 20 66 Z" fill="#FFE14D" stroke="#9A7B06" stroke-width="4" stroke-linejoin="round"/>)"
         R"(<ellipse cx="54" cy="54" rx="16" ry="6" fill="#FFF6B0"/>)"},
        {"🍉",
         R"(<path d="M20 52 A44 44 0 0 0 108 52 Z" fill="#F0483C" stroke="#1E7A34" stroke-width="8" stroke-linejoin="round"/>)"
         R"(<circle cx="48" cy="66" r="4" fill="#2A1010"/><circle cx="64" cy="76" r="4" fill="#2A1010"/><circle cx="80" cy="66" r="4" fill="#2A1010"/>)"},
        {"🍓",
         R"(<path d="M64 106 Q26 76 34 52 Q64 38 94 52 Q102 76 64 106 Z" fill="#E0202E" stroke="#7A0F16" stroke-width="3" stroke-linejoin="round"/>)"
         R"(<path d="M40 50 L54 34 L64 46 L74 34 L88 50 Z" fill="#2FB34A"/>)"
         R"(<circle cx="52" cy="64" r="3" fill="#FFE14D"/><circle cx="76" cy="64" r="3" fill="#FFE14D"/><circle cx="64" cy="80" r="3" fill="#FFE14D"/>)"},
        {"🍊", R"(<circle cx="64" cy="70" r="36" fill="#F5953C" stroke="#9A4E06" stroke-width="4"/>)"
               R"(<path d="M64 34 Q76 18 92 24 Q82 38 64 34 Z" fill="#3BD16A"/>)"},
    };
    return shapes;
}

const std::map<std::string, std::vector<SymbolLook>>& Looks() {
    // Keyed by machine id. The order is that of the machine's pays: the first look belongs to the
    // first row of pays, drawn as symbol 1. Adding or removing a symbol on one side only leaves
    // the machine without a picture.
    static const std::map<std::string, std::vector<SymbolLook>> looks{
        {"1",
         {{"slots/tile_gold", "👑"},
          {"slots/tile_cyan", "💎"},
          {"slots/tile_yellow", "💰"},
          {"slots/tile_orange", "🔔"},
          {"slots/tile_violet", "⭐"},
          {"slots/tile_green", "🍀"},
          {"slots/tile_red", "🍒"},
          {"slots/tile_blue", "🍇"}}},
        {"3",
         {{"slots/tile_gold", "💰"},
          {"slots/tile_orange", "🔔"},
          {"slots/tile_blue", "⭐"},
          {"slots/tile_red", "🍒"},
          {"slots/tile_yellow", "🍋"}}},
        {"4",
         {{"slots/tile_green", "🍉"},
          {"slots/tile_red", "🍓"},
          {"slots/tile_violet", "🍇"},
          {"slots/tile_orange", "🍊"},
          {"slots/tile_yellow", "🍋"},
          {"slots/tile_pink", "🍒"}}},
    };
    return looks;
}

/// A figure for an attribute, to three places at most.
std::string Number(double value) {
    // Rounds to thousandths, then trims the fixed six decimals: 0.65625 becomes "0.656000" and
    // then "0.656".
    std::string text = std::to_string(std::lround(value * 1000) / 1000.0);
    // The decimal point stops the trimming, so a whole number keeps its own zeros: "100.000000"
    // becomes "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

/// The tile of the client's reels at (x, y), its gradients named after the symbol so that tiles never share ids.
std::string Tile(const SymbolLook& look, int symbol, int x, int y) {
    const auto& face = TileFaces().at(look.tile);
    // The suffixes tell the two gradients apart: symbol 1 has s1f for the face and s1t for the
    // rim.
    const std::string id = "s" + std::to_string(symbol);
    // The shift stands before the scale, so x and y are in the caller's units while everything
    // inside uses the 128-unit art.
    std::string svg = "<g transform=\"translate(" + std::to_string(x) + " " + std::to_string(y) + ") scale(" +
                      Number(kTile / 128.0) + ")\">";
    svg += "<defs><radialGradient id=\"" + id + "f\" cx=\"50%\" cy=\"38%\" r=\"72%\"><stop offset=\"0\" stop-color=\"" +
           face[0] + "\"/><stop offset=\"0.5\" stop-color=\"" + face[1] + "\"/><stop offset=\"1\" stop-color=\"" +
           face[2] + "\"/></radialGradient>";
    svg += "<linearGradient id=\"" + id +
           "t\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\"><stop offset=\"0\" stop-color=\"#FFF1B8\"/><stop "
           "offset=\"0.5\" stop-color=\"#F5C542\"/><stop offset=\"1\" stop-color=\"#A8740C\"/></linearGradient></defs>";
    // The larger rectangle goes first; the face drawn over it leaves a rim 6 units wide.
    svg += "<rect x=\"4\" y=\"4\" width=\"120\" height=\"120\" rx=\"22\" fill=\"url(#" + id + "t)\"/>";
    svg += "<rect x=\"10\" y=\"10\" width=\"108\" height=\"108\" rx=\"17\" fill=\"url(#" + id + "f)\"/>";
    // A glyph without shapes leaves the plain tile, where an unknown tile would throw.
    if (auto shape = GlyphShapes().find(look.glyph); shape != GlyphShapes().end()) svg += shape->second;
    return svg + "</g>";
}

/// A line of figures at (x, y), its top left; each character a stroked path that names it.
std::string Figures(const std::string& text, int x, int y, const char* colour) {
    std::string svg = "<g fill=\"none\" stroke=\"" + std::string(colour) +
                      "\" stroke-width=\"2.4\" stroke-linecap=\"round\" stroke-linejoin=\"round\">";
    for (char c : text) {
        // A character without a stroke draws nothing but still takes its advance, so it leaves a
        // gap and the rest keep their places.
        if (const char* stroke = FigureStroke(c))
            svg += "<path data-char=\"" + std::string(1, c) + "\" transform=\"translate(" + std::to_string(x) + " " +
                   std::to_string(y) + ") scale(" + Number(kFigureScale) + ")\" d=\"" + stroke + "\"/>";
        x += kAdvance;
    }
    return svg + "</g>";
}

// Needs at least one symbol, because the layout divides by the number of columns, and one look for
// each symbol; PayTablePicture checks that the two counts agree.
std::string Draw(const Machine& machine, const std::vector<SymbolLook>& looks) {
    const int symbols = static_cast<int>(machine.pays.size());
    // Up to four symbols share one row; more are split over two rows with the extra one on top. 8
    // give 4 columns, 5 give 3. The limit decides only when to split, so 9 symbols would give 5
    // columns.
    const int columns = symbols <= kMostColumns ? symbols : (symbols + 1) / 2;
    const int rows = (symbols + columns - 1) / columns;
    // With 4 columns and 2 rows a cell is 912 / 4 = 228 wide and 396 / 2 = 198 high.
    const double cellWidth = (kWidth - 2.0 * kMargin) / columns;
    const double cellHeight = (kHeight - 2.0 * kMargin) / rows;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
                      std::to_string(kHeight) + "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                      std::to_string(kHeight) + "\">";
    svg += "<defs><linearGradient id=\"bg\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\"><stop offset=\"0\" "
           "stop-color=\"#3A1580\"/><stop offset=\"1\" stop-color=\"#12062A\"/></linearGradient></defs>";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(kWidth) + "\" height=\"" + std::to_string(kHeight) +
           "\" rx=\"24\" fill=\"url(#bg)\"/>";
    // Every cell holds the same block, a symbol's tile and its lines of figures, as large as the cells allow.
    size_t widestPay = 0;
    // Measured over all symbols before anything is drawn, so one long pay or tall list sets the
    // block size for every cell and the columns line up.
    int mostRuns = 0;
    for (const auto& pays : machine.pays) {
        mostRuns = std::max(mostRuns, static_cast<int>(pays.size()));
        for (int pay : pays)
            widestPay = std::max(widestPay, std::to_string(pay).size());
    }
    // The run's figure starts at 94 and the "x" at 124. Those 30 units fit one digit and a small
    // gap, so run lengths are expected to stay below 10.
    const int figuresLeft = kTile + kGap, timesLeft = figuresLeft + 2 * kAdvance - 4;
    // The added 1 is for the "x": four-digit pays need 124 + 5 * 17 = 209 units.
    const double blockWidth = timesLeft + (1 + widestPay) * kAdvance;
    // The taller of the tile and the longest list: three runs need 2 * 40 + 26 = 106, more than
    // the tile's 84.
    const double blockHeight = std::max(kTile, (mostRuns - 1) * kLineStep + kFigureHeight);
    // The tightest limit wins. For that 209 by 106 block in a 228 by 198 cell, the width allows
    // about 0.995 and the height about 1.68, so the scale is 0.995.
    const double scale = std::min(
        {kMostScale, (cellWidth - 2 * kCellPadding) / blockWidth, (cellHeight - 2 * kCellPadding) / blockHeight});
    for (int s = 0; s < symbols; ++s) {
        const int row = s / columns, column = s % columns;
        // With 5 symbols in 3 columns the second row holds 2, and each moves right by half a cell,
        // 152 units.
        const int inRow = row + 1 < rows ? columns : symbols - row * columns; // a short last row is centred
        const double left = kMargin + column * cellWidth + (columns - inRow) * cellWidth / 2;
        const double top = kMargin + row * cellHeight;
        const int runs = static_cast<int>(machine.pays[s].size());
        // Drawn 6 units inside the cell on each side, so neighbouring boxes stand 12 apart.
        svg += "<rect x=\"" + Number(left + 6) + "\" y=\"" + Number(top + 6) + "\" width=\"" + Number(cellWidth - 12) +
               "\" height=\"" + Number(cellHeight - 12) + "\" rx=\"18\" fill=\"#2A0E5C\" stroke=\"#F5C542\" " +
               "stroke-opacity=\"0.5\" stroke-width=\"2\"/>";
        // Centres the scaled block in its cell. Inside this group coordinates are those of the
        // unscaled block, so what follows needs no knowledge of cell or scale.
        svg += "<g transform=\"translate(" + Number(left + (cellWidth - blockWidth * scale) / 2) + " " +
               Number(top + (cellHeight - blockHeight * scale) / 2) + ") scale(" + Number(scale) + ")\">";
        svg += Tile(looks[s], s + 1, 0, static_cast<int>((blockHeight - kTile) / 2));
        // Centres this symbol's own lines: in a block 106 high, two runs take 66 and start at 20,
        // beside the middle of the tile.
        const int figuresTop = static_cast<int>((blockHeight - ((runs - 1) * kLineStep + kFigureHeight)) / 2);
        for (int r = 0; r < runs; ++r) {
            const int lineTop = figuresTop + r * kLineStep;
            // The id names symbol and run length, so a single pay can be found in the picture:
            // with minRun 3, symbol 1's first pay is pay_1_3. The position in the pays is the run
            // length less minRun.
            svg += "<g id=\"pay_" + std::to_string(s + 1) + "_" + std::to_string(machine.minRun + r) + "\">";
            svg += Figures(std::to_string(machine.minRun + r), figuresLeft, lineTop, "#FFFFFF");
            svg += Figures("x" + std::to_string(machine.pays[s][r]), timesLeft, lineTop, "#F5C542");
            svg += "</g>";
        }
        svg += "</g>";
    }
    return svg + "</svg>";
}

} // namespace

const std::vector<SymbolLook>& LooksOf(const std::string& machineId) {
    // Shared empty list for machines without looks, so a reference can be returned in either case.
    static const std::vector<SymbolLook> none;
    auto found = Looks().find(machineId);
    return found == Looks().end() ? none : found->second;
}

// PayTablePicture finds a machine by building this name again and comparing, so the format is set
// here alone: id "1" gives paytable_1.svg.
std::string PayTablePictureName(const Machine& machine) { return "paytable_" + machine.id + ".svg"; }

// Hashes the whole drawing, so a change to pays, looks or layout gives a new address and a cached
// older picture is not used for it. Each call draws the picture anew.
std::string PayTablePageName(const Machine& machine) {
    const std::string name = PayTablePictureName(machine);
    uint64_t hash = 14695981039346656037ULL; // FNV-1a
    // Bytes are taken as unsigned so that none is sign-extended into the hash, and the product
    // wraps modulo 2^64 as the algorithm expects. Without a picture the hash keeps its starting
    // value.
    for (unsigned char c : PayTablePicture(name).value_or(""))
        hash = (hash ^ c) * 1099511628211ULL;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string fingerprint;
    // Takes four bits at a time from the top, giving 16 digits with leading zeros kept.
    for (int shift = 60; shift >= 0; shift -= 4)
        fingerprint += kDigits[(hash >> shift) & 0xF];
    return name + "?v=" + fingerprint;
}

std::optional<std::string> PayTablePicture(std::string_view name) {
    for (const Machine& machine : Machines()) {
        // Compares the bare file name, so the "?v=" part has to be off before the call.
        if (name != PayTablePictureName(machine)) continue;
        const auto& looks = LooksOf(machine.id);
        // Draw indexes the looks by symbol, so a difference in count must stop here. The caller
        // gets the same empty result as for an unknown name.
        if (looks.size() != machine.pays.size()) return std::nullopt;
        return Draw(machine, looks);
    }
    return std::nullopt;
}

const char* FigureStroke(char c) {
    // Only the digits and "x" have strokes, which covers all that Draw writes; other characters
    // give null. Paths stay between 0 and 10 across and 1 and 18 down, so each figure fills the
    // same box and one scale suits them all.
    static const std::map<char, const char*> strokes{
        {'0', "M5 1 Q0 1 0 9.5 Q0 18 5 18 Q10 18 10 9.5 Q10 1 5 1 Z"},
        {'1', "M2.5 4.5 L6 1 L6 18 M2.5 18 L9.5 18"},
        {'2', "M0.5 5 Q1 1 5 1 Q10 1 9.5 6 Q9 10 0 18 L10 18"},
        {'3', "M0.5 1 L9.5 1 L4.5 8 Q10 8 10 13 Q10 18 5 18 Q1.5 18 0 15.5"},
        {'4', "M7.5 18 L7.5 1 L0 12.5 L10 12.5"},
        {'5', "M9.5 1 L1.5 1 L0.5 8.5 Q2.5 7 5 7 Q10 7 10 12.5 Q10 18 5 18 Q1.5 18 0 15.5"},
        {'6', "M9 1.5 Q1 2 0 11.5 Q0 18 5 18 Q10 18 10 12.5 Q10 7.5 5 7.5 Q1 7.5 0.2 11"},
        {'7', "M0 1 L10 1 L3.5 18"},
        {'8', "M5 9 Q0.5 8.5 0.5 5 Q0.5 1 5 1 Q9.5 1 9.5 5 Q9.5 8.5 5 9 Q0 9.5 0 13.5 Q0 18 5 18 Q10 18 10 13.5 "
              "Q10 9.5 5 9 Z"},
        {'9', "M10 6.5 Q10 11 5 11 Q0 11 0 6 Q0 1 5 1 Q10 1 10 7 Q10 16 1 17.5"},
        {'x', "M1.5 7 L8.5 15 M8.5 7 L1.5 15"},
    };
    auto found = strokes.find(c);
    return found == strokes.end() ? nullptr : found->second;
}

} // namespace hv::reels
