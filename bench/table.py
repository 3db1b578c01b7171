"""The printed table: one line for each row measured, with its target and verdict."""

from programs import FRAME_MS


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
    if "video" in r:
        grew, sending, peak = r["video"]
        rows.append(("Uploading a 200 MB video", f"memory grew {grew:.0f} MB from the open mission "
                     f"({sending:+.0f} MB while sending; peak {peak:.0f} MB)", "under 30 MB", grew < 30))
    width = [max(len(str(row[i])) for row in rows) for i in range(3)] if rows else [0, 0, 0]
    print()
    print(f"{'What':<{width[0]}}  {'Measured':<{width[1]}}  {'Target':<{width[2]}}  Result")
    for what, measured, target, ok in rows:
        print(f"{what:<{width[0]}}  {measured:<{width[1]}}  {target:<{width[2]}}  {verdict(ok)}")
