#!/usr/bin/env python3
"""Monkey soak: random taps, drags and focus changes over every screen of the real game.

A seeded generator writes a play script (the same seed gives the same script, and the game's
fixed step gives the same frames), the game plays it headless, and this harness watches it:
a screenshot every WATCH_SECONDS of game time feeds the watchdog, which fails the run when the
screen has not changed for --stall seconds of game time; the process's memory is sampled at
each screenshot. Prints minutes, frames, peak memory and memory growth per 1,000 frames after
warm-up. Run it on the sanitizer build so LeakSanitizer checks the exit.

  scripts/soak.py --game build-san/app/velvetbloom --minutes 30 --seed 17
"""

import argparse
import hashlib
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1080, 1920  # the script's reference pixels
FPS = 60  # the fixed step of a headless run
WATCH_SECONDS = 10


def tap_point(rng):
    """Anywhere, with extra weight on the bands where the buttons sit and on the corner where
    a popup has its close button (a popup waits for it: taps beside it do nothing)."""
    band = rng.random()
    if band < 0.35:
        return rng.randint(80, WIDTH - 80), rng.randint(1450, HEIGHT - 60)
    if band < 0.5:
        return rng.randint(40, WIDTH - 40), rng.randint(40, 300)
    if band < 0.6:
        return rng.randint(820, WIDTH - 20), rng.randint(150, 500)
    return rng.randint(0, WIDTH - 1), rng.randint(0, HEIGHT - 1)


def generate(seed, minutes):
    """The monkey's script: about two inputs a second, a screenshot every WATCH_SECONDS."""
    rng = random.Random(seed)
    lines = ["# monkey soak, seed %d, %d minutes" % (seed, minutes), "wait 3"]
    elapsed, next_shot, shot = 0.0, 0.0, 0
    total = minutes * 60.0
    while elapsed < total:
        if elapsed >= next_shot:
            lines.append("screenshot soak_%05d" % shot)
            shot += 1
            next_shot += WATCH_SECONDS
        kind = rng.random()
        if kind < 0.7:
            lines.append("tap %d %d" % tap_point(rng))
        elif kind < 0.92:
            (x0, y0), (x1, y1) = tap_point(rng), tap_point(rng)
            lines.append("drag %d %d %d %d %.2f" % (x0, y0, x1, y1, rng.uniform(0.2, 1.2)))
        else:
            lines.append("focus lost")
            lines.append("wait %.2f" % rng.uniform(0.1, 2.0))
            lines.append("focus gained")
        pause = rng.uniform(0.15, 0.9)
        lines.append("wait %.2f" % pause)
        elapsed += pause
    lines.append("screenshot soak_%05d" % shot)
    lines.append("quit")
    return "\n".join(lines) + "\n", shot + 1


def rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def our_leaks(log_text):
    """Leak records with a frame in the game's own code. Records whose only frames lie in a
    driver module unloaded before exit (the GL stack's) cannot be ours and are not counted."""
    records, current = [], None
    for line in log_text.splitlines():
        if line.startswith(("Direct leak", "Indirect leak")):
            current = [line]
            records.append(current)
        elif current is not None and line.strip().startswith("#"):
            current.append(line)
        else:
            current = None
    ours = []
    for record in records:
        frames = record[2:]  # after the allocator's own frame
        if any("<unknown module>" not in f and "libGL" not in f and "mesa" not in f.lower()
               for f in frames):
            ours.append(record)
    return ours


def reaped(pid, block):
    """The game's exit status and its own resource use once it has ended, else None. Its own:
    the figures of every child this process (or a shell it replaced) waited for would mix in
    whatever ran before it, such as the fuzzers."""
    done, raw, usage = os.wait4(pid, 0 if block else os.WNOHANG)
    return (os.waitstatus_to_exitcode(raw), usage) if done != 0 else None


