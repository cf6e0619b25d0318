/*
 * Looks up the 8x16 bitmap of a drawable character in the built-in glyph table.
 */
#include "platform/font.h"

namespace platform {

namespace {
const uint8_t kGlyphs[96][16] = {
#include "font8x16.inc"
};
}  // namespace

const uint8_t* GlyphRows(int ch) {
  if (!FontDraws(ch)) return nullptr;
  return kGlyphs[ch - 32];
}

}  // namespace platform
