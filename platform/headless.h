// The headless twin of the SDL back end: the same canvas and drawing, input
// from a script, frames captured to memory, a virtual clock that advances
// with the presented frames, and a budget that stops a runaway run.
#pragma once

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/button_latch.h"
#include "platform/platform.h"

namespace platform {

// Thrown when a run exceeds its frame or poll budget, or when a scripted
// wait can never end (a release wait on a button nobody will release).
struct HeadlessBudgetExceeded : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A text as drawn: the string and the top-left corner of its first
// character.
struct PlacedText {
  std::string text;
  int x = 0, y = 0;
  bool operator==(const PlacedText&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const PlacedText& t) {
  return os << '"' << t.text << "\" at (" << t.x << "," << t.y << ")";
}

// One step of a safe save on the headless platform: what was done, to
// which file (host paths), and whether it worked.
struct FileStep {
  enum Kind { kLock, kCreate, kSync, kRename, kFolderSync };
  Kind kind = kCreate;
  std::string path;
  std::string to;    // the new name of a rename
  size_t bytes = 0;  // a sync: the bytes written to the file by then
  bool ok = true;
};

class HeadlessPlatform : public Platform {
 public:
  // programFolder: where grafix/, modules/ and userstuff/ lie.
  explicit HeadlessPlatform(std::string programFolder = ".");

  void OpenGraphicsWindow(int width, int height, int depth, int hertz,
                          int flags) override;
  void CloseGraphicsWindow() override;
  void SetWindowCaption(std::string_view caption) override;
  void HideSystemPointer() override;
  void SetPointerPosition(int x, int y) override;
  void PresentFrame(int mode = -1) override;
  int ConsumeKeyPresses(int key) override;
  int ConsumeKeyRepeats(int key) override;
  void ClearKeyboardState() override;
  void ClearMouseState() override;
  int PointerX() override;
  int PointerY() override;
  int MouseButtonHeld(int button) override;
  void WaitForButtonRelease(int button) override;
  uint32_t MillisecondClock() override;
  [[noreturn]] void EndProgram() override;

  // The file steps of a save are done for real and logged.
  std::optional<FolderLock> LockFolder(std::string_view path) override;
  std::optional<WriteStream> CreateFileForWriting(
      std::string_view path) override;
  bool SyncFile(WriteStream& stream) override;
  bool RenameFile(std::string_view from, std::string_view to) override;
  bool SyncFolder(std::string_view path) override;
  const std::vector<FileStep>& FileSteps() const { return fileSteps_; }
  // The next step of this kind fails without touching the disk.
  void FailNextFileStep(FileStep::Kind kind) { failNext_.push_back(kind); }
  // Called after every step is logged, with the step: a test may act
  // between two steps (another copy's save, a crash).
  void SetFileStepHook(std::function<void(const FileStep&)> hook) {
    stepHook_ = std::move(hook);
  }
  // Called when LockFolder cannot have the lock at once, before it waits
  // (never where it does not wait: a folder that cannot be opened, a wait
  // of 0 ms).
  // Input the hook scripts for the frame now (ClickAt(FramesPresented(),
  // ...)) is input made during the wait: as in the SDL back end, its
  // presses and keys are dropped once the wait is over, and its releases
  // and pointer moves are kept.
  void SetLockWaitHook(std::function<void(HeadlessPlatform&)> hook) {
    lockWaitHook_ = std::move(hook);
  }

  // Script: events take effect when the given number of frames has been
  // presented (frame 0 = before the first present).
  void MovePointerAt(int frame, int x, int y);
  void PressButtonAt(int frame, int button);
  void ReleaseButtonAt(int frame, int button);
  void PressKeyAt(int frame, int key, int count = 1);
  // Auto-repeats of a key held down since an earlier press.
  void RepeatKeyAt(int frame, int key, int count = 1);
  // Moves, presses the button and leaves it held until the next release
  // wait (or the next present) releases it.
  void ClickAt(int frame, int x, int y, int button = 1);

  // Immediate input, for rule tests that poll without presenting: a press
  // made here ends the frame so far, as a present would, so it is read as
  // one made before a frame's first look. (A scripted press that comes
  // after its button's first look in a frame is the next frame's, as in
  // the SDL back end.)
  void SetPointer(int x, int y);
  void HoldButton(int button, bool held);
  void PressKey(int key, int count = 1);
  void RepeatKey(int key, int count = 1);
  // A held button that the next release wait lets go of.
  void ReleaseOnNextWait(int button);

