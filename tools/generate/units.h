// Unit kinds by id and the pictures of the units: chits facing right and
// the large card pictures facing up.
#pragma once

#include <string>

#include "tools/generate/raster.h"

namespace gen {

enum class Kind {
  Empty,
  Leader,
  Infantry,
  Armour,
  Artillery,
  Recon,
  Support,
  Rocket,
  Neutral
};

// Ids n and 100 - n are the same kind; 50 stands apart.
Kind KindOf(int id);
// 0 for ids 1..49, 1 for 51..99, 2 for 50 and anything else.
int SideOf(int id);

struct SideColours {
  Argb body, light, dark, back;
};
SideColours ColoursOfSide(int side);

// Sheets of 100 cells, ten to a row.
Raster ChitSheet(int cell);  // 55 or 20; frame n faces right
Raster CardSheet();          // 200x200 cells; frame n faces up

// One chit, for other pictures (previews, palette legends).
Raster Chit(int id, int size);

}  // namespace gen
