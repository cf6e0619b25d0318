#!/usr/bin/env python3
"""The real program under Xvfb, run by measure-idle.sh.

1. In a window: the CPU time it takes per presented frame on an idle play
   screen, its share of one core, the frames it presents a second of wall
   time, the rhythm of the frames and its peak resident size; and that the
   window shows the frame 1:1.
2. In full screen on screens of 1280x1024 and 1920x1080, without a window
   manager and then with openbox: that the frame is scaled to the screen
   with its aspect kept between black bars, that the pointer is mapped back
   into the frame (pointing at a menu row shows its preview, a click on the
   first row starts it), and the same figures on its idle play screen.
Each run also says how the program showed its frames (the window's surface
or a renderer, and which). Xvfb takes a free display of its own choosing
unless --display names one, which is refused when another server holds it.

The verdict rests on what the program does: its CPU per presented frame
and share of a core, the frames it presents against the wall clock, its
peak resident size and where its frame lands. The rhythm is judged run by
run: after a stall (a gap of more than one and a half frames) the program
starts its 60 Hz rhythm afresh, so each run of frames between stalls is
judged against its own; the stalls are counted and the longest reported on
their own. When the machine was loaded (a load average at or above the
core count, or other processes busy on most of the cores during the
stretch) lateness and missed frames are the machine's: they are reported,
with the load, and not failed.
  measure_idle.py --self-check   checks the judging on made-up cases.
"""
import argparse
import os
import select
import socket
import struct
import subprocess
import sys
import tempfile
import time

SCREENS = [(1280, 1024), (1920, 1080)]
FRAME_W, FRAME_H = 1024, 768


def log(text):
    print(text, flush=True)


def why_taken(number, tmp="/tmp"):
    """Why display number is another server's (a live process holds its
    lock file, or something answers on its socket), or None when free. A
    lock left by a process that has ended is stale: Xvfb takes it over."""
    lock = os.path.join(tmp, ".X%d-lock" % number)
    try:
        with open(lock) as f:
            text = f.read().strip()
    except FileNotFoundError:
        text = None
    if text is not None:
        try:
            pid = int(text)
        except ValueError:
            pid = 0
        if pid <= 0:
            return "%s holds no process number" % lock
        try:
            os.kill(pid, 0)
            return "process %d holds %s" % (pid, lock)
        except PermissionError:  # alive, someone else's
            return "process %d holds %s" % (pid, lock)
        except (ProcessLookupError, OverflowError):
            pass
    path = os.path.join(tmp, ".X11-unix", "X%d" % number)
    for address in (path, "\0" + path):  # the file, then Linux's abstract one
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            try:
                s.connect(address)
                return "a server answers on %s" % path
            except OSError:
                pass
    return None


def choose_display(requested, why=why_taken):
    """The display to start Xvfb on: None lets Xvfb take a free one, a
    number asked for is refused when it is taken rather than measured on."""
    if requested is None:
        return None
    if requested < 0:
        raise SystemExit("measure-idle: --display %d: no such display" %
                         requested)
    taken = why(requested)
    if taken:
        raise SystemExit("measure-idle: display :%d is taken (%s); name a "
                         "free one with --display, or leave --display out "
                         "and Xvfb takes a free one" % (requested, taken))
    return requested


class X:
    """An Xvfb display, with xdotool and xwd pointed at it. Xvfb writes the
    display's number to -displayfd once it takes connections, and closes it
    unwritten when it cannot start."""

    def __init__(self, number, width, height, work):
        self.w, self.h = width, height
        self.errors = open(os.path.join(work, "xvfb-%dx%d.log" %
                                        (width, height)), "w+")
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb"] + ([":%d" % number] if number is not None else []) +
            ["-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % (width, height), "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=self.errors)
        os.close(write_end)
        said = b""
        deadline = time.monotonic() + 20
        try:
            while b"\n" not in said:
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    break
                chunk = os.read(read_end, 32)
                if not chunk:
                    break
                said += chunk
        finally:
            os.close(read_end)
        if b"\n" not in said or self.server.poll() is not None:
            stop(self.server)
            why = self.complaint()
            self.errors.close()
            raise SystemExit("measure-idle: Xvfb did not start%s: %s" %
                             ("" if number is None else " on :%d" % number,
                              why))
        self.name = ":%d" % int(said)
        self.env = dict(os.environ, DISPLAY=self.name)

    def close(self):
        stop(self.server)
        self.errors.close()

    def complaint(self):
        """The line after Xvfb's "Fatal server error:", or its last one."""
        self.errors.seek(0)
        said = [row.replace("(EE)", "").strip() for row in self.errors]
        said = [row for row in said if row]
        if "Fatal server error:" in said[:-1]:
            return said[said.index("Fatal server error:") + 1]
        return said[-1] if said else "it said nothing"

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


