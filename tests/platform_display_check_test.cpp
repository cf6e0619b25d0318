// Without a display each program says so on one line and ends with status
// 1, instead of running on SDL's offscreen driver where nobody sees it; a
// driver the user chose is honoured.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_check.h"
#include "platform_test_util.h"
#include "tests/built_folders.h"

extern char** environ;

namespace {

using platform::DisplayEnvironment;
using platform::NoWindowReason;
using platform_test::ScopedVariable;

TEST(DisplayCheck, ReasonNamesTheMissingDisplayOrIsEmpty) {
  struct Case {
    const char *videoDriver, *display, *wayland;
    const char* driver;  // SDL's pick; null before it starts
    const char* reason;  // the reason's start; null for a window
  };
  // clang-format off
  const Case cases[] = {
      // Before SDL starts: only no display at all is known.
      {nullptr,     nullptr, nullptr, nullptr,     "no display: DISPLAY is not set;"},
      {nullptr,     ":0",    nullptr, nullptr,     nullptr},
      {nullptr,     nullptr, "w-0",   nullptr,     nullptr},
      // The user's choice stands, whatever it is and whatever SDL picks.
      {"dummy",     nullptr, nullptr, nullptr,     nullptr},
      {"dummy",     nullptr, nullptr, "dummy",     nullptr},
      {"KMSDRM",    nullptr, nullptr, "KMSDRM",    nullptr},
      {"offscreen", ":0",    nullptr, "offscreen", nullptr},
      // A display that answers.
      {nullptr,     ":0",    nullptr, "x11",       nullptr},
      {nullptr,     nullptr, "w-0",   "wayland",   nullptr},
      {nullptr,     ":0",    "w-0",   "wayland",   nullptr},
      // SDL fell back to a driver that shows nothing.
      {nullptr,     ":9",    nullptr, "offscreen", "no display: the X display \":9\" cannot be opened;"},
      {nullptr,     ":9",    nullptr, "dummy",     "no display: the X display \":9\""},
      {nullptr,     ":9",    nullptr, "evdev",     "no display: the X display \":9\""},
      {nullptr,     ":9",    nullptr, "kmsdrm",    "no display: the X display \":9\""},
      {nullptr,     nullptr, "w-9",   "offscreen", "no display: the Wayland display \"w-9\" cannot be opened;"},
      {nullptr,     ":9",    "w-9",   "KMSDRM",    "no display: neither the X display \":9\" nor the Wayland display \"w-9\""},
      {nullptr,     nullptr, nullptr, "offscreen", "no display: DISPLAY is not set;"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "SDL_VIDEODRIVER=" << (c.videoDriver ? c.videoDriver : "-")
                 << " DISPLAY=" << (c.display ? c.display : "-")
                 << " WAYLAND_DISPLAY=" << (c.wayland ? c.wayland : "-")
                 << " started " << (c.driver ? c.driver : "-"));
    const std::string why =
        NoWindowReason({c.videoDriver, c.display, c.wayland}, c.driver);
    if (!c.reason) {
      EXPECT_EQ(why, "");
      continue;
    }
    EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos);
  }
}

TEST(DisplayCheck, AVariableSetEmptyCountsAsNotSet) {
  const ScopedVariable driver("SDL_VIDEODRIVER", "");
  const ScopedVariable display("DISPLAY", "");
  const ScopedVariable wayland("WAYLAND_DISPLAY", "w-1");
  const DisplayEnvironment env = platform::DisplayEnvironmentOfProcess();
  EXPECT_EQ(env.videoDriver, nullptr);
  EXPECT_EQ(env.display, nullptr);
  EXPECT_STREQ(env.waylandDisplay, "w-1");
}

struct Ended {
  bool exited = false;  // else killed after the hang guard's wait
  int status = -1;
  std::string err;
};

// Runs `program` without DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER, its
// standard error read into Ended::err; killed if it is still running after
// `guardSeconds`, so a program that runs on fails instead of hanging.
Ended RunWithoutDisplay(const std::string& program, int guardSeconds) {
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view v(*e);
    if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") ||
        v.starts_with("SDL_VIDEODRIVER="))
      continue;
    env.push_back(*e);
  }
  env.push_back(nullptr);
  int err[2];
  Ended r;
  if (::pipe(err) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(err[1]);
  if (spawned != 0) {
    ::close(err[0]);
    return r;
  }
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(guardSeconds);
  bool open = true;
  while (open && std::chrono::steady_clock::now() < deadline) {
    pollfd fd{err[0], POLLIN, 0};
    if (::poll(&fd, 1, 50) <= 0) continue;
    char buf[512];
    const ssize_t n = ::read(err[0], buf, sizeof buf);
    if (n > 0)
      r.err.append(buf, static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR)
      open = false;
  }
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ::close(err[0]);
      return r;
    }
    ::usleep(10000);
  }
  ::close(err[0]);
  r.exited = WIFEXITED(status);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(DisplayCheck, EachProgramWithoutADisplaySaysSoAndEnds) {
  for (const char* name : {game::test::kMainProgram, game::test::kSoloProgram,
                           game::test::kCompactProgram}) {
    SCOPED_TRACE(name);
    const std::filesystem::path program = game::test::BuiltFolder(name) / name;
    if (!std::filesystem::exists(program))
      GTEST_SKIP() << "no built program at " << program;
    const Ended r = RunWithoutDisplay(program.string(), 30);
    ASSERT_TRUE(r.exited) << "still running: " << r.err;
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("no display: DISPLAY is not set;", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
  }
}

}  // namespace
