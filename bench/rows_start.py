"""Start-up: process start to the splash's first frame, beside the bare window's first frame."""

from figures import median
from programs import PHONE


def start_up(bench, runs):
    """Process start to the first frame with content (the splash), and the bare window's."""
    app_ms, bare_ms = [], []
    for i in range(runs):
        bare, report = bench.bare(PHONE, f"bare-start-{i}")
        first = report.first_frame(content=False)
        bare_ms.append((first - bare.started_ns) / 1e6)
        bare.stop()
        storage = bench.storage(f"start-{i}")
        app, report = bench.app(storage, PHONE, f"app-start-{i}")
        first = report.first_frame(content=True)
        app_ms.append((first - app.started_ns) / 1e6)
        app.wait_for_line(r"screen view 'WelcomeScreen'", timeout=60)
        app.stop()
    a, b = median(app_ms), median(bare_ms)
    bench.results["start"] = (a, b, a / b)