def busy_ticks():
    """The whole machine's busy CPU time: all but idle and waiting."""
    with open("/proc/stat") as f:
        t = [int(n) for n in f.readline().split()[1:9]]
    return sum(t) - t[3] - t[4]


def load_average():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def peak_resident_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for row in f:
            if row.startswith("VmHWM:"):
                return int(row.split()[1])
    return 0


PERIOD_NS = 1e9 / 60
STALL = 1.5  # a gap of more than this many frames is a stall
MIN_RATE = 58  # frames presented a second of wall time; fewer were missed
# Other processes busy on this share of the cores: the load average lags a
# minute behind a build that has just started.
BUSY_SHARE = 0.75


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


def row_figures(stamps, wall, cpu, peak_kb, load, others, cores):
    """One idle stretch: the frame times (ns) presented in wall seconds,
    the program's CPU seconds and peak resident size, and the machine: its
    load average, the cores' worth of CPU other processes took meanwhile
    and its core count."""
    frames = len(stamps)
    return {
        "frames": frames, "wall": wall, "rate": frames / wall,
        "cpu": cpu, "share": 100 * cpu / wall,
        "per_frame": 1000 * cpu / frames if frames else float("inf"),
        "rhythm": judge_rhythm(stamps), "peak_mb": peak_kb / 1024,
        "load": load, "others": others, "cores": cores,
        "loaded": load >= cores or others >= BUSY_SHARE * cores,
    }


def judge_row(f, max_cpu, max_peak_mb):
    """The checks of one idle stretch as (name, verdict, what): True passed,
    False failed, "loaded" missed with the machine loaded, which the program
    did not cause. Its CPU, memory and frames presented are its own; when
    frames come late or not at all on a loaded machine, that is the
    machine's."""
    budget = max_cpu / 100 * 1000 / 60
    beside = lambda ok: ok or ("loaded" if f["loaded"] else False)
    return [
        ("cpu", f["share"] <= max_cpu, "at most %g%% of a core" % max_cpu),
        ("per frame", f["per_frame"] <= budget,
         "at most %.3f ms of CPU per presented frame (%g%% of a core at 60 "
         "frames a second)" % (budget, max_cpu)),
        ("frames", beside(f["rate"] >= MIN_RATE),
         "at least %g frames presented a second of wall time" % MIN_RATE),
        ("rhythm", beside(steady(f["rhythm"])),
         "60 frames a second between stalls, 90% of them within 1 ms of "
         "their run's rhythm"),
        ("peak", f["peak_mb"] <= max_peak_mb,
         "peak resident size at most %g MB" % max_peak_mb),
    ]


def load_text(f):
    return ("load average %.2f on %d cores, other processes busy on %.1f "
            "cores" % (f["load"], f["cores"], f["others"]))


