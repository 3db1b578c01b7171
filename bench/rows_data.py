"""The data rows: sign-in time at one and at ten times the data, and the large video."""

import glob
import os
import subprocess
import threading
import time

from programs import PHONE, Display, now_ns

# The sample data's first active project, with a photo and a video component in its second mission.
FIRST_ACTIVE = "GET projects/101"


def import_time(bench, scale):
    """Sign-in to the project list shown, at 1 and at scale times the data."""
    times = {}
    for s in (1, scale):
        storage = bench.storage(f"import-x{s}")
        app, report = bench.app(storage, PHONE, f"import-x{s}", s)
        try:
            sent, shown = bench.sign_in(app, report, Display(PHONE))
            times[s] = (shown - sent) / 1e6
        finally:
            app.stop()
    bench.results["import"] = (times[1], times[scale], scale)


def video_upload(bench, megabytes):
    """A member's upload of a large video: chosen in the file chooser of a mission's video
    component, then sent with the mission; Rss from the open mission to the upload's end."""
    home = os.path.join(bench.work, "home")
    video = os.path.join(home, "Videos", "large.mp4")
    picture = os.path.join(home, "Pictures", "corner.jpg")
    make_video(video, megabytes)
    make_picture(picture)
    storage = bench.signed_in_storage()
    app, report = bench.app(storage, PHONE, "video")
    display = Display(PHONE)
    kept = os.path.join(storage, "profiles", "*", "projects", "*", "missions", "*", "*")
    try:
        bench.to_project_list(app, report)
        open_second_mission(bench, app, report, display)
        rest(report)
        before, before_maps = app.memory_kb()[0], app.memory_by_mapping_kb()

        choose(display, report, "video_cell", "video_gallery", video, os.path.join(kept, "*.mp4"))
        chosen = app.memory_kb()[0]
        choose(display, report, "photo_cell", "photo_gallery", picture, os.path.join(kept, "*.jpg"), whole=False)
        # The mission's required answer, then its submit button at the end of the screen.
        display.wheel("middle", 10)
        rest(report)
        display.tap("answer_field")
        time.sleep(0.5)
        display.type("Toast with butter")
        display.key("Return")
        display.wheel("middle", 10)
        rest(report)
        ready, ready_maps = app.memory_kb()[0], app.memory_by_mapping_kb()

        peak = Peak(app)
        tapped = now_ns()
        display.tap("submit")
        app.wait_for_line(r"POST missions/\d+/upload", since_ns=tapped, timeout=60)
        app.wait_for_line(r"PUT missions/\d+/status", since_ns=tapped, timeout=600)
        highest, peak_maps = peak.stop()
        received = glob.glob(os.path.join(bench.work, "server-x1", "uploads", "*.mp4"))
        if not any(os.path.getsize(f) == os.path.getsize(video) for f in received):
            raise RuntimeError("the stand-in server did not receive the whole video")
        grown = growth(before_maps, peak_maps)
        print(f"  Rss {before / 1024:.0f} MB on the mission, {chosen / 1024:.0f} with the video chosen, "
              f"{ready / 1024:.0f} before sending, {highest / 1024:.0f} at the most while sending", flush=True)
        libraries = [(n, kb) for n, kb in grown if n.startswith("/") and ".so" in n]
        others = [(n, kb) for n, kb in grown if (n, kb) not in libraries]
        print(f"  grown: {sum(kb for _, kb in libraries) / 1024:+.1f} MB in {len(libraries)} libraries newly "
              "touched (" + ", ".join(f"{os.path.basename(n)} {kb / 1024:+.1f}" for n, kb in libraries[:4]) + "), "
              + ", ".join(f"{n} {kb / 1024:+.1f}" for n, kb in others[:4]), flush=True)
        print("  while sending: " + ", ".join(f"{n} {kb / 1024:+.1f}" for n, kb in growth(ready_maps, peak_maps)[:4]),
              flush=True)
        bench.results["video"] = ((highest - before) / 1024, (highest - ready) / 1024, highest / 1024)
    finally:
        app.stop()


def open_second_mission(bench, app, report, display):
    """The first active project's second mission. A tap on the category that comes right
    after the list's first showing can be lost; the project opened tells."""
    for _ in range(3):
        bench.step(app, report, display, "active")
        since = now_ns()
        bench.step(app, report, display, "first_card", "ProjectDashboardScreen")
        if any(FIRST_ACTIVE in line for _, line in app.lines_since(since)):
            break
        bench.step(app, report, display, "back", "ProjectListScreen")
    else:
        raise RuntimeError("the first active project did not open")
    bench.step(app, report, display, "missions_tab")
    # Its help overlay, when the first round through the screens did not close it.
    bench.step(app, report, display, "second_mission", "MissionScreen", close_overlays=True)


def rest(report):
    time.sleep(0.5)
    report.wait_quiet(quiet_ms=1000, timeout=30)


def choose(display, report, cell, gallery, path, kept, whole=True):
    """Picks a file as a member does: the component's cell, "Choose from gallery", then in
    the file chooser the path typed into its location field (Ctrl+L) and Return. The app
    keeps a video whole and a picture re-encoded (whole=False)."""
    display.tap(cell)
    rest(report)
    display.tap(gallery)
    rest(report)
    display.key("ctrl+l")
    time.sleep(0.3)
    display.type(path)
    display.key("Return")
    end = time.monotonic() + 120
    while not any(os.path.getsize(f) == os.path.getsize(path) or not whole for f in glob.glob(kept)):
        if time.monotonic() > end:
            raise RuntimeError(f"the app did not keep {os.path.basename(path)}: the file chooser took no path")
        time.sleep(0.1)
    rest(report)


def growth(before, after):
    """The mappings whose Rss grew most, in kB."""
    grown = [(name, after.get(name, 0) - before.get(name, 0)) for name in set(before) | set(after)]
    return sorted((g for g in grown if g[1] > 0), key=lambda g: -g[1])


class Peak:
    """Watches a program's Rss in a thread until stopped: the highest, and its mappings then."""

    def __init__(self, program):
        self.program = program
        self.highest, self.maps = program.memory_kb()[0], program.memory_by_mapping_kb()
        self.running = True
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _watch(self):
        while self.running:
            rss = self.program.memory_kb()[0]
            if rss > self.highest:
                self.highest, self.maps = rss, self.program.memory_by_mapping_kb()
            time.sleep(0.01)

    def stop(self):
        self.running = False
        self.thread.join()
        return self.highest, self.maps


def make_picture(path):
    if os.path.exists(path):
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(
        ["gst-launch-1.0", "-q", "videotestsrc", "num-buffers=1", "pattern=ball", "!",
         "video/x-raw,width=640,height=480", "!", "jpegenc", "!", "filesink", f"location={path}"],
        check=True,
    )


def make_video(path, megabytes):
    """A playable video of about that size: a short clip (MPEG-4 part 2, which the libav
    plugins of tools/packages.txt encode), padded by a free box at its end."""
    if os.path.exists(path) and os.path.getsize(path) >= megabytes * 1024 * 1024:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    clip = path + ".clip.mp4"
    subprocess.run(
        ["gst-launch-1.0", "-q", "videotestsrc", "num-buffers=90", "!", "video/x-raw,width=320,height=240",
         "!", "avenc_mpeg4", "!", "mp4mux", "!", "filesink", f"location={clip}"],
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
