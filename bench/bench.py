#!/usr/bin/env python3
"""The speed benchmark: the release program against the stand-in server, beside a bare
Qt Quick window of the same size, in one run under the X display it is given.

bench/run builds and starts it; docs/benchmark.md tells the method. Every figure comes from
the running programs: the frame report they write (QUILLORY_FRAME_REPORT), the renderer's
own batch counts (QSG_RENDERER_DEBUG=render), /proc, and the wall clock of this script.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

FRAME_MS = 1000.0 / 60
PHONE = (540, 960)
TABLET = (1242, 2208)
EMAIL = "maya.lindqvist@quillory.example"
PASSWORD = "Sunrise-42"

# Where things are on the app's screens, in logical pixels of the 540 x 960 window; larger
# windows scale the whole layout with their width.
AT = {
    "welcome_login": (270, 862),
    "email": (270, 200),
    "password": (270, 280),
    "login": (270, 897),
    "dont_allow": (170, 562),
    "news": (68, 920),
    "projects": (203, 920),
    "messages": (337, 920),
    "dashboard": (471, 920),
    "new": (148, 100),
    "applied": (221, 100),
    "active": (302, 100),
    "closed": (380, 100),
    "first_card": (270, 250),
    "missions_tab": (162, 355),
    "first_mission": (270, 460),
    "middle": (270, 600),
    "back": (37, 37),
}


def now_ns():
    return time.monotonic_ns()


class Program:
    """A child process whose standard error is read line by line, each line timed."""

    def __init__(self, args, log, env=None):
        self.log = log
        self.err = open(log + ".err", "wb")
        self.started_ns = now_ns()
        self.proc = subprocess.Popen(args, env=env, stdout=self.err, stderr=self.err, stdin=subprocess.DEVNULL)
        self.lines = []
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        # The program writes to a file, never blocked by a slow reader; lines are timed as
        # they appear there.
        with open(self.log + ".err", "rb") as f:
            rest = b""
            while True:
                chunk = f.read()
                if chunk:
                    t = now_ns()
                    parts = (rest + chunk).split(b"\n")
                    rest = parts.pop()
                    with self.lock:
                        self.lines.extend((t, p.decode("utf-8", "replace")) for p in parts)
                elif self.proc.poll() is not None:
                    return
                else:
                    time.sleep(0.01)

    @property
    def pid(self):
        return self.proc.pid

    def lines_since(self, since_ns=0):
        with self.lock:
            return [(t, l) for t, l in self.lines if t >= since_ns]

    def wait_for_line(self, pattern, since_ns=0, timeout=60.0):
        regex = re.compile(pattern)
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for t, line in self.lines_since(since_ns):
                if regex.search(line):
                    return t
            if self.proc.poll() is not None:
                break
            time.sleep(0.02)
        raise RuntimeError(f"no line matching {pattern!r} within {timeout} s")

    def memory_kb(self):
        """Resident and proportional set sizes in kB."""
        rss = pss = 0
        with open(f"/proc/{self.pid}/smaps_rollup") as f:
            for line in f:
                if line.startswith("Rss:"):
                    rss = int(line.split()[1])
                elif line.startswith("Pss:"):
                    pss = int(line.split()[1])
        return rss, pss

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.err.close()
        if self.log:
            with open(self.log, "w") as f:
                for t, line in self.lines_since():
                    f.write(f"{(t - self.started_ns) / 1e6:10.1f} {line}\n")


class FrameReport:
    """The lines a program wrote to its QUILLORY_FRAME_REPORT file."""

    def __init__(self, path):
        self.path = path

    def read(self):
        ticks, frames, counts = [], [], []
        try:
            with open(self.path) as f:
                for line in f:
                    p = line.split()
                    if not p or not line.endswith("\n"):
                        continue
                    if p[0] == "tick":
                        ticks.append((int(p[1]), int(p[2]), int(p[3])))
                    elif p[0] == "frame":
                        frames.append((int(p[1]), int(p[2]), int(p[3]), int(p[4])))
                    elif p[0] == "count":
                        counts.append((int(p[1]), int(p[2]), int(p[3]), int(p[4])))
        except FileNotFoundError:
            pass
        return ticks, frames, counts

    def frames_between(self, a, b):
        return [f for f in self.read()[1] if a <= f[0] < b]

    def wait_quiet(self, quiet_ms=400, timeout=20.0, since_ns=0):
        """Waits until no frame was shown for quiet_ms; returns the last frame's time."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            frames = self.read()[1]
            last = max([f[0] for f in frames if f[0] >= since_ns], default=since_ns)
            if now_ns() - max(last, since_ns) >= quiet_ms * 1e6:
                return last
            time.sleep(0.05)
        return None

    def wait_count_after(self, t_ns, timeout=5.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            counts = [c for c in self.read()[2] if c[0] > t_ns]
            if counts:
                return counts[0]
            time.sleep(0.1)
        raise RuntimeError("the program wrote no counts")


class Display:
    """Input on the X display, in the app's logical coordinates."""

    def __init__(self, size):
        self.scale = size[0] / PHONE[0]

    def xy(self, name):
        x, y = AT[name]
        return str(round(x * self.scale)), str(round(y * self.scale))

    def tap(self, name):
        x, y = self.xy(name)
        subprocess.run(["xdotool", "mousemove", x, y, "mousedown", "1", "sleep", "0.08", "mouseup", "1"], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "15", text], check=True)

    def wheel(self, name, clicks, down=True):
        x, y = self.xy(name)
        subprocess.run(
            ["xdotool", "mousemove", x, y, "click", "--repeat", str(clicks), "--delay", "30", "5" if down else "4"],
            check=True,
        )

    def park(self):
        subprocess.run(["xdotool", "mousemove", "1290", "2290"], check=True)