def self_check():
    """The judging on made-up cases: frame times of 8 s at 60 Hz with a
    little jitter, with stalls after which the rhythm starts afresh,
    rhythms that are off and missed frames, on a calm and a loaded machine;
    and the choice of display."""
    import random
    rnd = random.Random(5)

    def frames(n, period=PERIOD_NS, stall_at=(), stall_frames=5, late=0.0,
               missed=()):
        t, out = 1e9, []
        for k in range(n):
            if k in stall_at:  # the pacer starts afresh at a new phase
                t += stall_frames * period + rnd.uniform(1e6, 9e6)
            jitter = rnd.uniform(0, 0.3e6)
            if late and rnd.random() < late:
                jitter += 3e6
            if k not in missed:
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

    # Whole stretches of 8 s in a window: which checks fail, and which miss
    # only because the machine was loaded.
    calm, busy_cores, high_load = (0.4, 1.5), (2.0, 7.4), (9.3, 1.0)
    stretch = frames(480, missed=range(200, 265))  # 415 frames presented
    rows = [
        ("steady, calm", frames(480), calm, 1.0, 100, set(), set()),
        ("65 frames missed in a stretch, the rhythm kept after it, calm",
         stretch, calm, 1.0, 100, {"frames"}, set()),
        ("every eighth frame missed, calm",
         frames(480, missed=range(7, 480, 8)), calm, 1.0, 100, {"frames"},
         set()),
        ("the same stretch missed, load average 9.3 on 8 cores", stretch,
         high_load, 1.0, 100, set(), {"frames"}),
        ("every fifth frame 3 ms late, calm", frames(480, late=0.2), calm,
         1.0, 100, {"rhythm"}, set()),
        ("every fifth frame 3 ms late, load average 9.3", frames(480, late=0.2),
         high_load, 1.0, 100, set(), {"rhythm"}),
        ("every fifth frame 3 ms late, others busy on 7.4 of 8 cores",
         frames(480, late=0.2), busy_cores, 1.0, 100, set(), {"rhythm"}),
        ("3 ms of CPU a frame, loaded", frames(480), high_load, 3.0, 100,
         {"cpu", "per frame"}, set()),
        ("160 MB, loaded", frames(480), busy_cores, 1.0, 160, {"peak"}, set()),
        ("no frame presented, loaded", [], high_load, 0, 100, {"per frame"},
         {"frames", "rhythm"}),
    ]
    for name, stamps, (load, others), ms, mb, fails, misses in rows:
        f = row_figures(stamps, 8.0, ms * max(len(stamps), 1) / 1000,
                        mb * 1024, load, others, 8)
        verdicts = judge_row(f, 15, 150)
        got_fails = {key for key, ok, _ in verdicts if ok is False}
        got_misses = {key for key, ok, _ in verdicts if ok == "loaded"}
        right = got_fails == fails and got_misses == misses
        failed += not right
        log("  %s  %s: %d frames, %.2f a second; failed: %s; missed with "
            "the machine loaded: %s" % ("ok  " if right else "FAIL", name, f["frames"],
                           f["rate"], ", ".join(sorted(got_fails)) or "none",
                           ", ".join(sorted(got_misses)) or "none"))

    # The display: a number asked for that another server holds is refused.
    with tempfile.TemporaryDirectory() as tmp:
        os.mkdir(os.path.join(tmp, ".X11-unix"))
        ended = subprocess.Popen(["true"])
        ended.wait()
        for number, lock in ((1, os.getpid()), (2, ended.pid), (3, "x")):
            with open(os.path.join(tmp, ".X%d-lock" % number), "w") as f:
                f.write("%10s\n" % lock)
        listening = []
        for number, abstract in ((4, False), (5, True), (6, False)):
            s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            path = os.path.join(tmp, ".X11-unix", "X%d" % number)
            s.bind(("\0" if abstract else "") + path)
            if number == 6:
                s.close()  # a socket file left behind, no one listening
                continue
            s.listen(1)
            listening.append(s)
        displays = [
            ("none asked for: Xvfb takes a free one", None, None),
            ("nothing there", 7, 7),
            ("a live process's lock", 1, "taken"),
            ("the lock of a process that has ended", 2, 2),
            ("a lock without a process number", 3, "taken"),
            ("a server on its socket", 4, "taken"),
            ("a server on its abstract socket", 5, "taken"),
            ("a socket file no one listens on", 6, 6),
            ("a negative number", -1, "taken"),
        ]
        for name, number, want in displays:
            try:
                got = choose_display(number, lambda n: why_taken(n, tmp))
            except SystemExit as refused:
                got, said = "taken", str(refused)
            else:
                said = "display %s" % got
            right = got == want
            failed += not right
            log("  %s  %s: %s" % ("ok  " if right else "FAIL", name, said))
        for s in listening:
            s.close()
    log("judging: %s" %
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
        self.loaded = []

    def check(self, ok, what):
        """ok: True, False, or "loaded" when it missed on a loaded machine."""
        if ok == "loaded":
            log("  load  %s: missed, with the machine loaded" % what)
            self.loaded.append(what)
            return
        log("  %s  %s" % ("ok  " if ok else "FAIL", what))
        if not ok:
            self.failed.append(what)


def idle_figures(game, x, clock_log, args, checks, max_cpu, label, results):
    """Measures the idle play screen the game shows now, prints and checks
    the figures and adds them to results. The X server's CPU goes with the
    program's: it only shows the program's frames."""
    hz = os.sysconf("SC_CLK_TCK")
    ours = lambda: cpu_ticks(game.pid) + cpu_ticks(x.server.pid)
    t0, c0, o0, b0 = (time.monotonic_ns(), cpu_ticks(game.pid), ours(),
                      busy_ticks())
    time.sleep(args.seconds)
    t1, c1, o1, b1 = (time.monotonic_ns(), cpu_ticks(game.pid), ours(),
                      busy_ticks())
    load = load_average()
    wall = (t1 - t0) / 1e9
    stamps = [t for t in frame_times(clock_log) if t0 <= t < t1]
    f = row_figures(stamps, wall, (c1 - c0) / hz, peak_resident_kb(game.pid),
                    load, max(0, (b1 - b0) - (o1 - o0)) / hz / wall,
                    os.cpu_count())
    rhythm = f["rhythm"]
    late = rhythm["late"]
    at = lambda q: at_share(late, q)
    log("  idle play screen, %g s, %s" % (args.seconds, shown_how(clock_log)))
    log("  %d frames presented in %.2f s: %.2f a second of wall time, %.2f "
        "a second between stalls" %
        (f["frames"], wall, f["rate"], rhythm["rate"]))
    log("  CPU %.2f s: %.1f%% of a core, %.3f ms per presented frame" %
        (f["cpu"], f["share"], f["per_frame"]))
    log("  behind the 60 Hz rhythm of its run by at most %.3f / %.3f / %.3f "
        "ms in 50 / 90 / 99%% of frames, %.3f ms at worst" %
        (at(0.5), at(0.9), at(0.99), late[-1]))
    log("  %d stall(s), the longest %.1f ms" %
        (rhythm["stalls"], rhythm["longest"]))
    log("  peak resident size (VmHWM) %.1f MB" % f["peak_mb"])
    log("  the machine meanwhile: %s%s" %
        (load_text(f), ": loaded" if f["loaded"] else ""))
    for _, ok, what in judge_row(f, max_cpu, args.max_peak_mb):
        checks.check(ok, what)
    results.append((label, f))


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
        idle_figures(game, x, clock_log, args, checks, args.max_cpu,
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
        idle_figures(game, x, clock_log, args, checks, args.max_full_cpu,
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
    ap.add_argument("--display", type=int, default=None,
                    help="the X display to start Xvfb on, refused when "
                    "taken (default: a free one Xvfb picks)")
    args = ap.parse_args()
    number = choose_display(args.display)
    checks = Checks()
    results = []
    with tempfile.TemporaryDirectory() as work:
        for n, (width, height) in enumerate(SCREENS):
            x = X(number, width, height, work)
            try:
                log("(Xvfb on %s)" % x.name)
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
        "screen, %g MB, %g frames presented a second of wall time, 60 "
        "between stalls):" %
        (args.max_cpu, args.max_full_cpu, args.max_peak_mb, MIN_RATE))
    log("  %-34s %6s %8s %8s %8s %8s %6s %8s %8s  %s" %
        ("", "core", "ms/frame", "frames/s", "rhythm/s", "late 90%", "stalls",
         "longest", "VmHWM MB", "machine: load average, others' cores"))
    for label, f in results:
        r = f["rhythm"]
        log("  %-34s %5.1f%% %8.3f %8.2f %8.2f %8.3f %6d %8.1f %8.1f  "
            "%.2f, %.1f of %d%s" %
            (label, f["share"], f["per_frame"], f["rate"], r["rate"],
             at_share(r["late"], 0.9), r["stalls"], r["longest"],
             f["peak_mb"], f["load"], f["others"], f["cores"],
             ", loaded" if f["loaded"] else ""))
    loaded = [f for _, f in results if f["loaded"]]
    if checks.loaded:
        log("the machine was loaded (%s at the worst): %d check(s) missed "
            "that the program did not cause, not failed" %
            (load_text(max(loaded, key=lambda f: f["load"])),
             len(checks.loaded)))
    elif loaded:
        log("the machine was loaded in %d of %d stretches (%s at the worst)"
            % (len(loaded), len(results),
               load_text(max(loaded, key=lambda f: f["load"]))))
    if checks.failed:
        log("%d check(s) failed" % len(checks.failed))
        return 1
    log("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
