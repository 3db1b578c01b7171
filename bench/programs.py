"""The programs a benchmark run starts and drives: a child process and its timed output, the
frame report it writes, and input on the X display."""

import os
import re
import signal
import subprocess
import threading
import time

FRAME_MS = 1000.0 / 60
PHONE = (540, 960)
TABLET = (1242, 2208)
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
    # The second mission of the first active project, with a photo and a video component.
    "second_mission": (270, 600),
    "photo_cell": (91, 458),
    "photo_gallery": (270, 534),
    "video_cell": (91, 733),
    "video_gallery": (270, 548),
    # After ten wheel steps down: the mission's text field; after ten more, its submit button.
    "answer_field": (270, 468),
    "submit": (270, 812),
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

    def memory_by_mapping_kb(self):
        """Resident kB by mapping: the file mapped, or [heap], [stack], or "anonymous"."""
        sizes, name = {}, "anonymous"
        with open(f"/proc/{self.pid}/smaps") as f:
            for line in f:
                p = line.split()
                if "-" in p[0] and len(p) >= 5 and not p[0].endswith(":"):
                    name = p[5] if len(p) > 5 else "anonymous"
                elif p[0] == "Rss:":
                    sizes[name] = sizes.get(name, 0) + int(p[1])
        return sizes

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

    def first_frame(self, content, timeout=60.0):
        """The time of the first frame shown, or of the first with content."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for f in self.read()[1]:
                if not content or f[3] > 0:
                    return f[0]
            time.sleep(0.005)
        raise RuntimeError("no frame was shown")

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

    def key(self, *keys):
        subprocess.run(["xdotool", "key", *keys], check=True)

    def back(self):
        """The Back key (Escape on the desktop); where the app takes none it minimises."""
        subprocess.run(["xdotool", "key", "Escape"], check=True)

    def park(self):
        subprocess.run(["xdotool", "mousemove", "1290", "2290"], check=True)
