// The platform layer: one software canvas, images, text, lines, input,
// windows, random numbers, clock and files. It knows nothing of the game.
// Two back ends share everything but the window, input and clock: SDL2
// (sdl_platform.cpp) and the headless twin used by tests (headless.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

namespace platform {

// Windows virtual-key codes polled by the game; digits are the main keyboard's.
namespace vk {
constexpr int kEnter = 13, kEsc = 27, kSpace = 32;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int k1 = 49, k2 = 50, k3 = 51, k4 = 52, k5 = 53, k6 = 54;
constexpr int kC = 67, kE = 69, kF = 70, kG = 71, kM = 77, kN = 78, kQ = 81,
              kR = 82, kW = 87, kX = 88, kY = 89, kZ = 90;
}  // namespace vk

// Loader flags as the game passes them.
constexpr int kSmooth = -1;  // masked and filtered
constexpr int kSharp = 1;    // masked only

// Thrown by the headless back end's EndProgram so a test can catch it.
struct ProgramEnded {
  int status = 0;
};

class Platform {
 public:
  Platform();
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Windows. The canvas is resized to the window's size on open.
  virtual void OpenGraphicsWindow(int width, int height, int depth, int hertz,
                                  int flags) = 0;
  virtual void CloseGraphicsWindow() = 0;
  // The caption of the open window and of every window opened later.
  virtual void SetWindowCaption(std::string_view caption) = 0;
  virtual void HideSystemPointer() = 0;
  virtual void SetPointerPosition(int x, int y) = 0;
  // Shows the canvas, paced at 60 frames a second. The canvas persists.
  virtual void PresentFrame(int mode = -1) = 0;

  // Input. Every query processes pending window events first (cheaply).
  // First presses of a key since the last look; a held key's auto-repeats
  // are counted apart, by ConsumeKeyRepeats.
  virtual int ConsumeKeyPresses(int key) = 0;
  virtual int ConsumeKeyRepeats(int key) = 0;
  virtual void ClearKeyboardState() = 0;
  virtual void ClearMouseState() = 0;
  virtual int PointerX() = 0;
  virtual int PointerY() = 0;
  // 1 left, 2 right, read as MouseLatch reads them (button_latch.h): 1
  // while the button is held, whatever the other does; a tap (pressed and
  // let go of between looks) for one frame, taps one a frame in the order
  // made, and the pointer where it was let go of. A frame that never looks
  // at a button forgets that button's taps.
  virtual int MouseButtonHeld(int button) = 0;
  // Waits, drawing nothing, until the button is no longer held.
  virtual void WaitForButtonRelease(int button) = 0;

  virtual uint32_t MillisecondClock() = 0;
  [[noreturn]] virtual void EndProgram() = 0;

  // Drawing, on the canvas.
  void ClearFrame();
  void DrawImageFrame(int image, int x, int y, int frame);
  void DrawImageFrameStretched(int image, int x, int y, int w, int h,
                               int frame);
  void DrawTextAt(std::string_view text, int x, int y);
  void DrawLineSegment(int x1, int y1, int x2, int y2, int width = 1);
  void SetDrawRotation(int degrees);

  // Images. Handles start at 1; 0 is no image. Paths are game paths
  // (".\grafix\pointer.png"), resolved as ResolvePath does. A picture
  // too large to load is no image, and says so on stderr.
  // An image keeps the pixels of its top-left keepW x keepH (0: the whole
  // side), all its caller will ever draw of it, yet keeps its whole size:
  // it is drawn, stretched and turned as the whole picture, and only
  // pixels outside the kept part draw as transparent ones. A grid keeps
  // no more than its rows of cells up to its last frame.
  int LoadWholeImage(std::string_view path, int flags, int keepW = 0,
                     int keepH = 0);
  int LoadGridImage(std::string_view path, int cellW, int cellH, int first,
                    int count, int flags);
  // One load of a batch: a whole picture, or a grid as LoadGridImage takes.
  struct ImageLoad {
    std::string path;
    int flags = kSharp;
    bool grid = false;
    int cellW = 0, cellH = 0, first = 0, count = 0;
    int keepW = 0, keepH = 0;
  };
  // Decodes the pictures side by side on several threads. The handles, in
  // the order of the list, are those the same loads one by one would give.
  // A picture that would take the pixels held by all pictures past the
  // budget is refused as one too large; so is one that runs out of memory.
  std::vector<int> LoadImages(const std::vector<ImageLoad>& loads);
  // Pixels the pictures may hold at once (a few times the game's artwork),
  // counted as they keep them.
  static constexpr uint64_t kPictureBudgetPixels = uint64_t{1} << 26;
  uint64_t PicturePixelsHeld() const { return pixelsHeld_; }
  void FreeImage(int image);
  const Image* ImageOf(int image) const;

