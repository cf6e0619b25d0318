// Writes the seed corpora of the fuzz targets into <folder>/battlefield,
// <folder>/text and <folder>/png: small inputs that reach each form and
// each branch the targets open, so that no seed needs to live in git.
#include <png.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// Returns false instead of stopping, so main can still write the remaining seeds.
bool Write(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

// Least significant byte first: 0x01020304 becomes 04 03 02 01.
void PutLittle(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// ---- battlefield: a form byte, then the form's bytes

// Number of the integer of (block, column, row, slot) in a battlefield file.
uint32_t IntAt(int block, int x, int y, int k) {
  // The strides imply 33 slots per hex, 107 rows per column (3531 / 33) and 152 columns per block
  // (536712 / 3531). For example, block 1, column 4, row 6, slot 9 gives 536712 + 14124 + 198 + 9
  // = 551043.
  return static_cast<uint32_t>(536712 * block + 3531 * x + 33 * y + k);
}

constexpr int kUnitId = 2, kGround = 3, kFacing = 23, kHexTile = 25;
constexpr int kStrength = 4, kArmour = 5, kRange = 6, kMorale = 8,
              kMovesLeft = 9, kAttacksLeft = 10, kOrders = 13;

struct Patches {
  // Starts with the form byte 1; each Set then appends an 8-byte pair, the integer's index
  // followed by its value.
  Bytes bytes{1};  // form 1
  Patches& Set(int block, int x, int y, int k, int32_t v) {
    PutLittle(bytes, IntAt(block, x, y, k));
    PutLittle(bytes, static_cast<uint32_t>(v));
    return *this;
  }
  // A unit on both layers, its id repeated where the rules read it.
  Patches& Unit(int x, int y, int32_t id) {
    return Set(0, x, y, kUnitId, id).Set(1, x, y, kUnitId, id);
  }
};

std::vector<std::pair<std::string, Bytes>> BattlefieldSeeds() {
  std::vector<std::pair<std::string, Bytes>> seeds;
  // Form 0 seeds carrying no bytes, four bytes and 64 bytes.
  seeds.push_back({"whole-empty", {0}});
  seeds.push_back({"whole-one-int", {0, 1, 2, 3, 4}});
  Bytes some{0};
  // The product wraps to one byte, so i = 7 gives 259, which is stored as 3.
  for (int i = 0; i < 64; ++i) some.push_back(static_cast<uint8_t>(i * 37));
  seeds.push_back({"whole-short", some});

  Patches ids;
  const int32_t hostileIds[] = {INT_MIN, INT_MAX, -1, 0, 1, 49, 50, 99, 100};
  // The ids go on the diagonal from (3, 3) to (11, 11), one hex for each.
  for (int i = 0; i < 9; ++i) ids.Unit(3 + i, 3 + i, hostileIds[i]);
  seeds.push_back({"patch-ids", ids.bytes});

  Patches values;
  values.Unit(4, 6, 10)
      .Set(0, 4, 6, kFacing, 45)
      .Set(1, 4, 6, kStrength, INT_MAX)
      .Set(1, 4, 6, kArmour, INT_MIN)
      .Set(1, 4, 6, kRange, 1000000000)
      .Set(1, 4, 6, kMorale, -1)
      .Set(1, 4, 6, kMovesLeft, INT_MIN)
      .Set(1, 4, 6, kAttacksLeft, INT_MAX)
      .Set(1, 4, 6, kOrders, -5)
      .Unit(5, 6, 60)
      .Set(1, 5, 6, kRange, 1000000000)
      .Set(1, 5, 6, kAttacksLeft, 3)
      .Set(1, 5, 6, kStrength, 50);
  seeds.push_back({"patch-values", values.bytes});

  // Every slot of one unit's hex at the least value, of another at the most.
  Patches extremes;
  extremes.Unit(8, 8, 20).Unit(9, 8, 80);
  // 2 blocks times 32 slots times 2 hexes, with the id slot skipped so both units keep their ids.
  for (int block = 0; block < 2; ++block)
    for (int k = 0; k < 33; ++k)
      if (k != kUnitId)
        extremes.Set(block, 8, 8, k, INT_MIN).Set(block, 9, 8, k, INT_MAX);
  seeds.push_back({"patch-extremes", extremes.bytes});

  Patches ground;
  const int32_t grounds[] = {12, 13, 24, 6, 5, 4, -1, 1000};
  const int32_t tiles[] = {17, 21, 5, 16, 96, -7, INT_MAX, 0};
  // Columns 12 to 19 each get a ground value on row 4 and a tile value on row 5.
  for (int i = 0; i < 8; ++i)
    ground.Set(0, 12 + i, 4, kGround, grounds[i])
        .Set(0, 12 + i, 5, kHexTile, tiles[i]);
  ground.Unit(13, 4, 30).Unit(14, 5, 70);
  seeds.push_back({"patch-ground", ground.bytes});

  Patches side;
  // Keeps only the form byte and drops nothing else, since nothing was set; then a single raw pair
  // is appended by hand. Its index, 1073424, is 2 × 536712, the first index past both blocks.
  side.bytes.resize(1);
  PutLittle(side.bytes, 1073424);  // the side to move
  PutLittle(side.bytes, static_cast<uint32_t>(INT_MIN));
  seeds.push_back({"patch-side", side.bytes});

  seeds.push_back({"too-long-byte", {2, 0}});
  // A form byte 2 followed by 1024 bytes of 0xFF.
  Bytes kib(1025, 0xFF);
  kib[0] = 2;
  seeds.push_back({"too-long-kib", kib});
  return seeds;
}

// ---- text

std::vector<std::pair<std::string, Bytes>> TextSeeds() {
  // Built from string_view, so zero bytes inside a literal stay in the seed.
  auto bytes = [](std::string_view s) { return Bytes(s.begin(), s.end()); };
  std::string twelve;
  for (int i = 1; i <= 12; ++i) twelve += "Row " + std::to_string(i) + "\r\n";
  using namespace std::string_view_literals;  // for the zero bytes
  return {
      {"menu", bytes("Border Skirmish\nRiver Crossing\nVillage Defence\n"
                     "Forest Road\nHill 112\nWalled Farms\nTank Plain\n"
                     "Marsh Causeway\nNight Raid\nTraining Ground\n")},
      {"three-lines", bytes("one\ntwo\nthree")},
      {"twelve-crlf", bytes(twelve)},
      {"empty", {}},
      {"zeros", bytes("ab\0cd\0\0ef\r"sv)},
      {"high-bytes", bytes("\xE9\xFF\x80 label\r\n\x01\x7F\t")},
      {"options-off", bytes("F\nF\nF\n")},
      {"options-mixed", bytes("OFF\r\nf\nF  \nF")},
      {"long-line", bytes(std::string(300, 'W') + "F")},
      {"long-blanks-off", bytes(std::string(1100, ' ') + "SHIELDS OFF\n")},
      {"long-skipped-bytes", bytes(std::string(1100, '\x80') + "ALPHA\nB")},
  };
}

// ---- pictures of every colour type and bit depth

struct Picture {
  std::string name;
  int width, height, colorType, depth;
  bool interlaced = false;
  bool transparency = false;  // a tRNS chunk
};

int Channels(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    // Covers RGBA. For example, RGB at depth 16 gives 3 × 16 = 48 bits per pixel.
    default: return 4;
  }
}

bool WritePicture(const fs::path& path, const Picture& pic) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const int bitsPerPixel = Channels(pic.colorType) * pic.depth;
  // Rounds up to whole bytes: a 12-wide gray picture at depth 1 needs (12 + 7) / 8 = 2 bytes per
  // row.
  const size_t rowBytes =
      (static_cast<size_t>(pic.width) * bitsPerPixel + 7) / 8;
  std::vector<Bytes> rows(static_cast<size_t>(pic.height), Bytes(rowBytes));
  // A pattern with black (the mask colour), bright and in-between values.
  for (int y = 0; y < pic.height; ++y)
    for (size_t i = 0; i < rowBytes; ++i)
      rows[y][i] =
          (i + y) % 5 == 0 ? 0 : static_cast<uint8_t>(i * 53 + y * 97 + 17);
  std::vector<png_bytep> rowPointers;
  for (auto& r : rows) rowPointers.push_back(r.data());
  // libpng jumps back here on any write error; the structs are destroyed and the file is closed
  // before returning false.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, pic.width, pic.height, pic.depth, pic.colorType,
               pic.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // A palette picture gets 2^depth entries, so depth 4 gives 16; the red channel ramps from 0 to
  // 255 across them.
  const int entries =
      pic.colorType == PNG_COLOR_TYPE_PALETTE ? 1 << pic.depth : 0;
  std::vector<png_color> palette;
  for (int i = 0; i < entries; ++i)
    palette.push_back(
        {static_cast<png_byte>(i * 255 / (entries - 1 ? entries - 1 : 1)),
         static_cast<png_byte>(255 - i * 7), static_cast<png_byte>(i * 31)});
  if (entries > 0) png_set_PLTE(png, info, palette.data(), entries);
  std::vector<png_byte> alphas;
  png_color_16 colour{};
  colour.gray = colour.red = colour.green = colour.blue = 0;
  if (pic.transparency) {
    if (entries > 0) {
      for (int i = 0; i < entries; ++i)
        alphas.push_back(static_cast<png_byte>(i * 97));
      png_set_tRNS(png, info, alphas.data(), entries, nullptr);
    } else {
      // Without a palette, tRNS names one colour as transparent, here all channels 0, which is the
      // colour the pattern writes as black.
      png_set_tRNS(png, info, nullptr, 0, &colour);
    }
  }
  png_write_info(png, info);
  // Set after png_write_info, so png_write_image writes the Adam7 passes itself from the full
  // rows.
  if (pic.interlaced) png_set_interlace_handling(png);
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The result of fclose decides success, so a failed final flush also counts as a failure.
  return std::fclose(f) == 0;
}

