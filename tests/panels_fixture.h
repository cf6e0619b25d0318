// A game on the headless platform with small pictures of our own, for the
// tests of the unit boxes, cards, battle report, range outline and jump map.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "platform/headless.h"
#include "platform/text.h"

namespace game {

class PanelsTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

  void SetUp() override {
    char tmpl[] = "/tmp/panels_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    p_ = std::make_unique<platform::HeadlessPlatform>(dir_);
    p_->OpenGraphicsWindow(1024, 768, 0, 60, 0);
    p_->SetBudget(1000, 10'000'000);
    g_ = std::make_unique<GameState>();
  }
  // A fresh game on the same platform, no button held, the built-in
  // random source back: for tables of cases.
  void NewGame() {
    g_ = std::make_unique<GameState>();
    p_->HoldButton(1, false);
    p_->HoldButton(2, false);
    p_->SetRandomSource(nullptr);
    p_->PresentFrame();  // a fresh log of texts
    p_->ClearFrame();
  }
  void TearDown() override {
    p_->SetRandomSource(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A picture of `count` cells of w x h in one row; colour(cell, x, y) in
  // 0xAARRGGBB, 0 for a pixel that is not drawn.
  template <typename F>
  int Grid(const std::string& name, int w, int h, int count, F colour) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * count * h);
    for (int n = 0; n < count; ++n)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          px[static_cast<size_t>(y) * w * count + n * w + x] = colour(n, x, y);
    EXPECT_TRUE(platform::WritePngFile(dir_ + "/" + name, w * count, h, px));
    const int handle =
        p_->LoadGridImage(name, w, h, 0, count, platform::kSharp);
    EXPECT_GT(handle, 0) << name;
    return handle;
  }
  int Solid(const std::string& name, int w, int h, uint32_t colour) {
    return Grid(name, w, h, 1, [colour](int, int, int) { return colour; });
  }

  // A live unit on view hex (c, r).
  void PutUnit(int c, int r, int id, int facing = 0) {
    g_->viewMap(c, r, slot::unitId) = id;
    g_->viewValues(c, r, slot::unitIdCopy) = id;
    g_->viewValues(c, r, slot::strength) = 50;
    g_->viewMap(c, r, slot::facing) = facing;
  }
  void SetShields(int c, int r, int bottom, int top, int left, int right) {
    g_->viewMap(c, r, slot::shieldBottom) = bottom;
    g_->viewMap(c, r, slot::shieldTop) = top;
    g_->viewMap(c, r, slot::shieldLeft) = left;
    g_->viewMap(c, r, slot::shieldRight) = right;
  }
  std::vector<int> Shields(int c, int r) const {
    return {g_->viewMap(c, r, slot::shieldBottom),
            g_->viewMap(c, r, slot::shieldTop),
            g_->viewMap(c, r, slot::shieldLeft),
            g_->viewMap(c, r, slot::shieldRight)};
  }

  int TextCount(const std::string& text) const {
    const auto& t = p_->TextsThisFrame();
    return static_cast<int>(std::count(t.begin(), t.end(), text));
  }
  bool TextDrawn(const std::string& text) const { return TextCount(text) > 0; }
  // Where the first text of this frame that begins with `prefix` was
  // drawn; (-1, -1) when none was.
  std::pair<int, int> PlaceOf(const std::string& prefix) const {
    for (const auto& t : p_->PlacedTextsThisFrame())
      if (t.text.rfind(prefix, 0) == 0) return {t.x, t.y};
    return {-1, -1};
  }
  uint32_t At(int x, int y) const { return p_->canvas().Pixel(x, y); }

  std::string dir_;
  std::unique_ptr<platform::HeadlessPlatform> p_;
  std::unique_ptr<GameState> g_;
};

}  // namespace game
