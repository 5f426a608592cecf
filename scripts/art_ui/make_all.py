"""Generate every interface, icon, tool, effect and background sprite and the manifest.

    python3 scripts/art_ui/make_all.py

Deterministic: the same script always writes the same files.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svglib  # noqa: E402

MODULES = ["ui_buttons", "ui_panels", "ui_misc", "icons", "tools", "care_hands", "effects", "backgrounds",
           "backgrounds2", "backgrounds3", "backgrounds4", "finale_ui"]


def main():
    for name in MODULES:
        __import__(name).make()
    entries = sorted(svglib.MANIFEST, key=lambda e: e["path"])
    manifest = {
        "pixelsPerUnit": 100,
        "referenceScreen": [1080, 1920],
        "note": "'world' false: interface sprite sized in reference pixels of the 1080 x 1920 portrait "
                "screen; 'world' true: world sprite at 100 art pixels per unit. 'path' is the resource path "
                "(under content/, no extension); 'file' the file under content/; 'variantOf' names the SVG a "
                "colour-swapped sprite asset draws; 'tip' (touch point) and 'window' (x, y, w, h of a see-through "
                "opening) are in sprite pixels from the top-left corner.",
        "sprites": entries,
    }
    with open(os.path.join(svglib.CONTENT, "Sprites", "ui_manifest.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    print(len(entries), "sprites")


if __name__ == "__main__":
    main()
