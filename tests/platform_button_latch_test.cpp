// A mouse button as the handlers read it: a press reaches every handler of
// at least one whole frame, wherever in the frame it arrives, unless a
// release wait takes it first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/button_latch.h"

namespace {

using platform::ButtonLatch;

// A script of what happens to one button: 'd' down, 'u' up, 'q' a
// handler's query, '|' a frame presented, 'w' a release wait that took
// the press, 'c' the mouse state cleared. Returns what each query read,
// frame by frame: "1" held, "0" not, a '|' between frames.
std::string Replay(const std::string& script) {
  ButtonLatch b;
  std::string read;
  for (char step : script) {
    switch (step) {
      case 'd': b.Press(); break;
      case 'u': b.Release(); break;
      case 'q': read += b.Query() ? '1' : '0'; break;
      case '|':
        b.EndFrame();
        read += '|';
        break;
      case 'w':
      case 'c': b.Consume(); break;
    }
  }
  return read;
}

TEST(ButtonLatch, APressReachesEveryQueryOfAWholeFrame) {
  struct Case {
    const char* what;
    const char* script;
    const char* read;
  };
  // Three handlers query the button in every frame.
  // clang-format off
  const Case cases[] = {
      {"a tap before the frame's first query",
       "du qqq| qqq|",           "111|000|"},
      {"a tap between two queries",
       "q du qq| qqq| qqq|",     "011|111|000|"},
      {"a tap after the frame's last query",
       "qqq du | qqq| qqq|",     "000|111|000|"},
      {"held across frames from before the first query",
       "d qqq| qqq| qqq| u qqq|", "111|111|111|000|"},
      {"held across frames from between two queries",
       "q d qq| qqq| qqq| u qqq|", "011|111|111|000|"},
      {"held, let go of in the next frame before its queries",
       "q d qq| u qqq| qqq|",    "011|111|000|"},
      {"held, let go of in the frame after the whole one",
       "q d qq| qqq| u qqq|",    "011|111|000|"},
      {"taken by a release wait in the frame it came",
       "q du q w q| qqq|",       "01 0|000|"},
      {"held, taken by a release wait that waits for the release",
       "d q uw qq| qqq|",        "100|000|"},
      {"taken by a release wait before any query",
       "du w qqq|",              "000|"},
      {"cleared with the mouse state",
       "q du c qq| qqq|",        "000|000|"},
      {"a second press after the first query of its frame",
       "du q du qq| qqq| qqq|",  "111|111|000|"},
      {"a second press before the first query of its frame",
       "du du qqq| qqq|",        "111|000|"},
      {"frames without a query keep the press",
       "du | | qqq| qqq|",       "||111|000|"},
      {"a query-less frame after a tap between queries",
       "q du q| | qqq| qqq|",    "01||111|000|"},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string script, read;
    for (const char* s = c.script; *s; ++s)
      if (*s != ' ') script += *s;
    for (const char* s = c.read; *s; ++s)
      if (*s != ' ') read += *s;
    EXPECT_EQ(Replay(script), read) << c.what << ": " << c.script;
  }
}

}  // namespace
