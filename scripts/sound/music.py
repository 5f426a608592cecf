"""The two background tracks: light plucked pieces that loop (each ends where it began).

Track 0: C major, 4/4 at 100 bpm, 20 bars (48 s): pad, arpeggio, bass, bell melody, soft shaker.
Track 1: F major waltz, 3/4 at 120 bpm, 32 bars (48 s): bass, "oom-pa-pa" chords, music-box tune.
Notes that ring past the end are wrapped onto the start, so the loop has no seam.
"""

import random

from synth import SR, highpass, lowpass, mix_into, noise, pluck, tone

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# chord name -> semitones above C of root, third, fifth
CHORDS = {"C": (0, 4, 7), "Am": (9, 12, 16), "F": (5, 9, 12), "G": (7, 11, 14), "Em": (4, 7, 11),
          "Dm": (2, 5, 9), "Bb": (10, 14, 17)}
MAJOR = {"C": (0, 2, 4, 5, 7, 9, 11), "F": (5, 7, 9, 10, 0, 2, 4)}


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def melody(chords, beats_per_bar, seed, key, low=72, high=86, rhythms=None):
    """A simple tune: chord tones on strong beats, scale steps between, a long root at the
    end of every four-bar phrase. Returns (start beat, length in beats, midi)."""
    r = random.Random(seed)
    scale = [n for n in range(low, high + 1) if n % 12 in MAJOR[key]]
    cur = low + 7
    out = []
    for bar, ch in enumerate(chords):
        tones = [n for n in range(low, high + 1) if (n % 12) in [(c % 12) for c in CHORDS[ch]]]
        if bar % 4 == 3:
            root = min(tones, key=lambda n: (abs(n - cur), n % 12 != CHORDS[ch][0] % 12))
            roots = [n for n in tones if n % 12 == CHORDS[ch][0] % 12]
            root = min(roots, key=lambda n: abs(n - cur)) if roots else root
            out.append((bar * beats_per_bar, beats_per_bar, root))
            cur = root
            continue
        rhythm = r.choice(rhythms)
        t = 0.0
        for i, length in enumerate(rhythm):
            pool = tones if i == 0 or length >= 1 else scale
            near = sorted(pool, key=lambda n: abs(n - cur))[:3]
            cur = r.choice(near) if i else near[0]
            out.append((bar * beats_per_bar + t, length, cur))
            t += length
    return out


def shaker(sec, seed):
    n = int(sec * SR)
    x = lowpass(highpass(noise(n, seed), 5000), 9000)
    return [v * (1 - i / n) ** 3 for i, v in enumerate(x)]


def track0():
    beat = 0.6
    prog = ["C", "Am", "F", "G"] * 2 + ["F", "G", "Em", "Am", "F", "G", "C", "C"] + ["C", "Am", "F", "G"]
    total = int(len(prog) * 4 * beat * SR)
    out = [0.0] * total
    for bar, ch in enumerate(prog):
        at = int(bar * 4 * beat * SR)
        notes = [60 + c for c in CHORDS[ch]]
        for n in notes:
            pad = tone(freq(n), 4 * beat + 0.6, 0.07, ((1, 1), (2, 0.12)), attack=0.5, decay=6.0)
            mix_into(out, pad, at, 1.0, wrap=True)
        root = 36 + CHORDS[ch][0] % 12
        for b in (0, 2):
            mix_into(out, pluck(freq(root), 1.4, 0.32, 0.35, 1.2), at + int(b * beat * SR), 1.0, wrap=True)
        arp = [notes[0] + 12, notes[1] + 12, notes[2] + 12, notes[1] + 24, notes[2] + 12, notes[1] + 12,
               notes[0] + 12, notes[2]]
        for i, n in enumerate(arp):
            g = 0.13 if i % 2 == 0 else 0.09
            mix_into(out, pluck(freq(n), 0.7, g, 0.45, 0.5), at + int(i * beat / 2 * SR), 1.0, wrap=True)
        for i in range(8):
            if i % 2 == 1 and bar >= 2:
                mix_into(out, shaker(0.05, 100 + i), at + int(i * beat / 2 * SR), 0.035, wrap=True)
    tune = melody(prog, 4, 7, "C", rhythms=[[1, 1, 2], [1.5, 0.5, 1, 1], [2, 1, 1], [1, 0.5, 0.5, 2]])
    for start, length, n in tune:
        if start < 16:
            continue  # four bars of intro without the tune
        bell = tone(freq(n), min(length * beat + 0.8, 2.5), 0.2, ((1, 1), (2, 0.2), (3, 0.06)), attack=0.01,
                    decay=1.3)
        mix_into(out, bell, int(start * beat * SR), 1.0, wrap=True)
    return out


def track1():
    beat = 0.5
    part = ["F", "Dm", "Bb", "C", "F", "Am", "Bb", "C", "Dm", "Bb", "F", "C", "Bb", "C", "F", "F"]
    prog = part * 2
    total = int(len(prog) * 3 * beat * SR)
    out = [0.0] * total
    for bar, ch in enumerate(prog):
        at = int(bar * 3 * beat * SR)
        root = 41 + (CHORDS[ch][0] - 5) % 12
        mix_into(out, pluck(freq(root), 1.4, 0.34, 0.3, 1.1), at, 1.0, wrap=True)
        chord = [57 + (c - 9) % 12 for c in CHORDS[ch]]
        for b in (1, 2):
            for n in chord:
                mix_into(out, pluck(freq(n), 0.5, 0.07, 0.5, 0.35), at + int(b * beat * SR), 1.0, wrap=True)
        pad = tone(freq(chord[0] + 12), 3 * beat + 0.5, 0.05, ((1, 1), (2, 0.1)), attack=0.4, decay=5.0)
        mix_into(out, pad, at, 1.0, wrap=True)
    tune = melody(prog, 3, 11, "F", low=72, high=89, rhythms=[[1, 1, 1], [2, 1], [1.5, 0.5, 1], [1, 2]])
    for start, length, n in tune:
        if start < 12:
            continue
        box = tone(freq(n), min(length * beat + 0.9, 2.4), 0.22, ((1, 1), (3, 0.12), (5, 0.04)), attack=0.004,
                   decay=1.1)
        mix_into(out, box, int(start * beat * SR), 1.0, wrap=True)
    return out
