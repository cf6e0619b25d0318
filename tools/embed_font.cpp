// Build step: turns an 8x16 console font (PSF1 or PSF2, gzip'd or not)
// into the glyph table the game and the artwork generator draw text with.
// Usage: embed_font <font.psf[.gz]> <out.inc>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

std::vector<uint8_t> ReadAll(const char* path) {
  std::vector<uint8_t> out;
  gzFile f = gzopen(path, "rb");
  if (!f) return out;
  uint8_t buf[65536];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0)
    out.insert(out.end(), buf, buf + n);
  gzclose(f);
  return out;
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// Decodes one UTF-8 code point of the PSF2 table; advances i.
uint32_t Utf8(const std::vector<uint8_t>& b, size_t& i) {
  uint8_t c = b[i++];
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  uint32_t cp = extra == 3   ? c & 7
                : extra == 2 ? c & 15
                : extra == 1 ? c & 31
                             : c;
  while (extra-- > 0 && i < b.size()) cp = cp << 6 | (b[i++] & 63);
  return cp;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: embed_font font.psf.gz out.inc\n");
    return 2;
  }
  std::vector<uint8_t> b = ReadAll(argv[1]);
  size_t glyphStart = 0, glyphCount = 0, glyphBytes = 0, height = 0, width = 8;
  size_t tableStart = 0;
  bool unicode = false, psf2 = false;
  if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
    glyphCount = (b[2] & 1) ? 512 : 256;
    unicode = (b[2] & 6) != 0;
    glyphBytes = height = b[3];
    glyphStart = 4;
  } else if (b.size() >= 32 && Le32(b, 0) == 0x864ab572u) {
    psf2 = true;
    glyphStart = Le32(b, 8);
    unicode = (Le32(b, 12) & 1) != 0;
    glyphCount = Le32(b, 16);
    glyphBytes = Le32(b, 20);
    height = Le32(b, 24);
    width = Le32(b, 28);
  } else {
    std::fprintf(stderr, "embed_font: %s is not a PSF font\n", argv[1]);
    return 1;
  }
  tableStart = glyphStart + glyphCount * glyphBytes;
  if (width != 8 || height != 16 || tableStart > b.size()) {
    std::fprintf(stderr, "embed_font: need an 8x16 font\n");
    return 1;
  }
  // Glyph index of each character 32..127: by the unicode table when the
  // font has one, else the character code itself.
  std::vector<long> index(128, -1);
  for (int ch = 32; ch < 128; ++ch)
    if (!unicode && size_t(ch) < glyphCount) index[ch] = ch;
  if (unicode) {
    size_t i = tableStart;
    for (size_t g = 0; g < glyphCount && i < b.size(); ++g) {
      while (i < b.size()) {
        if (psf2) {
          if (b[i] == 0xFF) {
            ++i;
            break;
          }
          if (b[i] == 0xFE) {
            ++i;
            continue;
          }
          uint32_t cp = Utf8(b, i);
          if (cp < 128 && index[cp] < 0) index[cp] = long(g);
        } else {
          if (i + 1 >= b.size()) {
            i = b.size();
            break;
          }
          uint32_t cp = b[i] | b[i + 1] << 8;
          i += 2;
          if (cp == 0xFFFF) break;
          if (cp == 0xFFFE) continue;
          if (cp < 128 && index[cp] < 0) index[cp] = long(g);
        }
      }
    }
  }
  std::FILE* out = std::fopen(argv[2], "w");
  if (!out) return 1;
  std::fprintf(out, "// Generated from %s; do not edit.\n", argv[1]);
  for (int ch = 32; ch < 128; ++ch) {
    std::fprintf(out, "{");
    for (int row = 0; row < 16; ++row) {
      unsigned v = index[ch] < 0
                       ? 0
                       : b[glyphStart + size_t(index[ch]) * glyphBytes + row];
      std::fprintf(out, "0x%02x%s", v, row < 15 ? "," : "");
    }
    std::fprintf(out, "},\n");
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
