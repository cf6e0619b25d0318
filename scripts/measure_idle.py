#!/usr/bin/env python3
"""The real program under Xvfb, run by measure-idle.sh.

1. In a window: the CPU time it takes per presented frame on an idle play
   screen, its share of one core, the rhythm of the frames and its peak
   resident size; and that the window shows the frame 1:1.
2. In full screen, without a window manager and then with openbox: that the
   frame is scaled to the screen with its aspect kept, and that the pointer
   is mapped back into the frame (pointing at a menu row shows its preview).
"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H = 1280, 1024
FRAME_W, FRAME_H = 1024, 768


def log(text):
    print(text, flush=True)


class X:
    """An Xvfb display, with xdotool and xwd pointed at it."""

    def __init__(self, number):
        self.name = ":%d" % number
        self.env = dict(os.environ, DISPLAY=self.name)
        self.server = subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0",
             "%dx%dx24" % (SCREEN_W, SCREEN_H), "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=self.env,
                              stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                return
            time.sleep(0.05)
        raise SystemExit("Xvfb %s did not start" % self.name)

    def close(self):
        stop(self.server)

    def tool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def shot(self):
        """The screen as (bytes per pixel, bytes per line, pixel bytes)."""
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env,
                              check=True, stdout=subprocess.PIPE).stdout
        h = struct.unpack(">25I", data[:100])
        header, bits, line, colours = h[0], h[11], h[12], h[19]
        return bits // 8, line, data[header + 12 * colours:]


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def lit(shot, x, y):
    step, line, px = shot
    o = y * line + x * step
    return px[o] | px[o + 1] | px[o + 2]


def bounds(shot):
    """The box around every pixel that is not black: x0, y0, x1, y1."""
    xs, ys = [], []
    for y in range(SCREEN_H):
        for x in range(0, SCREEN_W, 2):
            if lit(shot, x, y):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def changed(a, b, box):
    """Share of the pixels in box (x0, y0, x1, y1) that differ."""
    x0, y0, x1, y1 = box
    step, line, pa = a
    pb = b[2]
    n = same = 0
    for y in range(y0, y1, 2):
        for x in range(x0, x1, 2):
            o = y * line + x * step
            n += 1
            same += pa[o:o + 3] == pb[o:o + 3]
    return 1 - same / n


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def peak_resident_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for row in f:
            if row.startswith("VmHWM:"):
                return int(row.split()[1])
    return 0


def frame_times(path):
    with open(path, "rb") as f:
        data = f.read()
    return list(struct.unpack("<%dQ" % (len(data) // 8), data[:len(data) // 8 * 8]))


class Game:
    def __init__(self, x, program, shim, clock_log):
        env = dict(x.env)
        if shim:
            env["LD_PRELOAD"] = shim
            env["FRAME_CLOCK_LOG"] = clock_log
        self.x = x
        self.process = subprocess.Popen([program], env=env,
                                        stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.pid = self.process.pid
        # The screen-mode question's window.
        deadline = time.time() + 20
        while time.time() < deadline:
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                env=x.env, stdout=subprocess.PIPE,
                stderr=subprocess.DEVNULL).stdout.split()
            if found:
                time.sleep(0.3)
                return
            if self.process.poll() is not None:
                raise SystemExit("%s ended at start-up" % program)
            time.sleep(0.05)
        raise SystemExit("%s opened no window" % program)

    def answer(self, key):
        # Keys go to the window under the pointer when nothing has focus.
        self.x.tool("mousemove", SCREEN_W // 2, SCREEN_H // 2)
        self.x.tool("key", key)
        time.sleep(1.5)

    def close(self):
        stop(self.process)


class Checks:
    def __init__(self):
        self.failed = []

    def check(self, ok, what):
        log("  %s  %s" % ("ok  " if ok else "FAIL", what))
        if not ok:
            self.failed.append(what)


def windowed(x, args, checks, work):
    log("Window, idle play screen, %g s:" % args.seconds)
    clock_log = os.path.join(work, "frames.bin")
    game = Game(x, args.program, args.shim, clock_log)
    try:
        game.answer("n")
        ox, oy = (SCREEN_W - FRAME_W) // 2, (SCREEN_H - FRAME_H) // 2
        menu = x.shot()
        box = bounds(menu)
        checks.check(box is not None and box[0] >= ox and box[1] >= oy and
                     box[2] <= ox + FRAME_W and box[3] <= oy + FRAME_H and
                     box[2] - box[0] > FRAME_W * 0.9 and
                     box[3] - box[1] > FRAME_H * 0.9,
                     "the window shows the whole frame 1:1 at (%d,%d): "
                     "drawn within %s" % (ox, oy, box))
        # The first scenario, then the pointer off its buttons.
        x.tool("mousemove", ox + 100, oy + 102)
        x.tool("click", 1)
        time.sleep(3)
        x.tool("mousemove", ox + 600, oy + 400)
        time.sleep(0.5)
        play = x.shot()
        checks.check(changed(menu, play, (ox, oy, ox + FRAME_W, oy + FRAME_H))
                     > 0.2, "the play screen is shown")

        start_frames = len(frame_times(clock_log))
        t0, c0 = time.monotonic(), cpu_ticks(game.pid)
        time.sleep(args.seconds)
        t1, c1 = time.monotonic(), cpu_ticks(game.pid)
        stamps = frame_times(clock_log)[start_frames:]
        peak = peak_resident_kb(game.pid)
    finally:
        game.close()

    hz = os.sysconf("SC_CLK_TCK")
    cpu = (c1 - c0) / hz
    share = 100 * cpu / (t1 - t0)
    frames = len(stamps)
    rate = frames / (t1 - t0)
    # How late each frame is against the 60 Hz rhythm it keeps (the
    # earliest frame sets the rhythm's phase).
    period = 1e9 / 60
    phase = min(t - k * period for k, t in enumerate(stamps))
    late = sorted((t - k * period - phase) / 1e6 for k, t in enumerate(stamps))
    at = lambda q: late[int(q * (len(late) - 1))]
    log("  %d frames in %.2f s (%.2f a second)" % (frames, t1 - t0, rate))
    log("  CPU %.2f s: %.1f%% of a core, %.3f ms per presented frame" %
        (cpu, share, 1000 * cpu / max(frames, 1)))
    log("  behind the 60 Hz rhythm by at most %.3f / %.3f / %.3f ms in "
        "50 / 90 / 99%% of frames, %.3f ms at worst" %
        (at(0.5), at(0.9), at(0.99), late[-1]))
    log("  peak resident size (VmHWM) %.1f MB" % (peak / 1024))
    checks.check(share <= args.max_cpu,
                 "at most %g%% of a core" % args.max_cpu)
    checks.check(abs(rate - 60) < 0.6 and at(0.9) <= 1.0,
                 "60 frames a second, 90% of them within 1 ms of the rhythm")
    checks.check(peak <= args.max_peak_mb * 1024,
                 "peak resident size at most %g MB" % args.max_peak_mb)


def full_screen(x, args, checks, manager):
    log("Full screen, %s:" % manager)
    game = Game(x, args.program, None, None)
    try:
        game.answer("y")
        # The frame scaled to the screen, its aspect kept.
        scale = min(SCREEN_W / FRAME_W, SCREEN_H / FRAME_H)
        w, h = round(FRAME_W * scale), round(FRAME_H * scale)
        ox, oy = (SCREEN_W - w) // 2, (SCREEN_H - h) // 2
        x.tool("mousemove", ox + 2, oy + h - 2)
        time.sleep(0.5)
        menu = x.shot()
        box = bounds(menu)
        checks.check(box is not None and box[0] >= ox - 1 and
                     box[1] >= oy - 1 and box[2] <= ox + w + 1 and
                     box[3] <= oy + h + 1 and box[2] - box[0] > w * 0.95 and
                     box[3] - box[1] > h * 0.95,
                     "the frame fills %dx%d at (%d,%d): drawn within %s" %
                     (w, h, ox, oy, box))
        # A menu row only reached through the scaling: frame (630, 222) is
        # off every row if taken 1:1 or without the bars.
        x.tool("mousemove", round(ox + 630 * scale), round(oy + 222 * scale))
        time.sleep(0.5)
        pointed = x.shot()
        preview = (round(ox + 30 * scale), round(oy + 270 * scale),
                   round(ox + 600 * scale), round(oy + 740 * scale))
        checks.check(changed(menu, pointed, preview) > 0.1,
                     "pointing at a row shows its preview (pointer mapped "
                     "back into the frame)")
    finally:
        game.close()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("shim")
    ap.add_argument("--seconds", type=float, default=8)
    ap.add_argument("--max-cpu", type=float, default=15)
    ap.add_argument("--max-peak-mb", type=float, default=150)
    ap.add_argument("--display", type=int, default=0)
    args = ap.parse_args()
    number = args.display or 100 + os.getpid() % 800
    checks = Checks()
    with tempfile.TemporaryDirectory() as work:
        x = X(number)
        try:
            windowed(x, args, checks, work)
            full_screen(x, args, checks, "no window manager")
            manager = subprocess.Popen(["openbox"], env=x.env,
                                       stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            try:
                time.sleep(1)
                full_screen(x, args, checks, "openbox")
            finally:
                stop(manager)
        finally:
            x.close()
    if checks.failed:
        log("%d check(s) failed" % len(checks.failed))
        return 1
    log("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
