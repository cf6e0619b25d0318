// Loading pictures into images: decoded side by side, cut into frames.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <new>
#include <thread>
#include <utility>

#include "platform/platform.h"

namespace platform {

namespace {

// A decoded picture ready to take its handle, or why there is none.
struct LoadedImage {
  std::unique_ptr<Image> image;
  std::string refusal;
};

// A load's frame n lies on cell first + n of a grid, for n below count; a
// first far below 0 would only make a long run of empty frames, so it
// makes none.
bool MakesFrames(const Platform::ImageLoad& load) {
  return load.first >= -(1 << 20);
}

// The top-left part of a w x h picture that the load can ever draw: the
// part asked for and, of a grid, its rows of cells up to the last frame.
KeptPart PartToKeep(const Platform::ImageLoad& load, uint32_t w, uint32_t h) {
  KeptPart part;
  if (load.keepW > 0) part.width = static_cast<uint32_t>(load.keepW);
  if (load.keepH > 0) part.height = static_cast<uint32_t>(load.keepH);
  if (!load.grid) return part;
  const int64_t perRow = w / static_cast<uint32_t>(load.cellW);
  const int64_t cells = perRow * (h / static_cast<uint32_t>(load.cellH));
  const int64_t begin = std::max(0, load.first);
  const int64_t end = std::min(
      static_cast<int64_t>(load.first) + std::max(0, load.count), cells);
  if (!MakesFrames(load) || end <= begin) return KeptPart{0, 0};
  const int64_t rows = (end - 1) / perRow + 1;
  const int64_t across = rows == 1 ? end : perRow;
  part.width = std::min<int64_t>(part.width, across * load.cellW);
  part.height = std::min<int64_t>(part.height, rows * load.cellH);
  return part;
}

LoadedImage LoadPicture(const std::string& hostPath,
                        const Platform::ImageLoad& load, KeptPart keep) {
  LoadedImage out;
  auto img = std::make_unique<Image>();
  if (!DecodePngFile(hostPath, *img, &out.refusal, keep)) return out;
  img->smooth = (load.flags == kSmooth);
  if (!load.grid) {
    img->cellW = img->width;
    img->cellH = img->height;
    img->frames = {Image::Cell{0, 0}};
  } else {
    img->cellW = load.cellW;
    img->cellH = load.cellH;
    const int perRow = img->width / load.cellW;
    const int64_t cells =
        static_cast<int64_t>(perRow) * (img->height / load.cellH);
    // Frames stop at the last cell the picture holds; later frame numbers
    // draw nothing, and so do frames before cell 0 (a negative first).
    const int64_t lastFrame = MakesFrames(load) ? load.count : 0;
    for (int64_t k = 0; k < lastFrame; ++k) {
      const int64_t c = static_cast<int64_t>(load.first) + k;
      if (c >= cells) break;
      if (c < 0) {
        img->frames.push_back(Image::Cell{-1, -1});
        continue;
      }
      img->frames.push_back(
          Image::Cell{static_cast<int>(c % perRow) * load.cellW,
                      static_cast<int>(c / perRow) * load.cellH});
    }
  }
  img->ComputeSpans();
  out.image = std::move(img);
  return out;
}

}  // namespace

int Platform::LoadWholeImage(std::string_view path, int flags, int keepW,
                             int keepH) {
  return LoadImages({ImageLoad{std::string(path), flags, false, 0, 0, 0, 0,
                               keepW, keepH}})
      .front();
}

int Platform::LoadGridImage(std::string_view path, int cellW, int cellH,
                            int first, int count, int flags) {
  return LoadImages({ImageLoad{std::string(path), flags, true, cellW, cellH,
                               first, count}})
      .front();
}

std::vector<int> Platform::LoadImages(const std::vector<ImageLoad>& loads) {
  const size_t n = loads.size();
  std::vector<std::string> hostPaths(n);
  for (size_t i = 0; i < n; ++i) hostPaths[i] = ResolvePath(loads[i].path);
  std::vector<LoadedImage> loaded(n);
  std::vector<KeptPart> keep(n);

  // The budget is taken from the headers, in the order of the list, before
  // anything is decoded, so the pictures that fit are the same whatever
  // thread decodes them. It counts the pixels each picture keeps. A file
  // without a PNG header is no picture, and quietly so.
  std::vector<std::pair<size_t, size_t>> bySize;  // bytes, index
  uint64_t held = pixelsHeld_;
  for (size_t i = 0; i < n; ++i) {
    const ImageLoad& load = loads[i];
    if (load.grid && (load.cellW <= 0 || load.cellH <= 0)) continue;
    uint32_t w = 0, h = 0;
    size_t bytes = 0;
    if (!ReadPngSize(hostPaths[i], &w, &h, &bytes)) continue;
    if (uint64_t{w} * h <= kMaxPicturePixels) {  // else refused by the decoder
      keep[i] = PartToKeep(load, w, h);
      const uint64_t pixels =
          uint64_t{std::min(w, keep[i].width)} * std::min(h, keep[i].height);
      if (held + pixels > kPictureBudgetPixels) {
        loaded[i].refusal =
            std::to_string(w) + "x" + std::to_string(h) +
            " pixels would take the pictures past their budget of " +
            std::to_string(kPictureBudgetPixels) + " pixels";
        continue;
      }
      held += pixels;
    }
    bySize.push_back({bytes, i});
  }

  // The biggest files first, so no thread is left with one at the end.
  std::sort(bySize.begin(), bySize.end(), std::greater<>());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t k; (k = next.fetch_add(1)) < bySize.size();) {
      const size_t i = bySize[k].second;
      // Running out of memory costs the picture, not the program.
      try {
        loaded[i] = LoadPicture(hostPaths[i], loads[i], keep[i]);
      } catch (const std::bad_alloc&) {
        loaded[i] = LoadedImage{nullptr, "out of memory"};
      } catch (const std::exception& e) {
        loaded[i] = LoadedImage{nullptr, e.what()};
      }
    }
  };
  const size_t threads = std::min<size_t>(
      {bySize.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
  std::vector<std::thread> helpers;
  try {
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  } catch (const std::exception&) {
    // No more threads to be had: the ones there are share the work.
  }
  work();
  for (std::thread& t : helpers) t.join();

  std::vector<int> handles(n, 0);
  for (size_t i = 0; i < n; ++i) {
    if (!loaded[i].refusal.empty())
      std::fprintf(stderr, "Picture %s not loaded: %s\n", hostPaths[i].c_str(),
                   loaded[i].refusal.c_str());
    if (!loaded[i].image) continue;
    pixelsHeld_ += loaded[i].image->pixels.size();
    images_.push_back(std::move(loaded[i].image));
    handles[i] = static_cast<int>(images_.size());
  }
  return handles;
}

void Platform::FreeImage(int image) {
  if (image < 1 || static_cast<size_t>(image) > images_.size()) return;
  std::unique_ptr<Image>& img = images_[static_cast<size_t>(image) - 1];
  if (img) pixelsHeld_ -= img->pixels.size();
  img.reset();
}

const Image* Platform::ImageOf(int image) const {
  if (image < 1 || static_cast<size_t>(image) > images_.size()) return nullptr;
  return images_[static_cast<size_t>(image) - 1].get();
}

}  // namespace platform
