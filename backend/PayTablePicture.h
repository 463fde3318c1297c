#pragma once
// The how-to page of a reel machine's pay table, drawn as a picture from the machine's own table: each symbol on its
// tile, and beside it, for each run from the machine's shortest up, what a line of that run pays in line bets
// ("3 ×5"). The client's picture loader draws no text, so figures are strokes and symbols are shapes; the tiles and
// glyphs are the client's reels' own (their tile colours, a drawing of the glyph each symbol shows).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv::reels {

struct Machine;

/// How a symbol looks on the client's reels: the tile behind it and the glyph on it.
struct SymbolLook {
    std::string tile;  // the tile's picture name, "slots/tile_gold"
    std::string glyph; // the glyph shown on it
};

/// The looks of a machine's symbols, symbol 1 first; empty for a machine the client draws no reels for.
const std::vector<SymbolLook>& LooksOf(const std::string& machineId);

/// The picture's name for a machine: "paytable_<id>.svg".
std::string PayTablePictureName(const Machine& machine);

/// The name a how-to list gives the picture: its name and a fingerprint of what it draws ("paytable_1.svg?v=..."),
/// so that a client that keeps pictures by address fetches a changed table afresh.
std::string PayTablePageName(const Machine& machine);

/// The picture by its name, or nothing when the name is no machine's pay table.
std::optional<std::string> PayTablePicture(std::string_view name);

/// The outline drawn for a figure's character ('0'..'9', 'x' for the times sign), or null. Each drawn character is
/// a path with data-char set to it, so that what a picture says can be read back.
const char* FigureStroke(char c);

} // namespace hv::reels
