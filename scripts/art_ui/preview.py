"""Preview tool: rasterise the interface art with the game's own SVG loader (SDL_image)
into PNG files and contact sheets, so what we look at is what the game draws.

    python3 scripts/art_ui/preview.py OUTDIR [FOLDER ...]

Colour-swapped sprite assets (*.sprite.json) are previewed by applying their swap.
Not part of the build; it needs SDL2_image and ImageMagick's montage.
"""

import ctypes
import glob
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))

_sdl = ctypes.CDLL("libSDL2-2.0.so.0")
_img = ctypes.CDLL("libSDL2_image-2.0.so.0")
_sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
_sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
_img.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
_img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
_img.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
_sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]


def render(svg_text, out_png):
    data = svg_text.encode()
    rw = _sdl.SDL_RWFromConstMem(data, len(data))
    surf = _img.IMG_LoadSizedSVG_RW(rw, 0, 0)
    if not surf:
        print("FAILED", out_png)
        return False
    _img.IMG_SavePNG(surf, out_png.encode())
    _sdl.SDL_FreeSurface(surf)
    return True


def main():
    out = sys.argv[1]
    folders = sys.argv[2:] or ["Sprites/UI", "Sprites/Icons", "Sprites/Tools", "Sprites/Effects", "Sprites/Background"]
    os.makedirs(out, exist_ok=True)
    for folder in folders:
        pngs = []
        base = os.path.join(CONTENT, folder)
        for f in sorted(glob.glob(os.path.join(base, "*.svg")) + glob.glob(os.path.join(base, "*.sprite.json"))):
            name = os.path.basename(f)
            if name.endswith(".sprite.json"):
                asset = json.load(open(f))
                text = open(os.path.join(CONTENT, asset["svg"] + ".svg")).read()
                for a, b in asset["colors"].items():
                    text = text.replace(a, b)
                name = name[: -len(".sprite.json")] + "_variant"
            else:
                text = open(f).read()
                name = name[:-4]
            png = os.path.join(out, folder.replace("/", "_") + "__" + name + ".png")
            if render(text, png):
                pngs.append(png)
        if pngs:
            big = "Background" in folder
            tile = "300x500>" if big else "240x240>"
            sheet = os.path.join(out, "sheet_" + folder.replace("/", "_") + ".png")
            subprocess.run(["montage", "-label", "%t"] + sorted(pngs) + ["-background", "#7d7488", "-fill", "white",
                            "-pointsize", "12", "-geometry", tile + "+8+8", "-tile", "6x", sheet],
                           check=True)
            print(sheet, len(pngs))


if __name__ == "__main__":
    main()