std::vector<Picture> PngSeeds() {
  std::vector<Picture> pics;
  auto add = [&](std::string name, int type,
                 std::initializer_list<int> depths) {
    for (int d : depths)
      pics.push_back({name + "-" + std::to_string(d), 12, 9, type, d});
  };
  add("gray", PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16});
  add("palette", PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8});
  add("rgb", PNG_COLOR_TYPE_RGB, {8, 16});
  add("gray-alpha", PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16});
  add("rgba", PNG_COLOR_TYPE_RGBA, {8, 16});
  pics.push_back({"gray-8-trns", 12, 9, PNG_COLOR_TYPE_GRAY, 8, false, true});
  pics.push_back({"rgb-16-trns", 12, 9, PNG_COLOR_TYPE_RGB, 16, false, true});
  pics.push_back(
      {"palette-4-trns", 12, 9, PNG_COLOR_TYPE_PALETTE, 4, false, true});
  pics.push_back({"rgb-8-interlaced", 13, 11, PNG_COLOR_TYPE_RGB, 8, true});
  // Combines Adam7 with a palette tRNS on a picture taller than it is wide.
  pics.push_back(
      {"palette-2-interlaced", 9, 13, PNG_COLOR_TYPE_PALETTE, 2, true, true});
  // Big enough for the 20-pixel grid to hold cells.
  pics.push_back({"rgba-8-grid", 64, 44, PNG_COLOR_TYPE_RGBA, 8});
  pics.push_back({"one-pixel", 1, 1, PNG_COLOR_TYPE_RGB, 8});
  return pics;
}

}  // namespace

// Takes exactly one folder argument and returns 2 otherwise; returns 1 if any seed failed to
// write.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  bool ok = true;
  auto writeAll = [&](const char* target, const auto& seeds) {
    fs::create_directories(root / target);
    for (const auto& [name, bytes] : seeds)
      ok = Write(root / target / name, bytes) && ok;
  };
  writeAll("battlefield", BattlefieldSeeds());
  writeAll("text", TextSeeds());
  fs::create_directories(root / "png");
  for (const Picture& pic : PngSeeds())
    ok = WritePicture(root / "png" / (pic.name + ".png"), pic) && ok;
  if (!ok) std::fprintf(stderr, "%s: a seed could not be written\n", argv[0]);
  return ok ? 0 : 1;
}
