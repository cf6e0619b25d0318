// The built-in 8x16 font, taken from a console font at build time.
#pragma once

#include <cstdint>

namespace platform {

// Sixteen rows of eight pixels (bit 7 leftmost) for characters 32..127;
// nullptr for any other character, which text drawing skips.
const uint8_t* GlyphRows(int ch);

}  // namespace platform
