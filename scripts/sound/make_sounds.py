"""Synthesise the game's sixteen sound effects (content/Sounds/*.wav) and its two music
tracks (content/Music/Music_0.ogg, Music_1.ogg).

    python3 scripts/sound/make_sounds.py [--effects-only]

Deterministic (fixed seeds); standard library only; sox converts the music to Ogg Vorbis.
Effects peak at -3 dBFS, the music at -10 dBFS so it sits under them.
"""

import math
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import music  # noqa: E402
from synth import (SR, add, bandpass, env_adsr, fade_edges, highpass, lowpass, mix_into, mul, noise,  # noqa: E402
                   normalize, periodic_env, pluck, rotate_to_zero, seamless, silence, tone, write_wav)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOUNDS = os.path.join(ROOT, "content", "Sounds")
MUSIC = os.path.join(ROOT, "content", "Music")
PEAK = -3.0


def note(n):
    """Frequency of MIDI note n."""
    return 440.0 * 2 ** ((n - 69) / 12)


def button():
    a = tone(1046, 0.12, 1.0, ((1, 1), (2, 0.25)), attack=0.002, decay=0.09, sweep=lambda t: 1 - 1.2 * t)
    b = tone(1568, 0.08, 0.35, attack=0.002, decay=0.05)
    return add(a, b)


def acne():
    pop = tone(320, 0.22, 1.0, ((1, 1), (2, 0.3)), attack=0.001, decay=0.12, sweep=lambda t: 1 + 9 * min(t, 0.05))
    burst = mul(bandpass(noise(int(0.05 * SR), 11), 800, 4000), env_adsr(int(0.05 * SR), 0.001, 0.04, 0.0, 0.005))
    return add(pop, [v * 0.5 for v in burst])


def squeeze_scream():
    def sweep(t):
        return 1 + 0.9 * math.sin(math.pi * min(1.0, t / 0.45)) - 0.15 * t
    x = tone(660, 0.5, 1.0, ((1, 1), (2, 0.4), (3, 0.18)), attack=0.02, vibrato=(14, 0.6), sweep=sweep)
    return mul(x, env_adsr(len(x), 0.03, 0.2, 0.7, 0.12))


def rub_loop(sec, seed, lo, hi, strokes, bubbles=0, bubble_f=(900, 1800)):
    n = int(sec * SR)
    fade = int(0.15 * SR)
    # two extra low-pass poles keep the rub soft rather than hissy
    base = lowpass(lowpass(bandpass(noise(n + fade, seed), lo, hi), hi), hi * 1.5)
    x = seamless(base, n, fade)
    shape = periodic_env(n, strokes, lambda t: 0.35 + 0.65 * math.sin(math.pi * t) ** 2)
    x = mul(x, shape)
    if bubbles:
        for i in range(bubbles):
            at = int((i + 0.3) * n / bubbles)
            f = bubble_f[0] + (bubble_f[1] - bubble_f[0]) * ((i * 7) % bubbles) / bubbles
            b = tone(f, 0.08, 0.25, attack=0.003, decay=0.06, sweep=lambda t: 1 + 6 * t)
            mix_into(x, b, at, 1.0, wrap=True)
    return x


def wash_face():
    return rub_loop(1.6, 21, 500, 2500, 4, bubbles=6)


def clean_face():
    return rub_loop(1.2, 22, 2000, 7000, 6)


def gel_paint():
    x = rub_loop(1.5, 23, 200, 900, 3, bubbles=3, bubble_f=(220, 340))
    return x


def gel_wash():
    n = int(2.0 * SR)
    fade = int(0.2 * SR)
    x = seamless(lowpass(noise(n + fade, 24), 700), n, fade)
    x = [v * 0.5 for v in x]
    r = random.Random(25)
    for _ in range(26):
        f = r.uniform(500, 1400)
        b = tone(f, 0.06, r.uniform(0.25, 0.5), attack=0.002, decay=0.05, sweep=lambda t: 1 + 8 * t)
        mix_into(x, b, r.randrange(n), 1.0, wrap=True)
    return x


def shave():
    n = SR  # one second: 110 Hz fits 110 whole cycles, so the buzz itself loops
    f = 110
    x = [0.0] * n
    for h in range(1, 12):
        a = 1.0 / h ** 1.2
        for i in range(n):
            x[i] += a * math.sin(2 * math.pi * f * h * i / SR)
    fade = int(0.1 * SR)
    hiss = seamless(bandpass(noise(n + fade, 26), 3000, 8000), n, fade)
    trem = periodic_env(n, 8, lambda t: 0.85 + 0.15 * math.sin(2 * math.pi * t))
    return [b * t + 0.25 * h for b, t, h in zip(x, trem, hiss)]


