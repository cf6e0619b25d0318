/*
 * Runs the program without a screen: scripted events sit in a list sorted by frame, and they take
 * effect from Poll, which every input query calls, and from PresentFrame once it has counted a
 * frame. PresentFrame also copies the canvas, moves the text logs on by one frame, lets go of the
 * buttons that clicks pressed, and checks the frame budget, while Poll checks the total and
 * per-frame poll budgets. A click sets two flags for its button, and these decide whether the next
 * release wait or the next present lets the button go. Each file step of a save is passed to
 * Platform's own version unless a queued failure is due, and it is always logged and handed to the
 * step hook.
 */
#include "platform/headless.h"

#include <algorithm>
#include <string>
#include <utility>

namespace platform {

HeadlessPlatform::HeadlessPlatform(std::string programFolder) {
  SetProgramFolder(std::move(programFolder));
  lastFrame_.Resize(canvas_.width(), canvas_.height());
}

void HeadlessPlatform::OpenGraphicsWindow(int width, int height, int depth,
                                          int /*hertz*/, int /*flags*/) {
  // Opening the window counts as a poll, so script events already due take effect and the call
  // counts against the poll budgets.
  Poll();
  windowOpen_ = true;
  windowW_ = width;
  windowH_ = height;
  // Any non-zero depth reads as full screen; hertz and flags are ignored.
  fullScreen_ = depth != 0;
  canvas_.Resize(width, height);
}

void HeadlessPlatform::CloseGraphicsWindow() { windowOpen_ = false; }

void HeadlessPlatform::SetWindowCaption(std::string_view caption) {
  caption_ = caption;
}

void HeadlessPlatform::HideSystemPointer() {}

void HeadlessPlatform::SetPointerPosition(int x, int y) { mouse_.Warp(x, y); }

void HeadlessPlatform::PresentFrame(int /*mode*/) {
  // With pixels off, lastFrame_ keeps the last frame that was drawn.
  if (drawPixels_) lastFrame_.CopyFrom(canvas_);
  if (keepAll_) frames_.push_back(canvas_);
  // The moved-from vectors are cleared so that the next frame starts with empty, well-defined
  // logs.
  textsLast_ = std::move(textsNow_);
  textsNow_.clear();
  placedLast_ = std::move(placedNow_);
  placedNow_.clear();
  mouse_.EndFrame();
  // A click's button goes up with the end of the frame it was pressed in.
  for (int b = 1; b <= 2; ++b) {
    // Only a scripted click sets this flag. Its release-wait flag is cleared too, so a later
    // WaitForButtonRelease does not release the button a second time.
    if (clickUpAtPresent_[b]) {
      clickUpAtPresent_[b] = false;
      releaseOnWait_[b] = false;
      mouse_.Release(b);
    }
  }
  ++framesPresented_;
  pollsThisFrame_ = 0;
  // The count is checked after it is raised: with a budget of 100000, the 100001st present throws,
  // after that frame has been captured.
  if (framesPresented_ > maxFrames_) {
    throw HeadlessBudgetExceeded("headless run exceeded its budget of " +
                                 std::to_string(maxFrames_) +
                                 " presented frames");
  }
  // Events due at the new count take effect before the hook runs. Events the hook adds for the
  // current frame take effect at the next poll.
  ApplyDueEvents();
  if (hook_) hook_(*this, framesPresented_);
}

int HeadlessPlatform::ConsumeKeyPresses(int key) {
  Poll();
  if (key < 0 || key >= 256) return 0;
  // Reading zeroes the count, so each press is seen once: after PressKeyAt(3, k, 2) and three
  // presents, the first call returns 2 and the next returns 0.
  return std::exchange(keyCounts_[key], 0);
}

int HeadlessPlatform::ConsumeKeyRepeats(int key) {
  Poll();
  if (key < 0 || key >= 256) return 0;
  return std::exchange(keyRepeats_[key], 0);
}

void HeadlessPlatform::ClearKeyboardState() {
  // The poll comes first, so keys that fall due now are cleared as well.
  Poll();
  std::fill(std::begin(keyCounts_), std::end(keyCounts_), 0);
  std::fill(std::begin(keyRepeats_), std::end(keyRepeats_), 0);
}

void HeadlessPlatform::ClearMouseState() {
  Poll();
  mouse_.Clear();
}

int HeadlessPlatform::PointerX() {
  Poll();
  return mouse_.x();
}

int HeadlessPlatform::PointerY() {
  Poll();
  return mouse_.y();
}

int HeadlessPlatform::MouseButtonHeld(int button) {
  Poll();
  return mouse_.Query(button) ? 1 : 0;
}

void HeadlessPlatform::WaitForButtonRelease(int button) {
  Poll();
  // Only buttons 1 and 2 have flags; any other button returns at once, after the poll.
  if (button != 1 && button != 2) return;
  mouse_.Consume(button);
  if (!mouse_.Held(button)) return;
  // A click or ReleaseOnNextWait marked this button, so it goes up without consulting the script.
  if (releaseOnWait_[button]) {
    mouse_.Release(button);
    releaseOnWait_[button] = false;
    clickUpAtPresent_[button] = false;
    return;
  }
  // No frame passes while the program waits, so the next scripted release
  // of this button is the one that ends the wait.
  for (auto it = events_.begin(); it != events_.end(); ++it) {
    // Event frames are not compared here. The matching release is removed so that it does not
    // apply again later, and every other event stays queued.
    if (it->kind == Event::kUp && it->a == button) {
      events_.erase(it);
      mouse_.Release(button);
      return;
    }
  }
  throw HeadlessBudgetExceeded(
      "WaitForButtonRelease(" + std::to_string(button) + ") at frame " +
      std::to_string(framesPresented_) +
      ": the button is held and nothing in the script releases it");
}

uint32_t HeadlessPlatform::MillisecondClock() {
  // After the poll, 1 frame reads as 16 ms and 3 frames as 50 ms. The long long product keeps
  // frames times 1000 from overflowing an int.
  Poll();
  // 16 or 17 ms per presented frame: exactly 60 frames a second.
  return static_cast<uint32_t>(static_cast<long long>(framesPresented_) * 1000 /
                               60);
}

// Ends the run by unwinding with ProgramEnded{0} instead of leaving the process.
void HeadlessPlatform::EndProgram() { throw ProgramEnded{0}; }

void HeadlessPlatform::AddEvent(Event e) {
  // Kept in frame order; events of one frame stay in the order given.
  auto it = std::upper_bound(
      events_.begin(), events_.end(), e.frame,
      [](int frame, const Event& x) { return frame < x.frame; });
  // upper_bound finds the first later frame. With queued frames 2, 5, 5, 7, a new event for frame
  // 5 goes between the second 5 and the 7.
  events_.insert(it, e);
}

void HeadlessPlatform::MovePointerAt(int frame, int x, int y) {
  // The fields are read by kind: a move or click uses a and b as x and y and c as the button, a
  // press or release uses a as the button, and a key or repeat uses a as the key and b as the
  // count.
  AddEvent({frame, Event::kMove, x, y, 0});
}
void HeadlessPlatform::PressButtonAt(int frame, int button) {
  AddEvent({frame, Event::kDown, button, 0, 0});
}
void HeadlessPlatform::ReleaseButtonAt(int frame, int button) {
  AddEvent({frame, Event::kUp, button, 0, 0});
}
void HeadlessPlatform::PressKeyAt(int frame, int key, int count) {
  AddEvent({frame, Event::kKey, key, count, 0});
}
void HeadlessPlatform::RepeatKeyAt(int frame, int key, int count) {
  AddEvent({frame, Event::kRepeat, key, count, 0});
}
void HeadlessPlatform::ClickAt(int frame, int x, int y, int button) {
  AddEvent({frame, Event::kClick, x, y, button});
}

void HeadlessPlatform::SetPointer(int x, int y) { mouse_.Move(x, y); }

void HeadlessPlatform::HoldButton(int button, bool held) {
  if (button != 1 && button != 2) return;
  if (held) {
    mouse_.PressAtOnce(button);
  } else {
    // Both flags are cleared, so a click still pending cannot release the button again at the next
    // present or wait.
    mouse_.Release(button);
    releaseOnWait_[button] = clickUpAtPresent_[button] = false;
  }
}

void HeadlessPlatform::PressKey(int key, int count) {
  // Keys outside 0..255 and counts of zero or less are ignored.
  if (key < 0 || key >= 256 || count <= 0) return;
  keyCounts_[key] += count;
}

void HeadlessPlatform::RepeatKey(int key, int count) {
  if (key < 0 || key >= 256 || count <= 0) return;
  keyRepeats_[key] += count;
}

void HeadlessPlatform::ReleaseOnNextWait(int button) {
  if (button != 1 && button != 2) return;
  // Unlike a click, this press is not released by a present, only by a release wait or an explicit
  // release.
  mouse_.PressAtOnce(button);
  releaseOnWait_[button] = true;
}

void HeadlessPlatform::SetFrameHook(
    std::function<void(HeadlessPlatform&, int)> hook) {
  hook_ = std::move(hook);
}

void HeadlessPlatform::SetBudget(int maxFrames, long long maxPolls) {
  maxFrames_ = maxFrames;
  maxPolls_ = maxPolls;
}

bool HeadlessPlatform::LastFrameHasText(std::string_view text) const {
  // The match is on a substring: "Score" finds a text drawn as "Score: 10".
  return std::any_of(
      textsLast_.begin(), textsLast_.end(),
      [&](const std::string& t) { return t.find(text) != std::string::npos; });
}

bool HeadlessPlatform::SaveCanvasPng(const std::string& hostPath) const {
  // Writes the frame captured at the last present, not the canvas being drawn now.
  return WritePngFile(hostPath, lastFrame_.width(), lastFrame_.height(),
                      lastFrame_.PackedPixels());
}

void HeadlessPlatform::OnTextDrawn(std::string_view text, int x, int y) {
  // Both logs get one entry per draw, so they stay in step.
  textsNow_.emplace_back(text);
  placedNow_.push_back({std::string(text), x, y});
}

void HeadlessPlatform::Poll() {
  // The total budget is checked before the per-frame one, and both counts rise on every poll.
  if (++polls_ > maxPolls_) {
    throw HeadlessBudgetExceeded(
        "headless run exceeded its budget of " + std::to_string(maxPolls_) +
        " input polls at frame " + std::to_string(framesPresented_) +
        " (a loop waiting for input the script never gives?)");
  }
  // A negative limit, the default -1, turns this check off. The message names the frame being
  // drawn, which is one past the count presented.
  if (++pollsThisFrame_ > maxPollsPerFrame_ && maxPollsPerFrame_ >= 0) {
    throw HeadlessBudgetExceeded(
        "frame " + std::to_string(framesPresented_ + 1) + " polled input " +
        std::to_string(maxPollsPerFrame_) + " times without being presented");
  }
  // The list is sorted, so checking the front is enough to know whether anything is due.
  if (!events_.empty() && events_.front().frame <= framesPresented_)
    ApplyDueEvents();
}

void HeadlessPlatform::ApplyDueEvents(bool dropPresses) {
  size_t n = 0;
  // Due events form a prefix of the sorted list. They are erased in one step after the loop, so
  // the references taken here stay valid.
  while (n < events_.size() && events_[n].frame <= framesPresented_) {
    const Event& e = events_[n++];
    // During a lock wait, a click only moves the pointer; presses, keys and repeats are dropped,
    // and releases and moves are kept.
    if (dropPresses && e.kind == Event::kClick) {
      mouse_.Move(e.a, e.b);
      continue;
    }
    if (dropPresses && (e.kind == Event::kDown || e.kind == Event::kKey ||
                        e.kind == Event::kRepeat))
      continue;
    switch (e.kind) {
      case Event::kMove: mouse_.Move(e.a, e.b); break;
      case Event::kDown: mouse_.Press(e.a); break;
      case Event::kUp:
        mouse_.Release(e.a);
        // The flag arrays are indexed only for buttons 1 and 2.
        if (e.a == 1 || e.a == 2)
          releaseOnWait_[e.a] = clickUpAtPresent_[e.a] = false;
        break;
      case Event::kKey: PressKey(e.a, e.b); break;
      case Event::kRepeat: RepeatKey(e.a, e.b); break;
      case Event::kClick:
        mouse_.Press(e.c, e.a, e.b);
        // The button goes up at whichever comes first, the next release wait or the next present.
        if (e.c == 1 || e.c == 2) {
          releaseOnWait_[e.c] = true;
          clickUpAtPresent_[e.c] = true;
        }
        break;
    }
  }
  // Events that the loop skipped were also consumed.
  events_.erase(events_.begin(), events_.begin() + static_cast<long>(n));
}

bool HeadlessPlatform::FailsNow(FileStep::Kind kind) {
  // Each call uses up one queued failure: two FailNextFileStep(kSync) calls fail the next two
  // syncs.
  const auto it = std::find(failNext_.begin(), failNext_.end(), kind);
  if (it == failNext_.end()) return false;
  failNext_.erase(it);
  return true;
}

void HeadlessPlatform::Logged(FileStep step) {
  fileSteps_.push_back(step);
  if (stepHook_) stepHook_(step);
}

void HeadlessPlatform::LockWaitBegins() {
  // Input due before the wait is applied in full. What the hook scripts for this frame waits for
  // LockWaitEnded.
  ApplyDueEvents();
  if (lockWaitHook_) lockWaitHook_(*this);
}

// Applies the wait's input with presses and keys dropped.
void HeadlessPlatform::LockWaitEnded() { ApplyDueEvents(/*dropPresses=*/true); }

std::optional<FolderLock> HeadlessPlatform::LockFolder(std::string_view path) {
  FileStep step{FileStep::kLock, ResolvePath(path), {}, 0, false};
  std::optional<FolderLock> lock;
  // With an injected failure, the real lock is never tried, and the step is logged with ok false.
  if (!FailsNow(step.kind)) lock = Platform::LockFolder(path);
  step.ok = lock.has_value();
  Logged(std::move(step));
  return lock;
}

std::optional<WriteStream> HeadlessPlatform::CreateFileForWriting(
    std::string_view path) {
  FileStep step{FileStep::kCreate, ResolvePath(path), {}, 0, false};
  std::optional<WriteStream> s;
  if (!FailsNow(step.kind)) s = Platform::CreateFileForWriting(path);
  step.ok = s.has_value();
  Logged(std::move(step));
  return s;
}

bool HeadlessPlatform::SyncFile(WriteStream& stream) {
  FileStep step{
      FileStep::kSync, stream.hostPath(), {}, stream.bytesWritten(), false};
  // The bytes are recorded before the sync. The && skips the real sync when a failure is injected.
  step.ok = !FailsNow(step.kind) && Platform::SyncFile(stream);
  // ok is copied out because step is moved into the log.
  const bool ok = step.ok;
  Logged(std::move(step));
  return ok;
}

bool HeadlessPlatform::RenameFile(std::string_view from, std::string_view to) {
  FileStep step{FileStep::kRename, ResolvePath(from), ResolvePath(to), 0,
                false};
  step.ok = !FailsNow(step.kind) && Platform::RenameFile(from, to);
  const bool ok = step.ok;
  Logged(std::move(step));
  return ok;
}

bool HeadlessPlatform::SyncFolder(std::string_view path) {
  FileStep step{FileStep::kFolderSync, ResolvePath(path), {}, 0, false};
  step.ok = !FailsNow(step.kind) && Platform::SyncFolder(path);
  const bool ok = step.ok;
  Logged(std::move(step));
  return ok;
}

}  // namespace platform
