"""One benchmark run: the stand-in servers, the app and the bare window it starts, the work
folder, and the steps every row shares (signing in, the notification prompt, a round
through the screens)."""

import os
import shutil
import time

from programs import PHONE, Display, FrameReport, Program, now_ns

EMAIL = "maya.lindqvist@quillory.example"
PASSWORD = "Sunrise-42"

# One round through all screens: the tabs, the project list's categories, a project, its
# missions and a mission, and the header's back arrow twice (not Escape: Back where the app
# takes none minimises the window, and a minimised app draws nothing). Each tap that opens
# a screen names it: the round waits for it, since a tap during a screen change is dropped.
ROUND = [
    ("news", "NewsListScreen"), ("messages", "MessageListScreen"), ("dashboard", "DashboardScreen"),
    ("projects", "ProjectListScreen"), ("new", None), ("applied", None), ("closed", None), ("active", None),
    ("first_card", "ProjectDashboardScreen"), ("missions_tab", None), ("first_mission", "MissionScreen"),
    ("back", "ProjectDashboardScreen"), ("back", "ProjectListScreen"),
]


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
            display = Display(PHONE)
            self.sign_in(app, report, display)
            self.close_help_overlays(app, report, display)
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
        self.refuse_notifications(app, report, display, since_ns=shown)
        return sent, shown

    def refuse_notifications(self, app, report, display, since_ns):
        """Answers the notification prompt that comes with the first list "Don't Allow".

        The prompt is modal: left open, it takes every later tap while the list under it
        has nothing to draw, and it comes back on every start from that storage. So the
        tap waits for the prompt to be up and is repeated until the app took the answer."""
        app.wait_for_line(r"applySettings - notification_prompted:true", since_ns=since_ns, timeout=60)
        for _ in range(5):
            time.sleep(0.5)
            report.wait_quiet()
            tapped = now_ns()
            display.tap("dont_allow")
            try:
                app.wait_for_line(r"applySettings - notifications:false", since_ns=tapped, timeout=3)
            except RuntimeError:
                continue
            report.wait_quiet()
            return
        raise RuntimeError("the notification prompt took no answer")

    def close_help_overlays(self, app, report, display):
        """One round through the screens, closing the help overlay each shows the first time
        (the server keeps that it was seen), so that later runs meet the screens alone."""
        try:
            self.one_round(app, report, display, close_overlays=True)
        except RuntimeError as e:
            # The storage is signed in all the same; a row that needs every screen finds out.
            print(f"  (the first round through the screens stopped: {e})", flush=True)

    def one_round(self, app, report, display, close_overlays=False):
        for tap, screen in ROUND:
            self.step(app, report, display, tap, screen, close_overlays)

    def step(self, app, report, display, tap, screen=None, close_overlays=False):
        """Taps and waits for the screen it opens (if named) and for the app to rest."""
        for attempt in range(6 if close_overlays else 2):
            since = now_ns()
            display.tap(tap)
            time.sleep(0.15)
            if screen:
                try:
                    app.wait_for_line(rf"screen view '{screen}'", since_ns=since, timeout=5)
                except RuntimeError:
                    # After the first sign-in, celebrations of the achievements cover the
                    # screens until closed, one after another; Back closes the one on top.
                    report.wait_quiet(quiet_ms=500, timeout=20)
                    if close_overlays:
                        display.back()
                        time.sleep(0.5)
                        report.wait_quiet(quiet_ms=800, timeout=20)
                    continue
            # A screen that opened may still load and move in: taps wait for it to rest.
            time.sleep(0.3)
            report.wait_quiet(quiet_ms=500 if screen else 800, timeout=20, since_ns=since)
            if close_overlays and any("POST help/overlay" in line for _, line in app.lines_since(since)):
                time.sleep(0.5)
                report.wait_quiet(quiet_ms=800, timeout=20)
                display.back()
                time.sleep(0.3)
                report.wait_quiet(quiet_ms=800, timeout=20)
            return
        raise RuntimeError(f"tapping {tap!r} did not open {screen}: something else takes the taps")

    def to_project_list(self, app, report):
        app.wait_for_line(r"screen view 'ProjectListScreen'", timeout=120)
        report.wait_quiet(quiet_ms=1000, timeout=30)

    # --- rows -------------------------------------------------------------------------