  // Called after every present with the number of frames presented so far;
  // a test may add input or throw from it.
  void SetFrameHook(std::function<void(HeadlessPlatform&, int)> hook);

  // Stops the run with HeadlessBudgetExceeded past these limits.
  void SetBudget(int maxFrames, long long maxPolls);
  // The same for one frame: more input polls than this between two
  // presents means a loop that never returns to the screen.
  void SetPollsPerFrameLimit(long long maxPolls) {
    maxPollsPerFrame_ = maxPolls;
  }

  int FramesPresented() const { return framesPresented_; }
  // Texts drawn since the last present / in the last presented frame.
  const std::vector<std::string>& TextsThisFrame() const { return textsNow_; }
  const std::vector<std::string>& TextsLastFrame() const { return textsLast_; }
  bool LastFrameHasText(std::string_view text) const;
  // The same texts with the places they were drawn at.
  const std::vector<PlacedText>& PlacedTextsThisFrame() const {
    return placedNow_;
  }
  const std::vector<PlacedText>& PlacedTextsLastFrame() const {
    return placedLast_;
  }
  // The canvas as it was at the last present.
  const Canvas& LastFrame() const { return lastFrame_; }
  // Off: the frames from now on are played as ever, every draw checking
  // its picture, frame and clip and logging its text, but no pixel is
  // drawn, and LastFrame stays the last frame drawn. For runs that only
  // look at the game, such as fuzzing, where pixels cost most of a frame.
  void SetPixelsDrawn(bool on) { drawPixels_ = on; }
  // Keep a copy of every presented frame (off by default: memory).
  void KeepAllFrames(bool keep) { keepAll_ = keep; }
  const std::vector<Canvas>& Frames() const { return frames_; }
  bool SaveCanvasPng(const std::string& hostPath) const;

  int windowWidth() const { return windowW_; }
  int windowHeight() const { return windowH_; }
  bool windowOpen() const { return windowOpen_; }
  bool fullScreen() const { return fullScreen_; }
  const std::string& windowCaption() const { return caption_; }

 protected:
  void OnTextDrawn(std::string_view text, int x, int y) override;
  void LockWaitBegins() override;
  void LockWaitEnded() override;

 private:
  struct Event {
    int frame;
    enum Kind { kMove, kDown, kUp, kKey, kRepeat, kClick } kind;
    int a, b, c;
  };
  void Poll();
  // With dropPresses, button presses and keys are left out (a click only
  // moves the pointer).
  void ApplyDueEvents(bool dropPresses = false);
  void AddEvent(Event e);
  // True (and the failure used up) when a step of this kind is to fail.
  bool FailsNow(FileStep::Kind kind);
  // Logs the step and calls the step hook.
  void Logged(FileStep step);

  std::vector<Event> events_;
  std::vector<FileStep> fileSteps_;
  std::vector<FileStep::Kind> failNext_;
  std::function<void(const FileStep&)> stepHook_;
  std::function<void(HeadlessPlatform&)> lockWaitHook_;
  std::function<void(HeadlessPlatform&, int)> hook_;
  int framesPresented_ = 0;
  int maxFrames_ = 100000;
  long long maxPolls_ = 2000000000LL;
  long long polls_ = 0;
  long long maxPollsPerFrame_ = -1;  // none
  long long pollsThisFrame_ = 0;
  // Buttons and pointer read as the SDL back end reads them.
  MouseLatch mouse_;
  bool releaseOnWait_[3] = {false, false, false};
  bool clickUpAtPresent_[3] = {false, false, false};
  int keyCounts_[256] = {};
  int keyRepeats_[256] = {};
  std::vector<std::string> textsNow_, textsLast_;
  std::vector<PlacedText> placedNow_, placedLast_;
  Canvas lastFrame_;
  bool keepAll_ = false;
  std::vector<Canvas> frames_;
  int windowW_ = 0, windowH_ = 0;
  bool windowOpen_ = false, fullScreen_ = false;
  std::string caption_;
};

}  // namespace platform
