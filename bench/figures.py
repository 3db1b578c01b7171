"""Figures from what the programs wrote: medians, percentiles, the renderer's batches, the
longest frame and the app's work per frame."""

import re


def median(values):
    values = sorted(values)
    return values[len(values) // 2] if values else 0


def percentile(values, p):
    values = sorted(values)
    if not values:
        return 0
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))]


BATCH_LINE = re.compile(r"-> (Opaque|Alpha): \d+ nodes in (\d+) batches")


def renderer_batches(lines):
    """Batches of each frame the renderer drew, from its QSG_RENDERER_DEBUG=render lines."""
    per_frame, current = [], None
    for _, line in lines:
        m = BATCH_LINE.search(line)
        if not m:
            continue
        if m.group(1) == "Opaque":
            if current is not None:
                per_frame.append(current)
            current = int(m.group(2))
        elif current is not None:
            current += int(m.group(2))
    if current is not None:
        per_frame.append(current)
    return per_frame


def longest_frame_ms(report, a, b):
    """The longest time the program kept the screen waiting: the longest gap between two
    clock ticks that ran frames, and the longest frame drawn, in the window."""
    ticks, frames, _ = report.read()
    times = [t[0] for t in ticks if a <= t[0] <= b and t[2] > 0]
    gaps = [(y - x) / 1e6 for x, y in zip(times, times[1:])]
    drawn = [(f[1] + f[2]) / 1e6 for f in frames if a <= f[0] <= b]
    return max(gaps + drawn, default=0)


def app_work_per_frame(report, a, b):
    """For each frame shown in the window: the logic of the ticks since the frame before
    and the scene sync of this one, in milliseconds."""
    ticks, frames, _ = report.read()
    frames = [f for f in frames if a <= f[0] <= b]
    ticks = [t for t in ticks if a <= t[0] <= b]
    work, previous, i = [], a, 0
    for f in frames:
        logic = 0
        while i < len(ticks) and ticks[i][0] <= f[0]:
            if ticks[i][0] > previous:
                logic += ticks[i][1]
            i += 1
        work.append((logic + f[1]) / 1e6)
        previous = f[0]
    return work
