#!/usr/bin/env python3
"""The speed benchmark: the release program against the stand-in server, beside a bare
Qt Quick window of the same size, in one run under the X display it is given.

bench/run builds and starts it; docs/benchmark.md tells the method. Every figure comes from
the running programs: the frame report they write (QUILLORY_FRAME_REPORT), the renderer's
own batch counts (QSG_RENDERER_DEBUG=render), /proc, and the wall clock of this script.
"""

import argparse
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from rows_data import import_time, video_upload  # noqa: E402
from rows_lists import list_screens  # noqa: E402
from rows_rounds import rounds  # noqa: E402
from rows_start import start_up  # noqa: E402
from rows_tablet import opening_and_scrolling  # noqa: E402
from session import Bench  # noqa: E402
from table import print_table  # noqa: E402


def main():
    parser = argparse.ArgumentParser(
        prog="bench/run", description=" ".join(__doc__.split("\n\n")[0].split()),
        epilog="Every row when --only is not given. The method and the last figures: docs/benchmark.md.")
    parser.add_argument("--build", required=True, help="the release build folder (bench/run gives it)")
    parser.add_argument("--only", default="", help="comma-separated rows: start,lists,tablet,rounds,import,video")
    parser.add_argument("--rounds", type=int, default=200, help="rounds through the screens (default 200)")
    parser.add_argument("--starts", type=int, default=5, help="starts timed, the median taken (default 5)")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="quillory-bench-")
    bench = Bench(os.path.abspath(args.build), work)
    only = set(filter(None, args.only.split(",")))
    wanted = lambda name: not only or name in only
    try:
        if wanted("start"):
            print("start-up ...", flush=True)
            start_up(bench, args.starts)
        if wanted("lists"):
            print("list screens: memory, still screen, draw batches ...", flush=True)
            list_screens(bench)
        if wanted("tablet"):
            print("1242 x 2208: opening screens, scrolling the longest mission ...", flush=True)
            opening_and_scrolling(bench)
        if wanted("import"):
            print("import at 1 and 10 times the data ...", flush=True)
            import_time(bench, 10)
        if wanted("rounds"):
            print(f"{args.rounds} rounds through all screens ...", flush=True)
            rounds(bench, args.rounds)
        # Last: the upload completes a mission on the stand-in server.
        if wanted("video"):
            print("uploading a 200 MB video ...", flush=True)
            video_upload(bench, 200)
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
