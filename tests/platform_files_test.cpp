// Streams, text lines, 32-bit integers, file operations and game paths.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless.h"
#include "platform/text.h"
#include "platform_test_util.h"

namespace {

using platform::ReadStream;
using platform_test::TempDir;

// Copies the bytes into a new ReadStream. Callers pass an explicit length when the literal holds a
// zero byte, so the whole literal reaches the stream.
ReadStream StreamOf(std::string_view bytes) {
  return ReadStream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// Missing parent folders are made first, because the ofstream does not create folders and fails
// without reporting it. Binary mode writes the content byte for byte, and the default "x" gives a
// non-empty regular file.
void Touch(const std::string& path, std::string_view content = "x") {
  std::filesystem::create_directories(
      std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// Trace: "ab\r\n" gives "ab", and "cd\0" gives "cd" because a zero byte ends a line. "e\rf\r\n"
// gives "ef" because a CR inside a line is dropped too. A lone "\n" gives "", and the unterminated
// tail ends at the stream's end.
TEST(PlatformStreams, LinesEndAtLfZeroOrEndAndDropEveryCr) {
  // A string_view made from the array alone would stop at the zero after "cd". Subtracting one
  // leaves out the literal's terminating zero.
  static const char kBytes[] = "ab\r\ncd\0e\rf\r\n\n\xE9\xFFz";
  auto s = StreamOf(std::string_view(kBytes, sizeof kBytes - 1));
  EXPECT_EQ(s.StreamReadLine(), "ab");
  EXPECT_EQ(s.StreamReadLine(), "cd");
  EXPECT_EQ(s.StreamReadLine(), "ef");
  EXPECT_EQ(s.StreamReadLine(), "");
  // After the empty line the last three bytes are still unread, so the stream is not yet at its
  // end.
  EXPECT_FALSE(s.StreamAtEnd());
  EXPECT_EQ(s.StreamReadLine(), "\xE9\xFFz");  // one byte, one character
  EXPECT_TRUE(s.StreamAtEnd());
  // Once at the end, every further read gives an empty line and nothing fails.
  EXPECT_EQ(s.StreamReadLine(), "");
  EXPECT_EQ(s.StreamReadLine(), "");

  // A final LF is consumed with its line, so no empty line is left pending after it.
  auto t = StreamOf("last\n");
  EXPECT_EQ(t.StreamReadLine(), "last");
  EXPECT_TRUE(t.StreamAtEnd());
  EXPECT_EQ(t.StreamReadLine(), "");
  EXPECT_TRUE(StreamOf("").StreamAtEnd());
}

// Six bytes, read little-endian: 01 02 03 04 gives 0x04030201. Then 05 06 plus two missing bytes
// read as zero gives 0x0605. Reading past the end does not move the position beyond 6.
TEST(PlatformStreams, ShortStreamReadsMissingBytesAsZero) {
  auto s = StreamOf("\x01\x02\x03\x04\x05\x06");
  EXPECT_EQ(s.StreamReadInt32(), 0x04030201);
  EXPECT_EQ(s.StreamReadInt32(), 0x0605);
  EXPECT_TRUE(s.StreamAtEnd());
  EXPECT_EQ(s.StreamReadInt32(), 0);
  EXPECT_EQ(s.ReadByte(), 0);
  EXPECT_EQ(s.position(), 6u);
}

// The values cover zero, both signs and both extremes of int32_t.
TEST(PlatformFiles, Int32RoundTripIsLittleEndianFourBytes) {
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  const int32_t values[] = {0, 1, -1, 0x12345678, INT_MIN, INT_MAX, -4093};
  {
    // The block ends the writer's life before the same file is opened for reading.
    auto w = p.OpenFileForWriting(".\\out.dat");
    ASSERT_TRUE(w.has_value());
    for (int32_t v : values) w->StreamWriteInt32(v);
    EXPECT_TRUE(w->StreamFlush());
    EXPECT_TRUE(w->StreamClose());
  }
  auto r = p.OpenFileForReading(".\\out.dat");
  ASSERT_TRUE(r.has_value());
  // Seven values of four bytes each make 28 bytes, with nothing added.
  ASSERT_EQ(r->size(), sizeof values);
  // 0x12345678 is the fourth value, so it fills bytes 12 to 15 lowest byte first: 0x78 at 12 and
  // 0x12 at 15.
  EXPECT_EQ(r->bytes()[12], 0x78);
  EXPECT_EQ(r->bytes()[15], 0x12);
  for (int32_t v : values) EXPECT_EQ(r->StreamReadInt32(), v);
  EXPECT_TRUE(r->StreamAtEnd());

  // Writing empties an existing file.
  auto w = p.OpenFileForWriting("out.dat");
  // "out.dat" names the same file as ".\\out.dat". Opening it for writing truncates it, so closing
  // without a write leaves 0 bytes.
  ASSERT_TRUE(w.has_value());
  EXPECT_TRUE(w->StreamClose());
  EXPECT_FALSE(w->StreamClose());  // already closed
  EXPECT_EQ(p.OpenFileForReading("out.dat")->size(), 0u);
}

// Each failure below shows as an empty optional or false, never as an empty result that looks like
// success.
TEST(PlatformFiles, FailuresAreReportedNotHidden) {
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  EXPECT_FALSE(p.OpenFileForReading("missing.dat").has_value());
  EXPECT_FALSE(p.OpenStreamForReading(".\\missing.txt").has_value());
  std::filesystem::create_directories(dir / "folder");
  // A folder at the name is not read as a file.
  EXPECT_FALSE(p.OpenFileForReading("folder").has_value());
  // Opening for writing does not create a missing folder.
  EXPECT_FALSE(p.OpenFileForWriting(".\\nofolder\\x.dat").has_value());

  Touch(dir / "a.tmp", "new");
  Touch(dir / "a.dat", "old");
  // The rename replaces the existing a.dat, as the "new" line read back shows.
  EXPECT_TRUE(p.RenameFile("a.tmp", "a.dat"));
  EXPECT_EQ(p.OpenFileForReading("a.dat")->StreamReadLine(), "new");
  // a.tmp is gone after the first rename, so the second reports failure.
  EXPECT_FALSE(p.RenameFile("a.tmp", "a.dat"));
  EXPECT_TRUE(p.RemoveFile("a.dat"));
  EXPECT_FALSE(p.RemoveFile("a.dat"));
}

TEST(PlatformFiles, SyncAndRenameReportWhetherTheBytesReachedTheDisk) {
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  std::filesystem::create_directories(dir / "sub");
  auto w = p.OpenFileForWriting(".\\sub\\a.tmp");
  ASSERT_TRUE(w.has_value());
  w->StreamWriteInt32(7);
  // A sync on an open writer reports true once its bytes are written through.
  EXPECT_TRUE(w->StreamSync());
  EXPECT_TRUE(w->StreamClose());
  EXPECT_FALSE(w->StreamSync());  // closed
  EXPECT_TRUE(p.RenameFile(".\\sub\\a.tmp", ".\\sub\\a.dat"));
  EXPECT_EQ(p.OpenFileForReading("sub/a.dat")->StreamReadInt32(), 7);
  // The file moves out of sub into the program folder.
  EXPECT_TRUE(p.RenameFile(".\\sub\\a.dat", "a.dat"));
  // The folder of a file is synced, wherever it lies.
  EXPECT_TRUE(p.SyncFolder(".\\sub\\a.dat"));
  EXPECT_TRUE(p.SyncFolder("a.dat"));
  // Syncing fails when the file's folder does not exist.
  EXPECT_FALSE(p.SyncFolder(".\\nofolder\\a.dat"));

  // Bytes the device refuses: the buffered write looked fine, the sync not.
  std::filesystem::create_symlink("/dev/full", dir / "full.dat");
  auto full = p.OpenFileForWriting("full.dat");
  ASSERT_TRUE(full.has_value());
  full->StreamWriteInt32(7);
  EXPECT_FALSE(full->StreamSync());
  // Close fails as well, because the buffered bytes still cannot be written.
  EXPECT_FALSE(full->StreamClose());
}

TEST(PlatformFiles, OnlyRegularFilesAreReadAndNothingBlocks) {
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  platform_test::HangGuard guard(30);
  // Every special kind is made in turn at the same name, x.
  for (platform_test::Special kind : platform_test::kSpecials) {
    SCOPED_TRACE(platform_test::SpecialName(kind));
    ASSERT_TRUE(platform_test::MakeSpecial(dir / "x", kind));
    EXPECT_FALSE(p.OpenFileForReading("x", 4293700).has_value());
    EXPECT_FALSE(p.OpenStreamForReading(".\\x").has_value());
    // LoadWholeImage reports a file it will not load by returning 0.
    EXPECT_EQ(p.LoadWholeImage("x", platform::kSharp), 0);
  }
}

TEST(PlatformFiles, AFileIsReadOnlyAsFarAsItsReaderGoes) {
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  // 30 GiB claimed, none of it on the disk.
  ASSERT_TRUE(platform_test::MakeSparse(dir / "huge.dat", "head", 30LL << 30));
  auto r = p.OpenFileForReading("huge.dat", 4293700);
  ASSERT_TRUE(r.has_value());
  // The read stops at the given limit, however large the file claims to be.
  EXPECT_EQ(r->size(), 4293700u);
  EXPECT_EQ(r->StreamReadLine(), "head");
  auto text = p.OpenStreamForReading("huge.dat");
  ASSERT_TRUE(text.has_value());
  // Without a limit argument, a text stream stops at kMaxTextFileBytes.
  EXPECT_EQ(text->size(), platform::kMaxTextFileBytes);
  // A short file is read whole whatever the limit.
  Touch(dir / "short.txt", "abc");
  EXPECT_EQ(p.OpenFileForReading("short.txt", 4293700)->size(), 3u);
  // A limit below the file's length cuts it: with 2, "abc" gives 2 bytes.
  EXPECT_EQ(p.OpenFileForReading("short.txt", 2)->size(), 2u);
}

// ReadFileBytes reads into one buffer it keeps: each read gives that
// file's bytes alone, never what a longer one left behind, and a file that
// cannot be read gives none.
TEST(PlatformFiles, ReadFileBytesGivesEachFileItsOwnBytes) {
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  platform_test::HangGuard guard(30);
  ASSERT_TRUE(platform_test::MakeSparse(dir / "huge.dat", "head", 30LL << 30));
  Touch(dir / "short.txt", "abc");
  ASSERT_TRUE(
      platform_test::MakeSpecial(dir / "pipe", platform_test::Special::kFifo));
  // Describes one call to ReadFileBytes and what it must return. head holds the first bytes
  // expected.
  struct Read {
    const char* path;
    size_t maxBytes;
    std::optional<size_t> size;  // nullopt: no bytes
    std::string head;
  };
  // The order matters. The short file after the huge one catches leftover bytes, the huge file
  // after a missing one shows a failure leaves no harm, and the cut short file comes last.
  const Read reads[] = {
      {"huge.dat", 4293700, 4293700, "head"},
      {"short.txt", 4293700, 3, "abc"},
      {"missing.dat", 4293700, std::nullopt, ""},
      {"huge.dat", 4293700, 4293700, "head"},
      {"pipe", 4293700, std::nullopt, ""},
      {"short.txt", 2, 2, "ab"},
  };
  for (const Read& r : reads) {
    SCOPED_TRACE(std::string(r.path) + " up to " + std::to_string(r.maxBytes));
    const std::vector<uint8_t>* bytes = p.ReadFileBytes(r.path, r.maxBytes);
    // The pointer is null exactly when no bytes are expected.
    ASSERT_EQ(bytes != nullptr, r.size.has_value());
    if (!bytes) continue;
    ASSERT_EQ(bytes->size(), *r.size);
    // Only the first head.size() bytes are compared, so a 4293700-byte read is not matched in
    // full.
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + r.head.size()),
              r.head);
  }
}

TEST(PlatformStreams, ALongLineKeepsItsFirstCharactersAndEndsWhereItEnds) {
  // The line is three times the line limit, so it must be cut.
  const std::string longLine(3 * platform::kMaxLineChars, 'a');
  auto s = StreamOf(longLine + "F\r\nnext\n" + longLine);
  // Its true last character stays its last.
  EXPECT_EQ(s.StreamReadLine(),
            std::string(platform::kMaxLineChars - 1, 'a') + "F");
  EXPECT_EQ(s.StreamReadLine(), "next");
  // The last line has no terminator and ends at the stream's end, cut to kMaxLineChars.
  EXPECT_EQ(s.StreamReadLine().size(), platform::kMaxLineChars);
  EXPECT_TRUE(s.StreamAtEnd());
  const std::string exact(platform::kMaxLineChars, 'b');
  // A line of exactly kMaxLineChars is returned uncut.
  EXPECT_EQ(StreamOf(exact).StreamReadLine(), exact);
}

TEST(PlatformFiles, ATextFileEndsAtItsLimit) {
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  constexpr size_t kLimit = platform::kMaxTextFileBytes;
  static_assert(kLimit >= size_t{64} << 20);
  // Exactly at the limit: the whole file, its last line included.
  std::string bytes(kLimit - 6, 'a');
  bytes += "\nALPHA";
  Touch(dir / "text.txt", bytes);
  auto readsTwoLines = [&](std::string_view second) {
    auto s = p.OpenStreamForReading("text.txt");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->size(), kLimit);
    // The first line is longer than the line limit and all 'a', so the cut line is kMaxLineChars
    // 'a's.
    EXPECT_EQ(s->StreamReadLine(), std::string(platform::kMaxLineChars, 'a'));
    EXPECT_EQ(s->StreamReadLine(), second);
    EXPECT_TRUE(s->StreamAtEnd());
    EXPECT_EQ(s->position(), kLimit);
    EXPECT_EQ(s->StreamReadLine(), "");
  };
  readsTwoLines("ALPHA");
  // What lies beyond it reads as the end of the file: it cuts a line, or
  // follows the line end that is the limit's last byte.
  const std::string path = dir / "text.txt";
  // Appended bytes lie beyond the limit: "BET" would lengthen ALPHA into ALPHABET, but the read
  // ends at the limit.
  std::ofstream(path, std::ios::binary | std::ios::app) << "BET\nGAMMA\n";
  readsTwoLines("ALPHA");
  // Overwriting the final 'A' with LF ends "ALPH" exactly at the limit, and "BET" after it is
  // never read.
  std::fstream(path, std::ios::binary | std::ios::in | std::ios::out)
      .seekp(kLimit - 1)
      .put('\n');
  readsTwoLines("ALPH");
}

TEST(PlatformFiles, ATextFileReadsLineForLineAsItsBytesInMemory) {
  // Mostly long lines over three buffers' worth, and at the buffers' edges
  // a CR before a LF, a last character before a LF and a zero byte.
  constexpr size_t kBuf = platform::kTextBufferBytes;
  std::string bytes(3 * kBuf + 100, 'a');
  // The generator starts from a fixed seed, so every run writes the same bytes.
  uint32_t r = 1;
  for (char& c : bytes) {
    r = r * 1103515245u + 12345u;
    // pick falls in 0 to 1999. LF and zero each come once in 2000 bytes, so lines average about
    // 1000 bytes. CR comes 199 times, 0x80 700 times and 'F' 10 times in 2000, and 'a' fills the
    // rest.
    const uint32_t pick = (r >> 16) % 2000;
    c = pick == 0    ? '\n'
        : pick == 1  ? '\0'
        : pick < 200 ? '\r'
        : pick < 900 ? '\x80'
        : pick < 910 ? 'F'
                     : 'a';
  }
  // CR is the first buffer's last byte and LF the second buffer's first byte.
  bytes.replace(kBuf - 1, 2, "\r\n");
  // 'F' is the second buffer's last byte and LF the third buffer's first.
  bytes.replace(2 * kBuf - 1, 2, "F\n");
  // A zero byte is the first byte after three buffers.
  bytes[3 * kBuf] = '\0';
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  Touch(dir / "text.txt", bytes);
  auto file = p.OpenStreamForReading("text.txt");
  ASSERT_TRUE(file.has_value());
  // The same bytes read from memory are the reference: every line and position must match.
  auto memory = StreamOf(bytes);
  int lines = 0;
  while (!memory.StreamAtEnd()) {
    SCOPED_TRACE(lines);
    ASSERT_FALSE(file->StreamAtEnd());
    ASSERT_EQ(file->StreamReadLine(), memory.StreamReadLine());
    // Equal positions show that both readers consumed the same dropped CRs and terminators.
    ASSERT_EQ(file->position(), memory.position());
    ++lines;
  }
  EXPECT_TRUE(file->StreamAtEnd());
  // This confirms the bytes really split into many lines.
  EXPECT_GT(lines, 100);
}

TEST(PlatformFiles, ATextFileIsReadThroughABufferNotWhole) {
  if (platform_test::kSanitized)
    GTEST_SKIP() << "expected under the sanitizers: they reserve more address "
                    "space than the limit this test sets";
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  // One line as long as the limit, then a line of its own.
  Touch(dir / "text.txt",
        std::string(platform::kMaxTextFileBytes - 4, 'x') + "F\nOK");
  // The child process takes the address-space limit, so the test runner keeps its own. 8 MiB
  // cannot hold a file of at least 64 MiB, so success means the file was read through a buffer.
  // back() == 'F' checks the long line's true last character.
  EXPECT_EXIT(
      {
        platform_test::LimitAddressSpace(8 << 20);
        auto s = p.OpenStreamForReading("text.txt");
        const bool ok = s && s->StreamReadLine().back() == 'F' &&
                        s->StreamReadLine() == "OK" && s->StreamAtEnd();
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(PlatformFiles, ANewFileIsMadeOnlyWhereNothingButAStaleFileStood) {
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  Touch(dir / "elsewhere", "keep");
  // Gives true only when the file was created and closing it reported success.
  auto written = [&](const char* name) {
    auto w = p.CreateFileForWriting(name);
    if (!w) return false;
    w->WriteBytes("new", 3);
    return w->StreamClose();
  };
  // A link, a folder or a pipe at the name: nothing is made or followed.
  std::filesystem::create_symlink(dir / "elsewhere", dir / "link.tmp");
  std::filesystem::create_symlink(dir / "nothing", dir / "dangling.tmp");
  std::filesystem::create_directory(dir / "folder.tmp");
  ASSERT_TRUE(platform_test::MakeSpecial(dir / "fifo.tmp",
                                         platform_test::Special::kFifo));
  for (const char* name :
       {"link.tmp", "dangling.tmp", "folder.tmp", "fifo.tmp"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(written(name));
  }
  // The link itself is left a link, not replaced by a file.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.tmp"));
  // Creating through the dangling link did not make its target.
  EXPECT_FALSE(std::filesystem::exists(dir / "nothing"));
  // A regular file there, even one linked from elsewhere, is replaced by
  // a new file: the other name keeps its bytes.
  Touch(dir / "stale.tmp", "stale stale");
  // A hard link shares elsewhere's bytes. Writing into it in place would change "keep", so a new
  // file must replace it.
  std::filesystem::create_hard_link(dir / "elsewhere", dir / "hard.tmp");
  for (const char* name : {"stale.tmp", "hard.tmp", "fresh.tmp"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(written(name));
    EXPECT_EQ(p.OpenFileForReading(name)->StreamReadLine(), "new");
  }
  EXPECT_EQ(p.OpenFileForReading("elsewhere")->StreamReadLine(), "keep");
  // Made with the usual permissions.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  EXPECT_TRUE(written("mode.tmp"));
  // The mode is 0666 minus the mask: with a mask of 022 that is 0644.
  EXPECT_EQ(static_cast<mode_t>(
                std::filesystem::status(dir / "mode.tmp").permissions()),
            0666 & ~mask);
}

// Removing takes the entry itself: a link, never what it points to, and
// never a folder.
TEST(PlatformFiles, RemovingAnEntryNeverReachesPastItNorTakesAFolder) {
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  Touch(dir / "elsewhere", "keep");
  std::filesystem::create_symlink(dir / "elsewhere", dir / "link");
  std::filesystem::create_symlink(dir / "nothing", dir / "dangling");
  ASSERT_TRUE(
      platform_test::MakeSpecial(dir / "fifo", platform_test::Special::kFifo));
  ASSERT_TRUE(platform_test::MakeSpecial(dir / "socket",
                                         platform_test::Special::kSocket));
  // symlink_status checks the entry itself, so a removed link counts as gone even if its target
  // exists.
  for (const char* name : {"link", "dangling", "fifo", "socket"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(p.RemoveFile(name));
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::symlink_status(dir / name)));
  }
  EXPECT_EQ(p.OpenFileForReading("elsewhere")->StreamReadLine(), "keep");
  std::filesystem::create_directory(dir / "folder");
  // Removing a folder fails and leaves it in place.
  EXPECT_FALSE(p.RemoveFile("folder"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
}

// A folder lock keeps every other lock on that folder out, in this process
// as in another, until it ends; other folders stay free.
TEST(PlatformFiles, AFolderLockKeepsOtherLocksWaitingUntilItEnds) {
  TempDir dir;
  std::filesystem::create_directories(dir / "sub");
  const std::string inDir = dir / "a.dat", inSub = dir / "sub/a.dat";
  // A wait of 0 tries once and gives up at once.
  auto first = platform::LockFolderOf(inDir, 0);
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->held());
  // Another file in the same folder needs the same lock.
  EXPECT_FALSE(platform::LockFolderOf(dir / "b.dat", 0).has_value());
  EXPECT_FALSE(platform::LockFolderOf(inDir, 30).has_value());
  // A subfolder has a lock of its own.
  EXPECT_TRUE(platform::LockFolderOf(inSub, 0).has_value());
  EXPECT_FALSE(platform::LockFolderOf(dir / "nofolder/a.dat", 0).has_value());
  // The child process exits with 0 only if it cannot take the lock either.
  EXPECT_EXIT(std::exit(platform::LockFolderOf(inDir, 0) ? 1 : 0),
              ::testing::ExitedWithCode(0), "")
      << "another process waits too";

  // A lock waited for is had once its holder lets go.
  std::thread letGo([&] {
    // The sleep lets the wait below begin before the lock is let go.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Resetting the optional ends the first lock.
    first.reset();
  });
  // This waits up to 10000 for the lock to come free.
  auto second = platform::LockFolderOf(inDir, 10000);
  letGo.join();
  ASSERT_TRUE(second.has_value());
  EXPECT_TRUE(second->held());
  second.reset();
  // Once the second lock ends, the folder can be locked again.
  EXPECT_TRUE(platform::LockFolderOf(inDir, 0).has_value());
}

TEST(PlatformFiles, GamePathsResolveInTheProgramFolderExactCaseFirst) {
  TempDir dir;
  platform::HeadlessPlatform p(dir.path());
  Touch(dir / "grafix/Pointer.PNG");
  Touch(dir / "grafix/mark.png");
  // mark.png and MARK.png both exist, so each exact spelling must find its own file.
  Touch(dir / "grafix/MARK.png");
  Touch(dir / "Modules/Module1/userstuff/board.PNG");

  // Backslashes and the leading ".\" of the game's spelling.
  EXPECT_EQ(p.ResolvePath(".\\grafix\\mark.png"), dir / "grafix/mark.png");
  EXPECT_EQ(p.ResolvePath(".\\grafix\\MARK.png"), dir / "grafix/MARK.png");
  // Case differs: each component is matched ignoring case.
  EXPECT_EQ(p.ResolvePath(".\\grafix\\pointer.png"),
            dir / "grafix/Pointer.PNG");
  EXPECT_EQ(p.ResolvePath(".\\modules\\module1\\userstuff\\BOARD.png"),
            dir / "Modules/Module1/userstuff/board.PNG");
  // A file not there yet keeps its spelling in the matched folder.
  EXPECT_EQ(p.ResolvePath(".\\modules\\module1\\userstuff\\save.dat"),
            dir / "Modules/Module1/userstuff/save.dat");
  // A bare name without ".\\" still resolves in the program folder.
  EXPECT_EQ(p.ResolvePath("menu.txt"), dir / "menu.txt");

  // Opening goes through the same case-ignoring match.
  EXPECT_TRUE(p.OpenFileForReading(".\\GRAFIX\\POINTER.PNG").has_value());
}

TEST(PlatformText, HelpersFollowTheGamesRules) {
  EXPECT_EQ(platform::IntToText(0), "0");
  EXPECT_EQ(platform::IntToText(-45), "-45");
  // INT_MIN prints in full, without overflowing on negation.
  EXPECT_EQ(platform::IntToText(INT_MIN), "-2147483648");
  EXPECT_EQ(platform::ConcatText("Range = ", "40"), "Range = 40");
  EXPECT_EQ(platform::RightmostChars("module12F", 1), "F");
  // A count beyond the length gives the whole text, and zero or a negative count gives an empty
  // one.
  EXPECT_EQ(platform::RightmostChars("ab", 5), "ab");
  EXPECT_EQ(platform::RightmostChars("ab", 0), "");
  EXPECT_EQ(platform::RightmostChars("ab", -3), "");
  EXPECT_EQ(platform::CompareTexts("F", "F"), 0);
  // The comparison is case-sensitive.
  EXPECT_NE(platform::CompareTexts("F", "f"), 0);
  EXPECT_EQ(platform::TruncateToInt(-2.75), -2);
  // 12.5 * 1.3 is 16.25, truncated to 16. -2.75 becomes -2, so truncation is toward zero.
  EXPECT_EQ(platform::TruncateToInt(12.5 * 1.3), 16);
  // Values out of range clamp to INT_MAX or INT_MIN.
  EXPECT_EQ(platform::TruncateToInt(1e12), INT_MAX);
  EXPECT_EQ(platform::TruncateToInt(-1e12), INT_MIN);
}

}  // namespace
