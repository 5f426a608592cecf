"""Tiny deterministic synthesiser: sines, plucks, filtered noise, envelopes, seamless loops.

Signals are plain lists of floats at 44.1 kHz, mono.
"""

import cmath
import functools
import math
import random
import struct
import wave

SR = 44100
TAU = 2 * math.pi


def silence(sec):
    return [0.0] * int(sec * SR)


def mix_into(dst, src, at=0, gain=1.0, wrap=False):
    n = len(dst)
    for i, v in enumerate(src):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * gain


def env_adsr(n, a, d, s_level, r):
    """Attack, decay to sustain, release at the end; times in seconds."""
    na, nd, nr = int(a * SR), int(d * SR), int(r * SR)
    out = []
    for i in range(n):
        if i < na:
            e = i / max(1, na)
            e = e * e * (3 - 2 * e)
        elif i < na + nd:
            t = (i - na) / max(1, nd)
            e = 1 + (s_level - 1) * t
        else:
            e = s_level
        if i >= n - nr:
            t = (n - i) / max(1, nr)
            e *= t * t * (3 - 2 * t)
        out.append(e)
    return out


def tone(freq, sec, amp=1.0, harmonics=((1, 1.0),), attack=0.005, decay=None, vibrato=(0, 0), sweep=None):
    """A sine tone with optional harmonics, exponential decay (seconds to -60 dB), vibrato
    (rate Hz, depth semitones) and a pitch sweep function t -> frequency factor."""
    n = int(sec * SR)
    out = [0.0] * n
    phase = 0.0
    na = max(1, int(attack * SR))
    k = math.log(1000) / decay if decay else 0
    vr, vd = vibrato
    for i in range(n):
        t = i / SR
        f = freq * (sweep(t) if sweep else 1.0)
        if vd:
            f *= 2 ** (vd * math.sin(TAU * vr * t) / 12)
        phase += TAU * f / SR
        v = 0.0
        for h, ha in harmonics:
            v += ha * math.sin(phase * h)
        e = min(1.0, i / na)
        if decay:
            e *= math.exp(-k * t)
        fade = min(1.0, (n - i) / (0.004 * SR))
        out[i] = v * e * fade * amp
    return out


@functools.lru_cache(maxsize=None)
def _pluck(freq, n, bright, decay):
    hs = []
    for h in range(1, 7):
        if freq * h > 12000:
            break
        amp = (bright ** (h - 1)) / h
        d = decay / (1 + 0.6 * (h - 1))
        hs.append((complex(0, amp), cmath.exp(complex(0, TAU * freq * h / SR)) * math.exp(-math.log(1000) / d / SR)))
    out = [0.0] * n
    na, nf = 0.002 * SR, 0.004 * SR
    for i in range(n):
        v = 0.0
        nxt = []
        for z, w in hs:
            v += z.real
            nxt.append((z * w, w))
        hs = nxt
        out[i] = -v * min(1.0, i / na, (n - i) / nf)
    return tuple(out)


def pluck(freq, sec, amp=1.0, bright=0.5, decay=0.6):
    """A soft plucked string: harmonics that die away faster the higher they are."""
    base = _pluck(round(freq, 3), int(sec * SR), bright, decay)
    return [v * amp for v in base] if amp != 1.0 else list(base)


def noise(n, seed):
    r = random.Random(seed)
    return [r.uniform(-1, 1) for _ in range(n)]


def lowpass(x, cutoff):
    a = 1 - math.exp(-TAU * cutoff / SR)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def bandpass(x, lo, hi):
    return lowpass(highpass(x, lo), hi)


def mul(x, e):
    return [a * b for a, b in zip(x, e)]


def add(*xs):
    n = max(len(x) for x in xs)
    out = [0.0] * n
    for x in xs:
        for i, v in enumerate(x):
            out[i] += v
    return out


def normalize(x, peak_db):
    p = max(abs(v) for v in x) or 1.0
    g = (10 ** (peak_db / 20)) / p
    return [v * g for v in x]


def fade_edges(x, sec=0.003):
    n = int(sec * SR)
    x = list(x)
    for i in range(min(n, len(x))):
        g = i / n
        x[i] *= g
        x[-1 - i] *= g
    return x


def seamless(x_long, n, fade):
    """Turn n + fade samples into an n-sample loop: the tail is cross-faded (equal power)
    into the head, then the loop is rotated to start at an upward zero crossing."""
    out = x_long[:n]
    for i in range(fade):
        t = i / fade
        out[i] = x_long[i] * math.sqrt(t) + x_long[n + i] * math.sqrt(1 - t)
    return rotate_to_zero(out)


def rotate_to_zero(out):
    n = len(out)
    best, best_k = None, 0
    for k in range(n):
        a, b = out[k - 1], out[k]
        if a < 0 <= b:
            score = abs(a) + abs(b)
            if best is None or score < best:
                best, best_k = score, k
    return out[best_k:] + out[:best_k]


def periodic_env(n, beats, shape):
    """An amplitude pattern that repeats `beats` times in n samples; shape(t) on 0..1."""
    return [shape((i * beats / n) % 1.0) for i in range(n)]


def write_wav(path, x):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in x))
