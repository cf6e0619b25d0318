/*
 * Reads SDL_VIDEODRIVER, DISPLAY and WAYLAND_DISPLAY once, then judges from them and the driver
 * SDL started with whether a visible window can open, giving a one-line reason or an empty string.
 */
#include "platform/display_check.h"

#include <strings.h>

#include <cstdlib>

namespace platform {

namespace {

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  // An empty value counts as unset, so callers test only for null.
  return value && *value ? value : nullptr;
}

// SDL's fallbacks when neither X nor Wayland answers: they open no window
// anyone sees, or take over a text console nobody asked for.
bool ShowsNoWindow(const char* driver) {
  for (const char* blind : {"offscreen", "dummy", "evdev", "KMSDRM"})
    if (strcasecmp(driver, blind) == 0) return true;
  return false;
}

}  // namespace

DisplayEnvironment DisplayEnvironmentOfProcess() {
  return {Variable("SDL_VIDEODRIVER"), Variable("DISPLAY"),
          Variable("WAYLAND_DISPLAY")};
}

std::string NoWindowReason(const DisplayEnvironment& env, const char* driver) {
  if (env.videoDriver) return "";
  const std::string x = env.display ? env.display : "";
  const std::string wayland = env.waylandDisplay ? env.waylandDisplay : "";
  // Needs no driver, so this case is caught even before SDL starts.
  if (!env.display && !env.waylandDisplay)
    return "no display: DISPLAY is not set; start the game on a desktop, or "
           "over ssh -X, or choose a video driver with SDL_VIDEODRIVER";
  // With a display named, only a fallback driver shows it failed; a null driver gives no verdict
  // yet.
  if (!driver || !ShowsNoWindow(driver)) return "";
  if (!env.waylandDisplay)
    return "no display: the X display \"" + x +
           "\" cannot be opened; check DISPLAY and that its X server lets "
           "you in";
  if (!env.display)
    return "no display: the Wayland display \"" + wayland +
           "\" cannot be opened; check WAYLAND_DISPLAY and XDG_RUNTIME_DIR";
  // Both displays were named, and neither answered.
  return "no display: neither the X display \"" + x +
         "\" nor the Wayland display \"" + wayland +
         "\" can be opened; check DISPLAY and WAYLAND_DISPLAY";
}

}  // namespace platform