  // Random numbers, from one shared source (minstd 48271 unless replaced).
  void SeedRandomGenerator(uint32_t seed);
  int RandomInRange(int a, int b);
  // Tests substitute a scripted or counting source; nullptr restores the
  // built-in generator. The source must outlive its use.
  void SetRandomSource(RandomSource* source);
  RandomSource& Random();

  // Files, relative to the program folder. Only a regular file is read: a
  // pipe, socket or device there reads as a missing file, and never
  // blocks. At most maxBytes are read; the rest of a longer file is left.
  std::optional<ReadStream> OpenFileForReading(
      std::string_view path, size_t maxBytes = kMaxTextFileBytes);
  // The same bytes in a buffer the platform keeps for the next such read,
  // valid until then; nullptr where the file cannot be read. A saved game
  // is 4 MB: a fresh buffer for each LOAD costs a page fault every 4 KB.
  const std::vector<uint8_t>* ReadFileBytes(std::string_view path,
                                            size_t maxBytes);
  // A text file, read through a buffer as its lines are asked for and no
  // further than kMaxTextFileBytes.
  std::optional<ReadStream> OpenStreamForReading(std::string_view path);
  std::optional<WriteStream> OpenFileForWriting(std::string_view path);

  // The steps of a safe save, each one virtual so that the headless twin
  // can log them and make them fail.
  // Locks the folder holding `path` while the lock lives, so that copies
  // of the program saving into one folder take turns: a lock already held
  // there is waited for up to folderLockWaitMs_, then nullopt. A folder
  // that cannot be opened is nullopt at once. A file system without locks,
  // or a folder that may not be read, gives one that holds nothing, and
  // the save goes on as it would alone. The window stands still during a
  // wait: once it is over, the back ends drop the presses and keys made
  // during it (LockWaitEnded), so they do not act on what the player no
  // longer sees, and keep the releases and pointer moves. Where nothing
  // waits (a lock had at once, a folder that cannot be opened) nothing is
  // dropped.
  virtual std::optional<FolderLock> LockFolder(std::string_view path);
  // The wait of the program. Short enough that no desktop takes the window
  // for a hung one.
  static constexpr int kFolderLockWaitMs = 2000;
  // Another wait, for tests: one that never runs out before a slow test
  // thread has acted, or none.
  void SetFolderLockWait(int ms) { folderLockWaitMs_ = ms; }
  // Makes a new file at `path`, never through a link nor into an entry
  // already there: a regular file there (a stale one of our own) is
  // removed first, anything else makes it fail.
  virtual std::optional<WriteStream> CreateFileForWriting(
      std::string_view path);
  // Flushes the stream and forces its bytes onto the disk; false if the
  // bytes did not all get there.
  virtual bool SyncFile(WriteStream& stream);
  // Replaces `to` by `from` in one step.
  virtual bool RenameFile(std::string_view from, std::string_view to);
  // Forces the entries of the folder holding `path` onto the disk, so a
  // power cut cannot bring an old entry back. True where the folder cannot
  // be synced (a file system that cannot, a folder that may not be read).
  virtual bool SyncFolder(std::string_view path);
  // Removes the entry at `path` itself: never a folder, nor what a link
  // there points to.
  bool RemoveFile(std::string_view path);
  // Game path to a host path: "\" becomes "/", relative to the program
  // folder, exact case first, then case-insensitive per component.
  std::string ResolvePath(std::string_view path) const;
  void SetProgramFolder(std::string folder);
  const std::string& ProgramFolder() const { return programFolder_; }

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }

 protected:
  // Lets a back end see every text drawn and where (the headless log of
  // texts).
  virtual void OnTextDrawn(std::string_view /*text*/, int /*x*/, int /*y*/) {}
  // LockFolder could not have the lock at once and is about to wait: the
  // input made so far counts. Once the wait is over, the presses and keys
  // made during it are dropped.
  virtual void LockWaitBegins() {}
  virtual void LockWaitEnded() {}
  // How long LockFolder waits: kFolderLockWaitMs, unless SetFolderLockWait
  // set another.
  int folderLockWaitMs_ = kFolderLockWaitMs;
  Canvas canvas_;
  // Off: every draw checks its picture, frame and clip and logs its text
  // as ever, but leaves the canvas alone (the headless twin's
  // SetPixelsDrawn).
  bool drawPixels_ = true;

 private:
  std::vector<std::unique_ptr<Image>> images_;
  uint64_t pixelsHeld_ = 0;  // by the images in images_
  MinStdRandom builtinRandom_;
  RandomSource* random_;
  std::string programFolder_ = ".";
  int rotation_ = 0;  // degrees, as last set
  // Per-draw sample tables, kept to spare an allocation per draw.
  std::vector<int> scratchCols_, scratchRows_, scratchK_;
  std::vector<uint8_t> fileBytes_;  // the last ReadFileBytes
};

// The SDL2 back end. Finds the program folder from /proc/self/exe and makes
// it the current directory.
std::unique_ptr<Platform> CreateSdlPlatform();

}  // namespace platform
