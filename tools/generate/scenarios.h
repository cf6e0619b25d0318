// The 28 scenarios: their folders, names, maps and forces.
#pragma once

#include <string>
#include <vector>

#include "tools/generate/world.h"

namespace gen {

struct Scenario {
  std::string folder;  // the scenario's userstuff folder, "/" separated
  std::string name;    // at most 24 characters (menu column width)
  std::string task;    // one line of the preview
  bool large = false;  // forces beyond the first window
  bool shieldsOff = false, opFireOff = false, facingOff = false;
  void (*build)(Painter&, Forces&) = nullptr;
};

// In menu order: module1..9, moduleb1..9, modulec1..9, then the working
// scenario in userstuff.
const std::vector<Scenario>& AllScenarios();

// The option file: three lines, a last character "F" turns one off.
std::string OptionFile(const Scenario& s);

}  // namespace gen
