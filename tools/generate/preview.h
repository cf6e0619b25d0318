// The menu preview of a scenario (info.png): its map in small, its name,
// its task and its forces.
#pragma once

#include "tools/generate/raster.h"
#include "tools/generate/scenarios.h"
#include "tools/generate/world.h"

namespace gen {

constexpr int kPreviewW = 608, kPreviewH = 506;

Raster Preview(const Scenario& s, const World& w, const Raster& tiles,
               const Raster& smallChits);

}  // namespace gen
