"""Rounds through all screens: live objects, textures and memory at round 10 and at the last."""

import time

from programs import PHONE, Display, now_ns


def rounds(bench, count):
    """Rounds through all screens: live counts and memory at round 10 and at the end."""
    storage = bench.signed_in_storage()
    app, report = bench.app(storage, PHONE, "rounds")
    display = Display(PHONE)
    marks = {}
    try:
        bench.to_project_list(app, report)
        started = time.monotonic()
        for n in range(1, count + 1):
            bench.one_round(app, report, display)
            if n in (10, count):
                display.park()
                report.wait_quiet(quiet_ms=1500, timeout=30)
                time.sleep(1.5)
                counts = report.wait_count_after(now_ns())
                rss, pss = app.memory_kb()
                marks[n] = (counts[1], counts[2], counts[3], rss / 1024, pss / 1024)
            if n % 20 == 0 or n in marks:
                objects = f", objects {marks[n][0]}, textures {marks[n][1]}" if n in marks else ""
                print(f"  round {n} of {count} ({time.monotonic() - started:.0f} s): "
                      f"RSS {app.memory_kb()[0] / 1024:.0f} MB{objects}", flush=True)
        bench.results["rounds"] = (count, marks.get(10), marks.get(count))
    finally:
        app.stop()
