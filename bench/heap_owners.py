#!/usr/bin/env python3
"""Groups the heap blocks alive at the end of a heaptrack run by who owns them.

Reads the stacks heaptrack_print writes with --flamegraph-cost-type leaked -F FILE (one stack a
line, outermost frame first, then the bytes) and prints megabytes by owner: uploaded pictures,
render targets, screenshots, read-back pixels and what the driver keeps after a read-back, the GL
context, or else the innermost game or engine frame beneath the frame loop.
"""
import collections
import re
import sys

# Frames that every owner passes through: the owner is the first frame below them.
LOOP = re.compile(r"vb::(Runner|Engine|RoutineScheduler|ComponentLifecycle|RenderSystem::Render\b)")
# Reading pixels back (a screenshot, the photo): our copy of them, or what the driver keeps of the
# read once it is over (it holds a buffer of the size last read).
READ_BACK = ("RenderDevice::ReadScreen", "RenderTexture::ReadPixels")
GROUPS = [
    (("Texture::FromImage", "Texture::FromSurface"), "pictures on the GPU (driver textures)"),
    (("ScreenshotWriter::", "EncodePng"), "screenshots being encoded"),
    (("SdlContext::Create",), "GL context: screen buffers"),
    (("RasterWorker::Job::Run",), "pictures rasterised, not yet uploaded"),
    (("AudioClip::Load",), "sound effects, decoded"),
]


def owner(frames):
    if any(needle in frame for needle in READ_BACK for frame in frames):
        if any("RgbaImage::RgbaImage" in frame for frame in frames):
            return "pixels read back (screenshots, the photo)"
        return "driver buffers kept after a read-back"
    if any("RenderTexture::" in frame for frame in frames):
        return "render targets"
    for needles, name in GROUPS:
        if any(needle in frame for needle in needles for frame in frames):
            return name
    ours = [f.split(" (")[0] for f in frames if f.startswith("vb::")]
    below = [f for f in ours if not LOOP.match(f)]
    if below:
        return below[0]
    if ours:
        return ours[-1]
    if any("start_thread" in f for f in frames):
        return "threads without our frames (driver, audio)"
    return "start-up and libraries"


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: heap_owners.py STACKS [ROWS]")
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    totals = collections.Counter()
    with open(sys.argv[1], encoding="utf-8", errors="replace") as stacks:
        for line in stacks:
            stack, _, cost = line.rstrip("\n").rpartition(" ")
            if cost.isdigit():
                totals[owner(stack.split(";"))] += int(cost)
    print(f"{sum(totals.values()) / 1e6:8.1f} MB alive in all")
    for name, size in totals.most_common(rows):
        print(f"{size / 1e6:8.2f} {name[:120]}")


if __name__ == "__main__":
    main()
