// Scripts of what happens to the buttons and the pointer, and what the
// handlers read meanwhile, replayed on the latch itself and on both back
// ends: one rule for buttons in the tree.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform_test {

// The mouse under test, as a script drives it.
class ScriptedMouse {
 public:
  virtual ~ScriptedMouse() = default;
  // Button 1 (left) or 2 (right) goes down / up where the pointer is.
  virtual void Down(int button) = 0;
  virtual void Up(int button) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // A handler's look at a button, and at the pointer.
  virtual bool Query(int button) = 0;
  virtual int X() = 0;
  virtual int Y() = 0;
  virtual void Present() = 0;
  // A release wait on a button, and a clear of the mouse state.
  virtual void Wait(int button) = 0;
  virtual void Clear() = 0;
};

// Places are digits: '5' moves the pointer to (150, 250).
constexpr int PlaceX(int digit) { return 100 + 10 * digit; }
constexpr int PlaceY(int digit) { return 200 + 10 * digit; }

// 'd' down, 'u' up, 'q' a handler's query and 'w' a release wait that
// took the press, of the left button; 'D', 'U', 'Q' and 'W' the same of
// the right one. '|' a frame presented, 'c' the mouse state cleared, a
// digit the pointer moved there, 'p' a look at the pointer; spaces are for
// the eye. Returns what each query read ("1" held, "0" not) and the place
// each look at the pointer found ('?' for none), with a '|' between
// frames.
inline std::string Replay(ScriptedMouse& m, std::string_view script) {
  std::string read;
  for (char step : script) {
    if (step >= '0' && step <= '9') {
      m.MoveTo(PlaceX(step - '0'), PlaceY(step - '0'));
      continue;
    }
    switch (step) {
      case 'd': m.Down(1); break;
      case 'u': m.Up(1); break;
      case 'D': m.Down(2); break;
      case 'U': m.Up(2); break;
      case 'q': read += m.Query(1) ? '1' : '0'; break;
      case 'Q': read += m.Query(2) ? '1' : '0'; break;
      case 'p': {
        const int x = m.X(), y = m.Y(), digit = (x - PlaceX(0)) / 10;
        const bool place = digit >= 0 && digit <= 9 && x == PlaceX(digit) &&
                           y == PlaceY(digit);
        read += place ? static_cast<char>('0' + digit) : '?';
        break;
      }
      case '|':
        m.Present();
        read += '|';
        break;
      case 'w': m.Wait(1); break;
      case 'W': m.Wait(2); break;
      case 'c': m.Clear(); break;
    }
  }
  return read;
}

struct MouseScript {
  const char* what;
  const char* script;
  const char* read;
};

