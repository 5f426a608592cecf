"""Check the generated sounds: format, length, peak (no clipping) and, for the loops, that
the wrap-around from the last sample to the first is as smooth as the sound itself.

    python3 scripts/sound/check_sounds.py      (exit code 1 on any failure)
"""

import math
import os
import struct
import subprocess
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from make_sounds import EFFECTS  # noqa: E402


def read(path):
    with wave.open(path) as w:
        assert w.getnchannels() == 1 and w.getsampwidth() == 2 and w.getframerate() == 44100, "format"
        data = w.readframes(w.getnframes())
    return [v / 32768 for v in struct.unpack("<%dh" % (len(data) // 2), data)]


def main():
    bad = 0
    for name, _, loop in EFFECTS:
        x = read(os.path.join(ROOT, "content", "Sounds", name + ".wav"))
        sec = len(x) / 44100
        peak = max(abs(v) for v in x)
        db = 20 * math.log10(peak)
        steps = sorted(abs(x[i] - x[i - 1]) for i in range(1, len(x)))
        typical = steps[int(len(steps) * 0.99)]  # 99th percentile of sample-to-sample change
        seam = abs(x[0] - x[-1])
        problems = []
        if db > -2.5 or db < -4:
            problems.append("peak %.2f dBFS" % db)
        if loop:
            if not 1.0 <= sec <= 2.0:
                problems.append("loop length %.2f s" % sec)
            if not (x[-1] <= 0 <= x[0]) or seam > typical:
                problems.append("seam %.4f (first %.4f, last %.4f, typical step %.4f)" % (seam, x[0], x[-1], typical))
        else:
            if sec >= 1.0:
                problems.append("length %.2f s" % sec)
            if abs(x[0]) > 0.001 or abs(x[-1]) > 0.001:
                problems.append("edges not silent")
        print("%-14s %5.2f s  peak %6.2f dBFS  %s  %s" % (name, sec, db, "loop seam %.4f" % seam if loop else "",
                                                          "FAIL " + "; ".join(problems) if problems else "ok"))
        bad += bool(problems)
    for i in (0, 1):
        path = os.path.join(ROOT, "content", "Music", "Music_%d.ogg" % i)
        out = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True).stderr
        stat = {}
        for line in out.splitlines():
            parts = line.rsplit(None, 1)
            if len(parts) == 2:
                stat[parts[0].strip()] = [parts[1]]
        pk = float(stat["Pk lev dB"][0])
        length = float(stat["Length s"][0])
        ok = pk < -6 and 40 <= length <= 60
        print("Music_%d        %5.1f s  peak %6.2f dBFS  rms %s dB  %s" % (i, length, pk, stat["RMS lev dB"][0],
                                                                         "ok" if ok else "FAIL"))
        bad += not ok
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