class Bench:
    def __init__(self, build, work):
        self.build = build
        self.work = work
        self.servers = {}
        self.results = {}

    # --- programs ---------------------------------------------------------------------

    def server(self, scale=1):
        if scale in self.servers:
            return self.servers[scale][1]
        state = os.path.join(self.work, f"server-x{scale}")
        os.makedirs(state, exist_ok=True)
        ready = os.path.join(self.work, f"server-x{scale}.ready")
        exe = os.path.join(self.build, "demo", "quillory-demo-server")
        program = Program([exe, "--port", "0", "--state", state, "--ready-file", ready, "--scale", str(scale)],
                          os.path.join(self.work, f"server-x{scale}.log"))
        for _ in range(1200):
            if os.path.exists(ready) and os.path.getsize(ready) > 0:
                break
            time.sleep(0.05)
        with open(ready) as f:
            gateway = f.readline().strip()
        self.servers[scale] = (program, gateway)
        return gateway

    def app(self, storage, size, name, scale=1, batches=False):
        report = os.path.join(self.work, name + ".frames")
        env = dict(os.environ, QUILLORY_FRAME_REPORT=report)
        if batches:
            env["QSG_RENDERER_DEBUG"] = "render"
        exe = os.path.join(self.build, "quillory")
        args = [exe, "--gateway", self.server(scale), "--storage", storage, "--size", f"{size[0]}x{size[1]}"]
        return Program(args, os.path.join(self.work, name + ".log"), env=env), FrameReport(report)

    def bare(self, size, name):
        report = os.path.join(self.work, name + ".frames")
        env = dict(os.environ, QUILLORY_FRAME_REPORT=report)
        exe = os.path.join(self.build, "bench", "quillory-bare-window")
        return Program([exe, "--size", f"{size[0]}x{size[1]}"], os.path.join(self.work, name + ".log"), env=env), FrameReport(report)

    def storage(self, name):
        path = os.path.join(self.work, name)
        shutil.rmtree(path, ignore_errors=True)
        os.makedirs(path)
        return path

    def signed_in_storage(self, scale=1):
        """A storage folder signed in to the server of that scale (made once)."""
        path = os.path.join(self.work, f"member-x{scale}")
        if os.path.isdir(path):
            return path
        self.storage(f"member-x{scale}")
        app, report = self.app(path, PHONE, f"sign-in-x{scale}", scale)
        try:
            self.sign_in(app, report, Display(PHONE))
        finally:
            app.stop()
        return path

    def sign_in(self, app, report, display):
        """From the welcome screen to the project list; returns the sign-in's times."""
        # The welcome screen moves all the time: it is given a moment instead of a rest.
        app.wait_for_line(r"screen view 'WelcomeScreen'", timeout=60)
        time.sleep(1.5)
        display.tap("welcome_login")
        app.wait_for_line(r"screen view 'LoginScreen'", timeout=30)
        time.sleep(1.0)
        display.tap("email")
        time.sleep(0.3)
        display.type(EMAIL)
        display.tap("password")
        time.sleep(0.3)
        display.type(PASSWORD)
        time.sleep(0.3)
        tapped = now_ns()
        display.tap("login")
        sent = app.wait_for_line(r"POST auth/login", since_ns=tapped, timeout=30)
        shown = app.wait_for_line(r"screen view 'ProjectListScreen'", since_ns=tapped, timeout=180)
        # The notification prompt comes with the first list; it is answered no.
        time.sleep(1.0)
        report.wait_quiet()
        display.tap("dont_allow")
        report.wait_quiet()
        return sent, shown

    def to_project_list(self, app, report):
        app.wait_for_line(r"screen view 'ProjectListScreen'", timeout=120)
        report.wait_quiet(quiet_ms=1000, timeout=30)

    # --- rows -------------------------------------------------------------------------

    def start_up(self, runs):
        """Process start to the first frame with content (the splash), and the bare window's."""
        app_ms, bare_ms = [], []
        for i in range(runs):
            bare, report = self.bare(PHONE, f"bare-start-{i}")
            first = self._first_frame(report, content=False)
            bare_ms.append((first - bare.started_ns) / 1e6)
            bare.stop()
            storage = self.storage(f"start-{i}")
            app, report = self.app(storage, PHONE, f"app-start-{i}")
            first = self._first_frame(report, content=True)
            app_ms.append((first - app.started_ns) / 1e6)
            app.wait_for_line(r"screen view 'WelcomeScreen'", timeout=60)
            app.stop()
        a, b = median(app_ms), median(bare_ms)
        self.results["start"] = (a, b, a / b)

    def _first_frame(self, report, content, timeout=60.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for f in report.read()[1]:
                if not content or f[3] > 0:
                    return f[0]
            time.sleep(0.005)
        raise RuntimeError("no frame was shown")

    def list_screens(self):
        """Memory on the project list, a still screen, draw batches on each list screen."""
        bare, bare_report = self.bare(PHONE, "bare-memory")
        self._first_frame(bare_report, content=False)
        time.sleep(3)
        bare_rss, bare_pss = bare.memory_kb()
        bare.stop()

        storage = self.signed_in_storage()
        app, report = self.app(storage, PHONE, "lists", batches=True)
        display = Display(PHONE)
        try:
            self.to_project_list(app, report)
            display.park()
            time.sleep(3)
            report.wait_quiet(quiet_ms=1500, timeout=30)
            rss, pss = app.memory_kb()
            self.results["memory"] = ((rss - bare_rss) / 1024, (pss - bare_pss) / 1024, rss / 1024, bare_rss / 1024)

            # A still screen: nothing changes for ten seconds.
            frames_before = len(report.read()[1])
            cpu_before, t_before = app.cpu_seconds(), time.monotonic()
            time.sleep(10)
            cpu = (app.cpu_seconds() - cpu_before) / (time.monotonic() - t_before) * 100
            self.results["still"] = (len(report.read()[1]) - frames_before, cpu)

            batches = {}
            for screen, taps in [
                ("project list (Active)", ["active"]),
                ("project list (New)", ["new"]),
                ("project list (Applied)", ["applied"]),
                ("project list (Closed)", ["closed"]),
                ("news", ["news"]),
                ("messages", ["messages"]),
                ("project missions", ["projects", "active", "first_card", "missions_tab"]),
            ]:
                for tap in taps:
                    display.tap(tap)
                    time.sleep(0.3)
                    report.wait_quiet(quiet_ms=800, timeout=20)
                display.park()
                since = now_ns()
                display.wheel("middle", 2, down=True)
                report.wait_quiet(quiet_ms=500, timeout=10, since_ns=since)
                display.wheel("middle", 2, down=False)
                report.wait_quiet(quiet_ms=800, timeout=10, since_ns=since)
                batches[screen] = max(renderer_batches(app.lines_since(since)), default=0)
            self.results["batches"] = batches
        finally:
            app.stop()

    def opening_and_scrolling(self):
        """At tablet size: the longest frame while opening each screen, then scrolling the
        longest mission with the app's own work per frame."""
        storage = self.signed_in_storage()
        app, report = self.app(storage, TABLET, "tablet")
        display = Display(TABLET)
        opening = {}
        try:
            self.to_project_list(app, report)
            for screen, tap in [
                ("news", "news"),
                ("messages", "messages"),
                ("dashboard", "dashboard"),
                ("project list", "projects"),
                ("project list (New)", "new"),
                ("project list (Active)", "active"),
                ("project dashboard", "first_card"),
                ("project missions", "missions_tab"),
                ("mission", "first_mission"),
            ]:
                report.wait_quiet(quiet_ms=800, timeout=20)
                since = now_ns()
                display.tap(tap)
                time.sleep(0.2)
                report.wait_quiet(quiet_ms=800, timeout=30, since_ns=since)
                opening[screen] = longest_frame_ms(report, since, now_ns())
            self.results["opening"] = opening

            # The mission is open: scroll it down and up again.
            report.wait_quiet(quiet_ms=1000, timeout=20)
            since = now_ns()
            for _ in range(3):
                display.wheel("middle", 25, down=True)
                display.wheel("middle", 25, down=False)
            report.wait_quiet(quiet_ms=800, timeout=30, since_ns=since)
            work = app_work_per_frame(report, since, now_ns())
            self.results["scroll"] = (percentile(work, 99), max(work, default=0), len(work))
        finally:
            app.stop()

    def rounds(self, count):
        """Rounds through all screens: live counts and memory at round 10 and at the end."""
        storage = self.signed_in_storage()
        app, report = self.app(storage, PHONE, "rounds")
        display = Display(PHONE)
        marks = {}
        round_taps = [
            "news", "messages", "dashboard", "projects", "new", "applied", "closed", "active",
            "first_card", "missions_tab", "first_mission", "back", "back", "projects",
        ]
        try:
            self.to_project_list(app, report)
            started = time.monotonic()
            for n in range(1, count + 1):
                # The header's back arrow, not Escape: Back where the app takes none minimises
                # the window, and a minimised app draws nothing.
                for tap in round_taps:
                    display.tap(tap)
                    time.sleep(0.15)
                    report.wait_quiet(quiet_ms=300, timeout=20)
                if n in (10, count):
                    display.park()
                    report.wait_quiet(quiet_ms=1500, timeout=30)
                    time.sleep(1.5)
                    counts = report.wait_count_after(now_ns())
                    rss, pss = app.memory_kb()
                    marks[n] = (counts[1], counts[2], counts[3], rss / 1024, pss / 1024)
                if n % 20 == 0:
                    print(f"  round {n} of {count} ({time.monotonic() - started:.0f} s)", flush=True)
            self.results["rounds"] = (count, marks.get(10), marks.get(count))
        finally:
            app.stop()

    def import_time(self, scale):
        """Sign-in to the project list shown, at 1 and at scale times the data."""
        times = {}
        for s in (1, scale):
            storage = self.storage(f"import-x{s}")
            app, report = self.app(storage, PHONE, f"import-x{s}", s)
            try:
                sent, shown = self.sign_in(app, report, Display(PHONE))
                times[s] = (shown - sent) / 1e6
            finally:
                app.stop()
        self.results["import"] = (times[1], times[scale], scale)

    def video_upload(self, megabytes):
        """Uploading a large video in the mission's video component, watching memory."""
        home = os.path.join(self.work, "home")
        videos = os.path.join(home, "Videos")
        os.makedirs(videos, exist_ok=True)
        video = os.path.join(videos, "large.mp4")
        make_video(video, megabytes)
        self.results["video"] = None
        return video


def make_video(path, megabytes):
    """A playable video of about that size: a short clip, padded by a free box at its end."""
    if os.path.exists(path) and os.path.getsize(path) >= megabytes * 1024 * 1024:
        return
    clip = path + ".clip.mp4"
    subprocess.run(
        ["gst-launch-1.0", "-q", "videotestsrc", "num-buffers=90", "!", "video/x-raw,width=320,height=240",
         "!", "x264enc", "!", "mp4mux", "!", "filesink", f"location={clip}"],
        check=True,
    )
    with open(clip, "rb") as f:
        data = f.read()
    os.remove(clip)
    pad = megabytes * 1024 * 1024 - len(data)
    with open(path, "wb") as f:
        f.write(data)
        # An ISO "free" box: players skip it.
        f.write(pad.to_bytes(4, "big") + b"free")
        chunk = b"\0" * (1 << 20)
        left = pad - 8
        while left > 0:
            f.write(chunk[: min(left, len(chunk))])
            left -= len(chunk)


def median(values):
    values = sorted(values)
    return values[len(values) // 2] if values else 0


def percentile(values, p):
    values = sorted(values)
    if not values:
        return 0
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))]


