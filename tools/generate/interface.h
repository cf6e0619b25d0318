// The interface pictures of grafix/: buttons, plates, marks, backdrops.
#pragma once

#include <string>
#include <vector>

#include "tools/generate/output.h"
#include "tools/generate/raster.h"

namespace gen {

// Every grafix picture except the five scenario defaults (board, chits,
// small chits, hex tiles, ground), the unit cards and the menu backdrop.
void WriteInterfacePictures(Output& out);

// The play-screen background, also the default of every scenario folder.
Raster BoardPicture();

// The scenario menu backdrop. names[0..8] and names[9..17] are the
// scenarios of the second and third menu columns, which have no labels of
// their own, so the backdrop carries them.
Raster MenuBackdrop(const std::vector<std::string>& columnNames);

}  // namespace gen
