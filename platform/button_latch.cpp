#include "platform/button_latch.h"

namespace platform {

void ButtonLatch::Press() {
  held_ = latched_ = true;
  // Queries already made this frame did not see it.
  seenByWholeFrame_ = false;
}

void ButtonLatch::Release() { held_ = false; }

bool ButtonLatch::Query() {
  if (!queriedThisFrame_) {
    queriedThisFrame_ = true;
    seenByWholeFrame_ = latched_;
  }
  return held_ || latched_;
}

void ButtonLatch::EndFrame() {
  if (seenByWholeFrame_) latched_ = seenByWholeFrame_ = false;
  queriedThisFrame_ = false;
}

void ButtonLatch::Consume() { latched_ = seenByWholeFrame_ = false; }

}  // namespace platform