def perfume():
    n = int(0.6 * SR)
    x = highpass(noise(n, 27), 3500)
    e = [(min(1.0, i / (0.03 * SR))) * math.exp(-3.5 * i / SR) * min(1.0, (n - i) / (0.05 * SR)) for i in range(n)]
    return mul(lowpass(x, 10000), e)


def gel():
    n = int(0.6 * SR)
    x = tone(180, 0.6, 1.0, ((1, 1), (2, 0.5), (3, 0.2)), attack=0.01, vibrato=(22, 1.2),
             sweep=lambda t: 1 + 0.8 * math.sin(math.pi * t / 0.6))
    squish = lowpass(noise(n, 28), 1200)
    mixed = add(x, [v * 1.5 for v in squish])
    return mul(mixed, env_adsr(n, 0.02, 0.2, 0.6, 0.25))


def swelling():
    return tone(260, 0.2, 1.0, ((1, 1), (2, 0.2)), attack=0.004, decay=0.12, sweep=lambda t: 1 + 3 * min(t, 0.04))


def chime(freqs, gap, sec, decay=0.5, bright=0.35):
    out = silence(sec)
    for i, f in enumerate(freqs):
        mix_into(out, pluck(f, min(decay * 1.6, sec), 1.0, bright, decay), int(i * gap * SR))
    return out


def end_step():
    x = chime([note(n) for n in (72, 76, 79, 84)], 0.09, 0.95, 0.5)
    for n in (72, 76, 79):
        mix_into(x, pluck(note(n), 0.6, 0.6, 0.3, 0.5), int(0.36 * SR))
    return x


def sparkle():
    freqs = [note(n) for n in (96, 100, 103, 98, 101, 105)]
    x = silence(0.8)
    for i, f in enumerate(freqs):
        mix_into(x, tone(f, 0.35, 1.0 - i * 0.1, ((1, 1), (2.76, 0.25)), attack=0.002, decay=0.3), int(i * 0.06 * SR))
    return x


def camera():
    x = silence(0.35)
    for at, g, seed in ((0.0, 1.0, 31), (0.11, 0.7, 32)):
        n = int(0.04 * SR)
        c = mul(bandpass(noise(n, seed), 1000, 6000), [math.exp(-i / (0.006 * SR)) for i in range(n)])
        mix_into(x, c, int(at * SR), g)
        mix_into(x, tone(140, 0.06, 0.6 * g, attack=0.001, decay=0.05), int(at * SR))
    return x


def win():
    x = chime([note(n) for n in (72, 76, 79, 84, 88, 91)], 0.075, 0.98, 0.55, 0.4)
    for n in (60, 64, 67, 72):
        mix_into(x, pluck(note(n), 0.55, 0.55, 0.3, 0.45), int(0.45 * SR))
    mix_into(x, sparkle()[: int(0.5 * SR)], int(0.45 * SR), 0.35)
    return x


def number_run():
    n = SR
    x = [0.0] * n
    ticks = 12
    for i in range(ticks):
        f = 1760 if i % 2 == 0 else 1975
        t = tone(f, 0.05, 1.0, ((1, 1), (2, 0.2)), attack=0.0015, decay=0.035)
        mix_into(x, t, int(i * n / ticks) + 60)
    return x


# sound index order: file names follow the game's sound table
EFFECTS = [
    ("Button", button, False), ("Acne", acne, False), ("SqueezeScream", squeeze_scream, False),
    ("WashFace", wash_face, True), ("CleanFace", clean_face, True), ("GelPaint", gel_paint, True),
    ("GelWash", gel_wash, True), ("Shave", shave, True), ("Perfume", perfume, False), ("Gel", gel, False),
    ("Swelling", swelling, False), ("EndStep", end_step, False), ("Sparkle", sparkle, False),
    ("Camera", camera, False), ("Win", win, False), ("NumberRun", number_run, True),
]


def main():
    os.makedirs(SOUNDS, exist_ok=True)
    for name, fn, loop in EFFECTS:
        # loops start on an upward zero crossing so the wrap-around is click-free
        x = rotate_to_zero(fn()) if loop else fade_edges(fn())
        x = normalize(x, PEAK)
        write_wav(os.path.join(SOUNDS, name + ".wav"), x)
        print("%-14s %.2f s%s" % (name, len(x) / SR, " loop" if loop else ""))
    if "--effects-only" in sys.argv:
        return
    os.makedirs(MUSIC, exist_ok=True)
    for i, track in enumerate((music.track0, music.track1)):
        x = normalize(track(), -10.0)
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "m.wav")
            write_wav(wav, x)
            subprocess.run(["sox", wav, "-C", "4", os.path.join(MUSIC, "Music_%d.ogg" % i)], check=True)
        print("Music_%d       %.1f s" % (i, len(x) / SR))


if __name__ == "__main__":
    main()
