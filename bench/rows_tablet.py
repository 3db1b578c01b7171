"""At tablet size: the longest frame while opening each screen, and the app's own work per
frame while scrolling the longest mission."""

import time

from figures import app_work_per_frame, longest_frame_ms, percentile
from programs import TABLET, Display, now_ns


def opening_and_scrolling(bench):
    """At tablet size: the longest frame while opening each screen, then scrolling the
    longest mission with the app's own work per frame."""
    storage = bench.signed_in_storage()
    app, report = bench.app(storage, TABLET, "tablet")
    display = Display(TABLET)
    opening = {}
    try:
        bench.to_project_list(app, report)
        for screen, tap, view in [
            ("news", "news", "NewsListScreen"),
            ("messages", "messages", "MessageListScreen"),
            ("dashboard", "dashboard", "DashboardScreen"),
            ("project list", "projects", "ProjectListScreen"),
            ("project list (New)", "new", None),
            ("project list (Active)", "active", None),
            ("project dashboard", "first_card", "ProjectDashboardScreen"),
            ("project missions", "missions_tab", None),
            ("mission", "first_mission", "MissionScreen"),
        ]:
            # A tap that opened nothing (the first after the start can be lost) is no opening:
            # the screen's own line tells, and the opening is timed from the tap that did.
            for _ in range(3):
                report.wait_quiet(quiet_ms=800, timeout=20)
                since = now_ns()
                display.tap(tap)
                time.sleep(0.2)
                if view:
                    try:
                        app.wait_for_line(rf"screen view '{view}'", since_ns=since, timeout=5)
                    except RuntimeError:
                        continue
                report.wait_quiet(quiet_ms=800, timeout=30, since_ns=since)
                opening[screen] = longest_frame_ms(report, since, now_ns())
                if tap == "missions_tab":
                    # The tab names no screen, and a tap on it right after the dashboard
                    # opened can be lost: once more, which changes nothing when it is shown.
                    display.tap(tap)
                    time.sleep(0.2)
                    report.wait_quiet(quiet_ms=800, timeout=30)
                break
            else:
                print(f"  (tapping {tap!r} did not open {view}: not timed)", flush=True)
        bench.results["opening"] = opening
        if "mission" not in opening:
            return

        # The mission is open: scroll it down and up again.
        report.wait_quiet(quiet_ms=1000, timeout=20)
        since = now_ns()
        for _ in range(3):
            display.wheel("middle", 25, down=True)
            display.wheel("middle", 25, down=False)
        report.wait_quiet(quiet_ms=800, timeout=30, since_ns=since)
        work = app_work_per_frame(report, since, now_ns())
        bench.results["scroll"] = (percentile(work, 99), max(work, default=0), len(work))
    finally:
        app.stop()
