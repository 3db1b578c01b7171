"""The data rows: sign-in time at one and at ten times the data, and the large video."""

import os
import subprocess

from programs import PHONE, Display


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
    """Uploading a large video in the mission's video component, watching memory."""
    home = os.path.join(bench.work, "home")
    videos = os.path.join(home, "Videos")
    os.makedirs(videos, exist_ok=True)
    video = os.path.join(videos, "large.mp4")
    make_video(video, megabytes)
    bench.results["video"] = None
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
