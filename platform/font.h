// The built-in 8x16 font, taken from a console font at build time.
#pragma once

#include <cstdint>

namespace platform {

// The font draws characters 32..127; text drawing skips any other.
constexpr bool FontDraws(int ch) { return ch >= 32 && ch <= 127; }

// Sixteen rows of eight pixels (bit 7 leftmost) for a character the font
// draws; nullptr for any other.
const uint8_t* GlyphRows(int ch);

}  // namespace platform
