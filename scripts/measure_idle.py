#!/usr/bin/env python3
"""The real program under Xvfb, run by measure-idle.sh.

1. In a window: the CPU time it takes per presented frame on an idle play
   screen, its share of one core, the rhythm of the frames and its peak
   resident size; and that the window shows the frame 1:1.
2. In full screen on screens of 1280x1024 and 1920x1080, without a window
   manager and then with openbox: that the frame is scaled to the screen
   with its aspect kept between black bars, that the pointer is mapped back
   into the frame (pointing at a menu row shows its preview, a click on the
   first row starts it), and the same figures on its idle play screen.
Each run also says how the program showed its frames (the window's surface
or a renderer, and which).

The rhythm is judged run by run: after a stall (a gap of more than one and
a half frames) the program starts its 60 Hz rhythm afresh, so each run of
frames between stalls is judged against its own. The stalls are counted and
the longest reported on their own; only a steady rhythm that is off fails.
  measure_idle.py --self-check   checks that judging on made-up frames.
"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import time

SCREENS = [(1280, 1024), (1920, 1080)]
FRAME_W, FRAME_H = 1024, 768


def log(text):
    print(text, flush=True)


class X:
    """An Xvfb display, with xdotool and xwd pointed at it."""

    def __init__(self, number, width, height):
        self.name = ":%d" % number
        self.w, self.h = width, height
        self.env = dict(os.environ, DISPLAY=self.name)
        self.server = subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0",
             "%dx%dx24" % (width, height), "-nolisten", "tcp"],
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


def bounds(shot, width, height):
    """The box around every pixel that is not black: x0, y0, x1, y1."""
    xs, ys = [], []
    for y in range(height):
        for x in range(0, width, 2):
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


PERIOD_NS = 1e9 / 60
STALL = 1.5  # a gap of more than this many frames is a stall


def judge_rhythm(stamps, period=PERIOD_NS):
    """Frame times (ns) split at each stall, each run judged against its own
    rhythm (its earliest frame sets the phase). Returns the frames a second
    between stalls, every frame's lateness against its run's rhythm in ms
    (sorted), the count of stalls and the longest in ms."""
    runs, stalls = [], []
    for k, t in enumerate(stamps):
        if k and t - stamps[k - 1] <= STALL * period:
            runs[-1].append(t)
            continue
        if k:
            stalls.append(t - stamps[k - 1])
        runs.append([t])
    late, gaps = [], []
    for run in runs:
        phase = min(t - k * period for k, t in enumerate(run))
        late += [(t - k * period - phase) / 1e6 for k, t in enumerate(run)]
        gaps += [b - a for a, b in zip(run, run[1:])]
    # The median gap: a frame shown late and the next one early (a stall
    # after which the rhythm went on) leave it as it is.
    gaps.sort()
    return {"rate": 1e9 / gaps[len(gaps) // 2] if gaps else 0.0,
            "late": sorted(late) or [float("inf")],
            "stalls": len(stalls),
            "longest": max(stalls, default=0) / 1e6}


def at_share(late, q):
    return late[int(q * (len(late) - 1))]


def steady(rhythm):
    """60 frames a second between stalls, 90% of them within 1 ms."""
    return abs(rhythm["rate"] - 60) < 0.6 and at_share(rhythm["late"], 0.9) <= 1


def self_check():
    """The judging on made-up frame times: 8 s at 60 Hz with a little
    jitter, with stalls after which the rhythm starts afresh, and rhythms
    that are off."""
    import random
    rnd = random.Random(5)

    def frames(n, period=PERIOD_NS, stall_at=(), stall_frames=5, late=0.0):
        t, out = 1e9, []
        for k in range(n):
            if k in stall_at:  # the pacer starts afresh at a new phase
                t += stall_frames * period + rnd.uniform(1e6, 9e6)
            jitter = rnd.uniform(0, 0.3e6)
            if late and rnd.random() < late:
                jitter += 3e6
            out.append(t + jitter)
            t += period
        return out

    one_late = frames(480)
    one_late[200] += 0.4 * PERIOD_NS  # late, yet the rhythm is kept
    late_stalls = frames(480)
    for k in range(40, 480, 90):  # a stall, then the rhythm as it was
        late_stalls[k] += 1.1 * PERIOD_NS
    cases = [
        ("steady", frames(480), True, 0),
        ("one stall, then a new phase", frames(480, stall_at={100}), True, 1),
        ("three stalls", frames(480, stall_at={50, 200, 420}), True, 3),
        ("one frame 7 ms late, no stall", one_late, True, 0),
        ("five stalls, each rhythm kept", late_stalls, True, 5),
        ("57 frames a second", frames(456, period=1e9 / 57), False, 0),
        ("every fifth frame 3 ms late", frames(480, late=0.2), False, 0),
    ]
    failed = 0
    for name, stamps, ok, stalls in cases:
        rhythm = judge_rhythm(stamps)
        right = steady(rhythm) == ok and rhythm["stalls"] == stalls
        failed += not right
        log("  %s  %s: %s, %d stall(s), longest %.1f ms, %.2f a second, "
            "late 90%% %.3f ms" %
            ("ok  " if right else "FAIL", name,
             "steady" if steady(rhythm) else "off", rhythm["stalls"],
             rhythm["longest"], rhythm["rate"], at_share(rhythm["late"], 0.9)))
    log("judging the rhythm: %s" %
        ("self-check passed" if not failed else "%d case(s) wrong" % failed))
    return 1 if failed else 0


def frame_times(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return []
    return list(struct.unpack("<%dQ" % (len(data) // 8), data[:len(data) // 8 * 8]))


def shown_how(clock_log):
    try:
        with open(clock_log + ".how") as f:
            return ", ".join(row.strip() for row in f if row.strip())
    except FileNotFoundError:
        return "nothing shown"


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
        self.x.tool("mousemove", self.x.w // 2, self.x.h // 2)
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


def idle_figures(game, clock_log, args, checks, max_cpu, label, results):
    """Measures the idle play screen the game shows now, prints and checks
    the figures and adds them to results."""
    start_frames = len(frame_times(clock_log))
    t0, c0 = time.monotonic(), cpu_ticks(game.pid)
    time.sleep(args.seconds)
    t1, c1 = time.monotonic(), cpu_ticks(game.pid)
    stamps = frame_times(clock_log)[start_frames:]
    peak = peak_resident_kb(game.pid)

    hz = os.sysconf("SC_CLK_TCK")
    cpu = (c1 - c0) / hz
    share = 100 * cpu / (t1 - t0)
    frames = len(stamps)
    rate = frames / (t1 - t0)
    rhythm = judge_rhythm(stamps)
    late = rhythm["late"]
    at = lambda q: at_share(late, q)
    per_frame = 1000 * cpu / max(frames, 1)
    log("  idle play screen, %g s, %s" % (args.seconds, shown_how(clock_log)))
    log("  %d frames in %.2f s (%.2f a second; %.2f a second between stalls)"
        % (frames, t1 - t0, rate, rhythm["rate"]))
    log("  CPU %.2f s: %.1f%% of a core, %.3f ms per presented frame" %
        (cpu, share, per_frame))
    log("  behind the 60 Hz rhythm of its run by at most %.3f / %.3f / %.3f "
        "ms in 50 / 90 / 99%% of frames, %.3f ms at worst" %
        (at(0.5), at(0.9), at(0.99), late[-1]))
    log("  %d stall(s), the longest %.1f ms" %
        (rhythm["stalls"], rhythm["longest"]))
    log("  peak resident size (VmHWM) %.1f MB" % (peak / 1024))
    checks.check(share <= max_cpu, "at most %g%% of a core" % max_cpu)
    checks.check(steady(rhythm), "60 frames a second between stalls, 90% "
                 "of them within 1 ms of their run's rhythm")
    checks.check(peak <= args.max_peak_mb * 1024,
                 "peak resident size at most %g MB" % args.max_peak_mb)
    results.append((label, share, per_frame, rhythm["rate"], at(0.9),
                    rhythm["stalls"], rhythm["longest"], peak / 1024))


def windowed(x, args, checks, work, results):
    log("Window, on a %dx%d screen:" % (x.w, x.h))
    clock_log = os.path.join(work, "window.bin")
    game = Game(x, args.program, args.shim, clock_log)
    try:
        game.answer("n")
        ox, oy = (x.w - FRAME_W) // 2, (x.h - FRAME_H) // 2
        menu = x.shot()
        box = bounds(menu, x.w, x.h)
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
        idle_figures(game, clock_log, args, checks, args.max_cpu,
                     "window %dx%d" % (FRAME_W, FRAME_H), results)
    finally:
        game.close()


def full_screen(x, args, checks, work, manager, results):
    log("Full screen %dx%d, %s:" % (x.w, x.h, manager))
    clock_log = os.path.join(work, "full-%dx%d-%s.bin" %
                             (x.w, x.h, manager.replace(" ", "-")))
    game = Game(x, args.program, args.shim, clock_log)
    try:
        game.answer("y")
        # The frame scaled to the screen, its aspect kept.
        scale = min(x.w / FRAME_W, x.h / FRAME_H)
        w, h = round(FRAME_W * scale), round(FRAME_H * scale)
        ox, oy = (x.w - w) // 2, (x.h - h) // 2
        at = lambda fx, fy: (round(ox + fx * scale), round(oy + fy * scale))
        x.tool("mousemove", ox + 2, oy + h - 2)
        time.sleep(0.5)
        menu = x.shot()
        box = bounds(menu, x.w, x.h)
        checks.check(box is not None and box[0] >= ox - 1 and
                     box[1] >= oy - 1 and box[2] <= ox + w + 1 and
                     box[3] <= oy + h + 1 and box[2] - box[0] > w * 0.95 and
                     box[3] - box[1] > h * 0.95,
                     "the frame fills %dx%d at (%d,%d): drawn within %s" %
                     (w, h, ox, oy, box))
        # A menu row only reached through the scaling: frame (630, 222) is
        # off every row if taken 1:1 or without the bars.
        x.tool("mousemove", *at(630, 222))
        time.sleep(0.5)
        pointed = x.shot()
        preview = at(30, 270) + at(600, 740)
        checks.check(changed(menu, pointed, preview) > 0.1,
                     "pointing at a row shows its preview (pointer mapped "
                     "back into the frame)")
        # The first scenario, then the pointer off its buttons.
        x.tool("mousemove", *at(100, 102))
        x.tool("click", 1)
        time.sleep(3)
        x.tool("mousemove", *at(600, 400))
        time.sleep(0.5)
        play = x.shot()
        checks.check(changed(pointed, play, (ox, oy, ox + w, oy + h)) > 0.2,
                     "a click on the first row starts it (the play screen "
                     "is shown)")
        idle_figures(game, clock_log, args, checks, args.max_full_cpu,
                     "full %dx%d, %s" % (x.w, x.h, manager), results)
    finally:
        game.close()


def main():
    if sys.argv[1:] == ["--self-check"]:
        return self_check()
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("shim")
    ap.add_argument("--seconds", type=float, default=8)
    ap.add_argument("--max-cpu", type=float, default=15)
    ap.add_argument("--max-full-cpu", type=float, default=20)
    ap.add_argument("--max-peak-mb", type=float, default=150)
    ap.add_argument("--display", type=int, default=0)
    args = ap.parse_args()
    number = args.display or 100 + os.getpid() % 800
    checks = Checks()
    results = []
    with tempfile.TemporaryDirectory() as work:
        for n, (width, height) in enumerate(SCREENS):
            x = X(number, width, height)
            try:
                if n == 0:
                    windowed(x, args, checks, work, results)
                full_screen(x, args, checks, work, "no window manager",
                            results)
                manager = subprocess.Popen(["openbox"], env=x.env,
                                           stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
                try:
                    time.sleep(1)
                    full_screen(x, args, checks, work, "openbox", results)
                finally:
                    stop(manager)
            finally:
                x.close()
    log("Idle play screen (limits: %g%% of a core in a window, %g%% in full "
        "screen, %g MB, 60 frames a second):" %
        (args.max_cpu, args.max_full_cpu, args.max_peak_mb))
    log("  %-34s %8s %9s %9s %9s %7s %9s %9s" %
        ("", "core", "ms/frame", "frames/s", "late 90%", "stalls",
         "longest", "VmHWM MB"))
    for label, share, per_frame, rate, late90, stalls, longest, peak in \
            results:
        log("  %-34s %7.1f%% %9.3f %9.2f %9.3f %7d %9.1f %9.1f" %
            (label, share, per_frame, rate, late90, stalls, longest, peak))
    if checks.failed:
        log("%d check(s) failed" % len(checks.failed))
        return 1
    log("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
