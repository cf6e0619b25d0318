// Pictures loaded together, each into its handle: decoded side by side,
// the handles given in the order of the list, as loading them one by one
// would give them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace game {

class ImageBatch {
 public:
  // Keeps only the top-left keepW x keepH of the picture (0: a whole
  // side), where it is drawn only as it is and the screen clips the rest.
  void Whole(int& handle, std::string path, int flags, int keepW = 0,
             int keepH = 0) {
    handles_.push_back(&handle);
    loads_.push_back({std::move(path), flags, false, 0, 0, 0, 0, keepW, keepH});
  }
  void Grid(int& handle, std::string path, int cellW, int cellH, int count,
            int flags) {
    handles_.push_back(&handle);
    loads_.push_back({std::move(path), flags, true, cellW, cellH, 0, count});
  }
  void Load(platform::Platform& p) {
    const std::vector<int> got = p.LoadImages(loads_);
    for (size_t i = 0; i < got.size(); ++i) *handles_[i] = got[i];
    handles_.clear();
    loads_.clear();
  }

 private:
  std::vector<int*> handles_;
  std::vector<platform::Platform::ImageLoad> loads_;
};

}  // namespace game