// Most scripts have three handlers query the button in every frame.
// clang-format off
inline const std::vector<MouseScript> kMouseScripts = {
    {"a tap before the frame's first query",
     "du qqq| qqq|",           "111|000|"},
    // A press after a frame's first look is the next frame's, so it never
    // reaches a later handler before an earlier one.
    {"a tap between two queries",
     "q du qq| qqq| qqq|",     "000|111|000|"},
    {"a tap after the frame's last query",
     "qqq du | qqq| qqq|",     "000|111|000|"},
    {"held across frames from before the first query",
     "d qqq| qqq| qqq| u qqq|", "111|111|111|000|"},
    {"held across frames from between two queries",
     "q d qq| qqq| qqq| u qqq|", "000|111|111|000|"},
    {"held, let go of in the next frame before its queries",
     "q d qq| u qqq| qqq|",    "000|111|000|"},
    {"held, let go of in the frame after the whole one",
     "q d qq| qqq| u qqq|",    "000|111|000|"},
    {"taken by a release wait in the frame after it came",
     "q du q| q w q| qqq|",    "00|1 0|000|"},
    {"held, taken by a release wait that waits for the release",
     "d q uw qq| qqq|",        "100|000|"},
    {"taken by a release wait before any query",
     "du w qqq|",              "000|"},
    // After a wait took a held press the frame reads on, each press as it
    // comes; what the frame read is not read again.
    {"a press after a release wait reaches the later handlers, once",
     "d q uw d qq| u qqq| qqq|", "111|000|000|"},
    {"the frame after a release wait took a held press reads as ever",
     "d q uw | q du q| q|",    "1|00|1|"},
    {"a tap after a release wait took a held press: its frame only",
     "d q uw du qq| qqq|",     "111|000|"},
    {"the other button's press after a release wait took a held press",
     "Q d q uw D Q| Q| U Q|",  "011|1|0|"},
    {"the other button's press before a release wait took a held press",
     "Q D d q uw Q| Q| U Q|",  "011|1|0|"},
    {"no other press after a release wait took a tap",
     "5 du q p w 7 d q p| qp u|", "1505|17|"},
    {"cleared with the mouse state",
     "q du c qq| qqq|",        "000|000|"},
    {"held at a clear: read on until let go of, and no tap after",
     "d c q| u q|",            "1|0|"},
    {"a clear forgets the frame's tap, and the frame takes no other",
     "5 du qp c 6 DU Qp| Qp|", "15 06|16|"},
    {"a second press while the frame reads the first",
     "du q du qq| qqq| qqq|",  "111|111|000|"},
    {"two taps before the first query of their frame: two frames",
     "du du qqq| qqq| qqq|",   "111|111|000|"},
    // A tap is for the frames that look at its button.
    {"frames that look at no button forget a tap",
     "du | | qqq| qqq|",       "||000|000|"},
    {"a tap kept for the next frame, which looks at no button: forgotten",
     "q du q| | qqq| qqq|",    "00||000|000|"},
    {"a tap across a frame that looks at the other button only: forgotten",
     "5 du 7 Q| qp|",          "0|07|"},
    // A press still held is the button's state, not a tap.
    {"held across frames that look at the other button or none, let go of",
     "5 d Q| | 6 u 7 qp| qp|", "0||16|07|"},
    {"held across frames that look at the other button or none, still held",
     "5 d Q| | 7 qp| u qp|",   "0||17|07|"},
    // Where the handlers find the pointer.
    {"a tap, then a move: its frame reads the tap's place",
     "5 du 7 qp qp| qp|",      "1515|07|"},
    {"a tap between queries, then a move: the next frame reads its place",
     "5 qp du 7 qp| qp qp| qp|", "0507|1515|07|"},
    {"a tap after the last query, then a move",
     "5 qp du 7 | qp qp| qp|", "05|1515|07|"},
    {"a tap in a frame without a query, then a move",
     "5 du 7 | | qp| qp|",     "||07|07|"},
    {"a release wait keeps the place for the rest of its frame",
     "5 du 7 qp w qp| qp|",    "1505|07|"},
    {"cleared, the live pointer reads again",
     "5 du 7 qp c qp|",        "1507|"},
    {"a held button reads the live pointer",
     "5 d 7 qp| 8 qp| u qp|",  "17|18|08|"},
    {"let go of in the frame: its release point, then the live one",
     "5 d qp 6 u 7 qp| qp|",   "1516|07|"},
    {"two taps: each at its own place",
     "5 du 6 du 7 qp| qp| qp|", "15|16|07|"},
    {"two taps after the first query: the next frames, each at its place",
     "5 q du 6 du 7 qp| qp qp| qp| qp|", "007|1515|16|07|"},
    {"a tap after the frame read its button's tap: the next frame's",
     "5 du 7 qp 6 du 8 qp w| qp w| qp|", "1515|16|08|"},
    {"a press after the frame read its button's tap: the next frame's, live",
     "5 du 7 qp d 8 qp| qp| u qp|", "1515|18|08|"},
    {"a second tap after the first was taken: the next frame, its place",
     "5 du 7 qp w 6 du 8 qp| qp w| qp|", "150 5|16|08|"},
    {"the pointer read before the tap's query is live",
     "5 du 7 p qp| p|",        "715|7|"},
    // Both buttons: one tap a frame, in the order they were made, each
    // read at its own place; the other button's tap waits for the next
    // frame.
    {"a left tap, then a right one, each taken",
     "5 du 6 DU 7 qp w p Q| q Qp W p| q Q|", "155 0|0 166|00|"},
    {"a right tap, then a left one, each taken",
     "5 DU 6 du 7 qp Qp W p| qp w p Q| q Q|", "07 155|166 0|00|"},
    {"a tap no handler takes, then the other button's",
     "5 du 6 DU 7 qp Qp| qp Qp| qp Qp|", "1505|0716|0707|"},
    {"a tap, with the other button held since before it",
     "6 D 5 du 7 qp Qp| qp Qp| U qp Qp|", "1515|0717|0707|"},
    {"a tap, while a press of the other button that the frame read is held",
     "6 D 5 du 7 Qp qp| Qp qp| U Qp qp|", "1715|1707|0707|"},
    {"the other button's tap after a held press was taken",
     "5 d 6 DU 7 qp u w Qp W p| qp Qp|", "17 16 6|0707|"},
    {"a tap after the other button's, which came after that one's look",
     "Q 5 DU 6 du 7 qp| qp Qp| qp Qp|", "007|0715|1606|"},
    {"a press made after the other button's tap: read from the next frame",
     "5 DU 6 d 7 Qp qp| qp| u qp|", "1505|17|07|"},
    {"the other button let go of after the frame took its tap: a tap, later",
     "D 5 du 7 qp 8 U Qp| Qp|", "1505|18|"},
    {"the other button let go of in the tap's frame: the tap's place holds",
     "6 D Q| Q 5 du 7 qp 8 U Qp|", "1|1 15 15|"},
    {"after a tap's wait, the other's press made after its look: later",
     "Q D du q w Q| Q| U Q|",  "0 1 0|1|0|"},
    {"a held press let go of holds back no press of the other button",
     "d q u D Q| Q| U Q|",     "11|1|0|"},
    {"a press read before reads on at the other button's release place",
     "d q| D Q 5 U 7 q p| u|", "1|115||"},
    {"a tap its frame does not look at is forgotten, and holds no tap back",
     "5 DU 6 du 7 qp| qp| Qp|", "07|16|07|"},
    // Each button reads as the hand holds it, whatever the other does.
    {"both held: both read held",
     "d D q Q| q Q| u q Q| U q Q|", "11|11|01|00|"},
    {"both held from before the first look: each until let go of",
     "6 D 5 d q Q| U q Q| u q Q| q Q|", "11|10|00|00|"},
    {"a press of one button while the other is held",
     "d q| D q Q| q Q| U q Q| u q Q|", "1|11|11|10|00|"},
    {"the other button's tap while a press is held: read in its frame",
     "d q| D U Q q| u Q q| Q q|", "1|11|00|00|"},
    {"a tap on SAVE with the other button held over the panel",
     "6 D Q| Q 5 du 7 qp w| Q|", "1|115|1|"},
    {"let go of while the other button is held: read to its frame's end",
     "6 D 5 d Q q 7 u q p| Qp qp| U qp| qp|", "1117|1707|07|07|"},
    {"held through frames that looked at the other only: one run",
     "D Q| q| du qQ| qQ| U qQ|", "1|0|11|01|00|"},
    // The battle report closes on a press of either button and waits
    // until neither is held.
    {"the report's wait: a tap and the other button held since before it",
     "D du q Q q q w Q U W q Q| q Q|", "11 11 1 00|00|"},
    {"after a release wait took a held press, the next one reads live",
     "5 d qp 6 uw 7 d qp 8 p|", "15 17 8|"},
    {"held at a clear, let go of before a look: no tap",
     "d c u q| q|",            "0|0|"},
    // A lost release: the first press ends where the second is made.
    {"a second press without a release",
     "d q d q u q| q| q|",     "111|1|0|"},
};
// clang-format on

// Spaces out of a script or a reading.
inline std::string Squeezed(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// Every script, each on a fresh mouse from `make` (a pointer to one).
template <class Make>
void ExpectEveryScriptReadsAsWritten(Make make) {
  for (const MouseScript& c : kMouseScripts) {
    auto m = make();
    EXPECT_EQ(Replay(*m, Squeezed(c.script)), Squeezed(c.read))
        << c.what << ": " << c.script;
  }
}

}  // namespace platform_test