def slope(points):
    """Least-squares growth of memory (kB) per frame."""
    if len(points) < 2:
        return 0.0
    n = len(points)
    mx = sum(p[0] for p in points) / n
    my = sum(p[1] for p in points) / n
    var = sum((p[0] - mx) ** 2 for p in points)
    return sum((p[0] - mx) * (p[1] - my) for p in points) / var if var else 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--minutes", type=int, default=30)
    parser.add_argument("--seed", type=int, default=17)
    parser.add_argument("--stall", type=int, default=120, help="game seconds without change")
    parser.add_argument("--size", default="270x480")
    parser.add_argument("--keep", help="keep the script, screenshots and data here")
    args = parser.parse_args()

    work = args.keep or tempfile.mkdtemp(prefix="vb-soak-")
    os.makedirs(work, exist_ok=True)
    shots = os.path.join(work, "shots")
    data = os.path.join(work, "data")
    for folder in (shots, data):
        shutil.rmtree(folder, ignore_errors=True)
    script_text, expected = generate(args.seed, args.minutes)
    script = os.path.join(work, "soak.txt")
    with open(script, "w") as out:
        out.write(script_text)

    env = dict(os.environ, LP_NUM_THREADS=os.environ.get("LP_NUM_THREADS", "0"),
               SDL_AUDIODRIVER="dummy")
    # A small quarantine, so that the memory figures show the game rather than the sanitizer.
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:quarantine_size_mb=8")
    command = [args.game, "--headless", "--size", args.size, "--data-dir", data, "--script",
               script, "--screenshot-dir", shots, "--ads", "none", "--seed", str(args.seed)]
    log_path = os.path.join(work, "game.log")
    started = time.time()
    with open(log_path, "w") as log:
        game = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=env)
        samples, seen, last_hash, same_since, stalled = [], 0, None, 0, False
        finished, ended = False, None
        while True:
            names = sorted(n for n in (os.listdir(shots) if os.path.isdir(shots) else [])
                           if n.endswith(".png"))
            for name in names:  # each is removed once read, so these are all new
                path = os.path.join(shots, name)
                time.sleep(0.05)  # the writer renames it into place whole
                with open(path, "rb") as picture:
                    digest = hashlib.sha1(picture.read()).hexdigest()
                memory = rss_kb(game.pid)
                if memory is not None:
                    samples.append((seen * WATCH_SECONDS * FPS, memory))
                if digest == last_hash:
                    if (seen - same_since) * WATCH_SECONDS >= args.stall and not stalled:
                        stalled = True
                        print("watchdog: no screen change for %d s of game time (at %s)"
                              % (args.stall, name))
                        game.kill()
                else:
                    last_hash, same_since = digest, seen
                os.remove(path)
                seen += 1
            if finished:
                break
            # One more look after the game has ended, for the shots of its last moments.
            ended = ended or reaped(game.pid, block=False)
            finished = ended is not None
            if not finished:
                time.sleep(0.2)
        status, usage = ended or reaped(game.pid, block=True)
        game.returncode = status

    frames = max(0, (seen - 1)) * WATCH_SECONDS * FPS
    warm = [p for p in samples if p[0] >= frames * 0.2]
    growth = slope(warm) * 1000
    log_text = open(log_path, errors="replace").read()
    leaks = our_leaks(log_text)
    sanitizer_broke = "LeakSanitizer has encountered a fatal error" in log_text
    errors = "ERROR: AddressSanitizer" in log_text or "runtime error:" in log_text
    print("soak: seed %d, %.1f minutes of game time, %d frames, %.0f s on the clock"
          % (args.seed, frames / FPS / 60, frames, time.time() - started))
    print("soak: peak memory %.1f MB, growth after warm-up %.1f kB per 1,000 frames"
          % (usage.ru_maxrss / 1024.0, growth))
    failed = []
    # LeakSanitizer ends the run with status 1 when it reports anything, drivers included.
    if status != 0 and not (status == 1 and "SUMMARY: AddressSanitizer" in log_text
                            and not errors):
        failed.append("the game ended with status %d" % status)
    if errors:
        failed.append("the sanitizers reported an error")
    if sanitizer_broke:
        failed.append("LeakSanitizer could not check the exit")
    if seen < expected:
        failed.append("%d of %d screenshots" % (seen, expected))
    if stalled:
        failed.append("the watchdog fired")
    if leaks:
        failed.append("LeakSanitizer reported %d leak(s) in the game's code" % len(leaks))
        print("\n".join("\n".join(record) for record in leaks[:5]))
    for reason in failed:
        print("soak: FAILED: " + reason)
    if failed:
        print("soak: log in " + log_path)
        with open(log_path, errors="replace") as log:
            print("".join(log.readlines()[-30:]))
    elif not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