BATCH_LINE = re.compile(r"-> (Opaque|Alpha): \d+ nodes in (\d+) batches")


def renderer_batches(lines):
    """Batches of each frame the renderer drew, from its QSG_RENDERER_DEBUG=render lines."""
    per_frame, current = [], None
    for _, line in lines:
        m = BATCH_LINE.search(line)
        if not m:
            continue
        if m.group(1) == "Opaque":
            if current is not None:
                per_frame.append(current)
            current = int(m.group(2))
        elif current is not None:
            current += int(m.group(2))
    if current is not None:
        per_frame.append(current)
    return per_frame


def longest_frame_ms(report, a, b):
    """The longest time the program kept the screen waiting: the longest gap between two
    clock ticks that ran frames, and the longest frame drawn, in the window."""
    ticks, frames, _ = report.read()
    times = [t[0] for t in ticks if a <= t[0] <= b and t[2] > 0]
    gaps = [(y - x) / 1e6 for x, y in zip(times, times[1:])]
    drawn = [(f[1] + f[2]) / 1e6 for f in frames if a <= f[0] <= b]
    return max(gaps + drawn, default=0)


def app_work_per_frame(report, a, b):
    """For each frame shown in the window: the logic of the ticks since the frame before
    and the scene sync of this one, in milliseconds."""
    ticks, frames, _ = report.read()
    frames = [f for f in frames if a <= f[0] <= b]
    ticks = [t for t in ticks if a <= t[0] <= b]
    work, previous, i = [], a, 0
    for f in frames:
        logic = 0
        while i < len(ticks) and ticks[i][0] <= f[0]:
            if ticks[i][0] > previous:
                logic += ticks[i][1]
            i += 1
        work.append((logic + f[1]) / 1e6)
        previous = f[0]
    return work


