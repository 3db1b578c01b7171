#!/usr/bin/env python3
"""Synthesises the app's sound effects and writes them as MP3 into assets/lib/mp3/.

Every sound is made here from sine partials and shaped noise, so the files are ours and can
be made again: run `tools/sounds/make-sounds.py` (Python 3 and gst-launch-1.0 with the
lamemp3enc element). Each sound is written as a 16-bit mono WAV into a temporary folder and
then encoded. The random parts use a fixed seed, so a run gives the same sounds.
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
# Headroom: the loudest sample of every sound is scaled to this.
PEAK = 0.7


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at=0.0, gain=1.0):
    start = int(at * RATE)
    end = start + len(sound)
    if end > len(into):
        into.extend([0.0] * (end - len(into)))
    for i, v in enumerate(sound):
        into[start + i] += v * gain
    return into


def envelope(n, attack, decay):
    """Linear attack, then exponential decay with the time constant decay (seconds)."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-(i - a) / (decay * RATE)))
    return out


def fade_out(sound, seconds=0.02):
    n = min(len(sound), int(seconds * RATE))
    for k in range(n):
        sound[len(sound) - 1 - k] *= k / n
    return sound


def bell(freq, seconds, decay=0.25, attack=0.004, partials=((1, 1.0), (2.0, 0.35), (3.01, 0.12))):
    """A soft struck tone: a few harmonic partials under one envelope."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for ratio, amp in partials:
            # Higher partials die away faster, which keeps the tone round.
            v += amp * math.sin(2 * math.pi * freq * ratio * t) * math.exp(-t * (ratio - 1) * 3)
        out.append(v * env[i])
    return fade_out(out)


def sweep(f0, f1, seconds, attack=0.005, decay=None, shape=1.0):
    """A sine gliding from f0 to f1 (exponentially), with a gentle envelope."""
    n = int(seconds * RATE)
    decay = decay or seconds / 3
    env = envelope(n, attack, decay)
    phase = 0.0
    out = []
    for i in range(n):
        r = (i / n) ** shape
        f = f0 * (f1 / f0) ** r
        phase += 2 * math.pi * f / RATE
        out.append((math.sin(phase) + 0.2 * math.sin(2 * phase)) * env[i])
    return fade_out(out)


def noise(seconds, rng, low=0.0, high=1.0):
    """White noise through a one-pole low-pass (high, 0..1) and high-pass (low, 0..1)."""
    n = int(seconds * RATE)
    out = []
    lp = 0.0
    hp_prev_in = 0.0
    hp = 0.0
    for _ in range(n):
        x = rng.uniform(-1, 1)
        lp += high * (x - lp)
        hp = low * (hp + lp - hp_prev_in) if low else lp
        hp_prev_in = lp
        out.append(hp)
    return out


def shaped(sound, env):
    return [v * e for v, e in zip(sound, env)]


def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + (octave - 4) * 12) / 12)


# --- the sounds ---


def twinkle(rng):
    out = silence(0.9)
    for k, n in enumerate(["C6", "E6", "G6", "C7", "E7"]):
        mix(out, bell(note(n), 0.6, decay=0.18), at=k * 0.07, gain=0.8 - k * 0.08)
    # A little shimmer of high, quiet glints on top.
    for k in range(6):
        mix(out, bell(rng.uniform(3000, 5200), 0.25, decay=0.05), at=0.1 + k * 0.09, gain=0.12)
    return out


def delete(rng):
    out = sweep(620, 180, 0.26, decay=0.09, shape=0.7)
    puff = shaped(noise(0.18, rng, low=0.6, high=0.25), envelope(int(0.18 * RATE), 0.01, 0.05))
    return mix(out, puff, gain=0.25)


def share_target_hit(rng):
    out = silence(0.9)
    mix(out, bell(note("G5"), 0.5, decay=0.14), gain=0.8)
    mix(out, bell(note("D6"), 0.7, decay=0.25), at=0.09, gain=0.9)
    mix(out, bell(note("G6"), 0.6, decay=0.2), at=0.09, gain=0.35)
    for k in range(4):
        mix(out, bell(rng.uniform(3500, 5500), 0.2, decay=0.04), at=0.15 + k * 0.07, gain=0.1)
    return out


def clap(rng):
    n = int(0.06 * RATE)
    burst = noise(0.06, rng, low=0.8, high=rng.uniform(0.35, 0.55))
    return shaped(burst, envelope(n, 0.002, rng.uniform(0.008, 0.016)))


def applause(rng):
    length = 2.0
    out = silence(length)
    # Many hands, each clapping at its own pace, swelling in and dying away.
    for _hand in range(14):
        t = rng.uniform(0, 0.25)
        pace = rng.uniform(0.13, 0.2)
        while t < length - 0.1:
            swell = min(1.0, t / 0.3) * max(0.0, 1 - max(0.0, t - 1.2) / 0.8)
            mix(out, clap(rng), at=t, gain=0.25 * swell * rng.uniform(0.6, 1.0))
            t += pace * rng.uniform(0.85, 1.15)
    return fade_out(out, 0.2)


def burst(rng, at, out, gain):
    # A soft thump, then a crackle of tiny sparks falling away.
    thump = shaped(noise(0.25, rng, high=0.05), envelope(int(0.25 * RATE), 0.003, 0.06))
    mix(out, thump, at=at, gain=gain * 2.5)
    mix(out, sweep(180, 60, 0.2, decay=0.06), at=at, gain=gain * 0.5)
    for _ in range(22):
        spark_at = at + 0.05 + rng.expovariate(4.0)
        mix(out, clap(rng), at=spark_at, gain=gain * rng.uniform(0.05, 0.18))
    for _ in range(3):
        mix(out, bell(rng.uniform(2500, 4500), 0.3, decay=0.06), at=at + rng.uniform(0.05, 0.4),
            gain=gain * 0.08)


def fireworks(rng):
    out = silence(2.0)
    # A rising whistle, then three bursts.
    mix(out, sweep(700, 1900, 0.35, attack=0.05, decay=0.4, shape=1.2), gain=0.15)
    for at, gain in ((0.35, 0.9), (0.75, 0.7), (1.05, 0.8)):
        burst(rng, at, out, gain)
    return fade_out(out[: int(2.0 * RATE)], 0.3)


def facebook_overlay(rng):
    n = int(0.45 * RATE)
    air = noise(0.45, rng, low=0.5, high=0.2)
    # The breath of air rises and falls: a slide of the overlay into view.
    env = [math.sin(math.pi * min(1.0, i / n)) ** 2 for i in range(n)]
    out = shaped(air, env)
    out = [v * 0.5 for v in out]
    mix(out, bell(note("A5"), 0.35, decay=0.12), at=0.18, gain=0.45)
    return out


def close_achievement(rng):
    out = silence(0.45)
    mix(out, bell(note("E6"), 0.25, decay=0.07), gain=0.7)
    mix(out, bell(note("B5"), 0.35, decay=0.1), at=0.08, gain=0.7)
    return out


def mission_component_off(rng):
    return sweep(note("A5"), note("E5"), 0.14, decay=0.05)


def mission_component_on(rng):
    out = sweep(note("E5"), note("A5"), 0.12, decay=0.05)
    return mix(out, bell(note("E6"), 0.2, decay=0.05), at=0.06, gain=0.4)


def new_achievement(rng):
    out = silence(1.5)
    for k, n in enumerate(["C5", "E5", "G5"]):
        mix(out, bell(note(n), 0.3, decay=0.1), at=k * 0.11, gain=0.7)
    # The held chord at the top.
    for n, g in (("C6", 0.8), ("G5", 0.5), ("E5", 0.45), ("C5", 0.4)):
        mix(out, bell(note(n), 1.1, decay=0.4), at=0.33, gain=g)
    for k in range(5):
        mix(out, bell(rng.uniform(3200, 5200), 0.25, decay=0.05), at=0.4 + k * 0.1, gain=0.1)
    return fade_out(out, 0.2)


def scanner_beep(rng):
    n = int(0.12 * RATE)
    f = 1760.0
    out = []
    for i in range(n):
        t = i / RATE
        edge = min(1.0, i / (0.004 * RATE), (n - i) / (0.01 * RATE))
        out.append(edge * (math.sin(2 * math.pi * f * t) + 0.15 * math.sin(4 * math.pi * f * t)))
    return out


SOUNDS = {
    "twinkle": twinkle,
    "delete": delete,
    "share_target_hit": share_target_hit,
    "applause": applause,
    "fireworks": fireworks,
    "facebook_overlay": facebook_overlay,
    "close_achievement": close_achievement,
    "mission_component_off": mission_component_off,
    "mission_component_on": mission_component_on,
    "new_achievement": new_achievement,
    "scanner_beep": scanner_beep,
}


def normalised(sound):
    top = max(abs(v) for v in sound) or 1.0
    return [v * PEAK / top for v in sound]


def write_wav(path, sound):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in sound))


def encode(wav, mp3):
    subprocess.run(
        ["gst-launch-1.0", "-q", "filesrc", f"location={wav}", "!", "wavparse", "!", "audioconvert",
         "!", "audioresample", "!", "lamemp3enc", "target=bitrate", "bitrate=96", "cbr=true", "!",
         "id3v2mux", "!", "filesink", f"location={mp3}"],
        check=True)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    target = os.path.join(root, "assets", "lib", "mp3")
    os.makedirs(target, exist_ok=True)
    wanted = sys.argv[1:] or list(SOUNDS)
    work = tempfile.mkdtemp()
    try:
        for name in wanted:
            sound = normalised(SOUNDS[name](random.Random(name)))
            wav = os.path.join(work, name + ".wav")
            write_wav(wav, sound)
            encode(wav, os.path.join(target, name + ".mp3"))
            print(f"{name}.mp3  {len(sound) / RATE:.2f} s")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
