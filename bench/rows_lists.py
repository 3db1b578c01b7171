"""The list screens at phone size: memory on the project list, a still screen, and the draw
batches on each list screen."""

import time

from figures import renderer_batches
from programs import PHONE, Display, now_ns


def list_screens(bench):
    """Memory on the project list, a still screen, draw batches on each list screen."""
    bare, bare_report = bench.bare(PHONE, "bare-memory")
    bare_report.first_frame(content=False)
    time.sleep(3)
    bare_rss, bare_pss = bare.memory_kb()
    bare.stop()

    storage = bench.signed_in_storage()
    app, report = bench.app(storage, PHONE, "lists", batches=True)
    display = Display(PHONE)
    try:
        bench.to_project_list(app, report)
        display.park()
        time.sleep(3)
        report.wait_quiet(quiet_ms=1500, timeout=30)
        rss, pss = app.memory_kb()
        bench.results["memory"] = ((rss - bare_rss) / 1024, (pss - bare_pss) / 1024, rss / 1024, bare_rss / 1024)

        # A still screen: nothing changes for ten seconds.
        frames_before = len(report.read()[1])
        cpu_before, t_before = app.cpu_seconds(), time.monotonic()
        time.sleep(10)
        cpu = (app.cpu_seconds() - cpu_before) / (time.monotonic() - t_before) * 100
        bench.results["still"] = (len(report.read()[1]) - frames_before, cpu)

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
        bench.results["batches"] = batches
    finally:
        app.stop()