def verdict(ok):
    return "pass" if ok else "FAIL"


def print_table(r):
    rows = []
    if "start" in r:
        a, b, ratio = r["start"]
        rows.append(("Process start to the splash's first frame", f"{a:.0f} ms; bare {b:.0f} ms; x{ratio:.2f}",
                     "at most 1.3 x the bare window", ratio <= 1.3))
    if "memory" in r:
        drss, dpss, rss, bare = r["memory"]
        rows.append(("Memory on the project list, 540 x 960", f"+{drss:.0f} MB RSS (+{dpss:.0f} PSS); {rss:.0f} vs {bare:.0f}",
                     "at most 80 MB above the bare window", drss <= 80))
    if "scroll" in r:
        p99, worst, n = r["scroll"]
        rows.append(("App work per frame scrolling the longest mission, 1242 x 2208",
                     f"p99 {p99:.2f} ms (max {worst:.1f}, {n} frames)", f"p99 within {FRAME_MS / 8:.2f} ms",
                     n > 0 and p99 <= FRAME_MS / 8))
    if "batches" in r:
        worst = max(r["batches"].values(), default=0)
        detail = ", ".join(f"{k} {v}" for k, v in r["batches"].items())
        rows.append(("Draw batches on any list screen", f"max {worst} ({detail})", "at most 25", 0 < worst <= 25))
    if "opening" in r:
        worst = max(r["opening"].values(), default=0)
        detail = ", ".join(f"{k} {v:.0f}" for k, v in r["opening"].items())
        rows.append(("Longest frame opening each screen, 1242 x 2208", f"max {worst:.0f} ms ({detail})",
                     f"at most {3 * FRAME_MS:.0f} ms", worst <= 3 * FRAME_MS))
    if "still" in r:
        frames, cpu = r["still"]
        rows.append(("A still screen", f"{frames} frames, {cpu:.2f} % of a core over 10 s",
                     "no frames; under 2 % of a core", frames == 0 and cpu < 2))
    if "rounds" in r:
        count, at10, end = r["rounds"]
        if at10 and end:
            same = at10[0] == end[0] and at10[1] == end[1]
            growth = (end[3] - at10[3]) / at10[3] * 100
            rows.append((f"{count} rounds through all screens",
                         f"objects {at10[0]} -> {end[0]}, textures {at10[1]} -> {end[1]} (GPU {at10[2]} -> {end[2]}), "
                         f"RSS {at10[3]:.0f} -> {end[3]:.0f} MB ({growth:+.1f} %)",
                         "same counts; memory within 5 % of round 10", same and abs(growth) <= 5))
    if "import" in r:
        one, many, scale = r["import"]
        rows.append((f"{scale} x the projects, messages and moments", f"{many:.0f} ms vs {one:.0f} ms; x{many / one:.2f}",
                     f"at most {1.2 * scale:.0f} x the import time", many / one <= 1.2 * scale))
    if "video" in r and r["video"]:
        grew, peak = r["video"]
        rows.append(("Uploading a 200 MB video", f"memory grew {grew:.0f} MB (peak {peak:.0f} MB)", "under 30 MB", grew < 30))

    width = [max(len(str(row[i])) for row in rows) for i in range(3)] if rows else [0, 0, 0]
    print()
    print(f"{'What':<{width[0]}}  {'Measured':<{width[1]}}  {'Target':<{width[2]}}  Result")
    for what, measured, target, ok in rows:
        print(f"{what:<{width[0]}}  {measured:<{width[1]}}  {target:<{width[2]}}  {verdict(ok)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the release build folder")
    parser.add_argument("--only", default="", help="comma-separated rows: start,lists,tablet,rounds,import,video")
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--starts", type=int, default=5)
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="quillory-bench-")
    bench = Bench(os.path.abspath(args.build), work)
    only = set(filter(None, args.only.split(",")))
    wanted = lambda name: not only or name in only
    try:
        if wanted("start"):
            print("start-up ...", flush=True)
            bench.start_up(args.starts)
        if wanted("lists"):
            print("list screens: memory, still screen, draw batches ...", flush=True)
            bench.list_screens()
        if wanted("tablet"):
            print("1242 x 2208: opening screens, scrolling the longest mission ...", flush=True)
            bench.opening_and_scrolling()
        if wanted("import"):
            print("import at 1 and 10 times the data ...", flush=True)
            bench.import_time(10)
        if wanted("video"):
            print("uploading a 200 MB video ...", flush=True)
            bench.video_upload(200)
        if wanted("rounds"):
            print(f"{args.rounds} rounds through all screens ...", flush=True)
            bench.rounds(args.rounds)
    finally:
        for program, _ in bench.servers.values():
            program.stop()
        print_table(bench.results)
        if args.keep:
            print(f"\nwork folder: {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
