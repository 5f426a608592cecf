#!/usr/bin/env python3
"""Fails when an include runs against the layers: the engine never names the game or the app,
the game never names the app, and inside the game the core, the doll, the services and the
steps never reach up (to the play controller, the interface or the tools)."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
GAME_FOLDERS = {"content", "core", "doll", "play", "services", "steps", "tools", "ui"}

# Folder of the including file -> folders under game/ (or top-level trees) it may not include.
FORBIDDEN = {
    "engine": {"game", "app"},
    "game": {"app"},
    "game/core": GAME_FOLDERS - {"core"},
    "game/services": GAME_FOLDERS - {"core", "services"},
    "game/doll": {"play", "steps", "ui", "tools", "content"},
    "game/steps": {"ui", "tools", "content"},
    "game/play": {"tools", "content"},
    "game/ui": {"tools", "content"},
}


def area_of(path):
    """The rule keys that apply to a source file, the most specific first."""
    parts = path.relative_to(ROOT).parts
    keys = []
    if len(parts) > 2 and parts[0] == "game":
        keys.append(f"game/{parts[1]}")
    keys.append(parts[0])
    return keys


def breaks(key, include):
    """Whether the rule of that area forbids the include."""
    parts = include.split("/")
    forbidden = FORBIDDEN.get(key, set())
    if key.startswith("game/"):
        return parts[0] == "game" and len(parts) > 2 and parts[1] in forbidden
    return parts[0] in forbidden


def violations():
    for tree in ("engine", "game"):
        for path in sorted((ROOT / tree).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = path.read_text(encoding="utf-8")
            for include in INCLUDE.findall(text):
                for key in area_of(path):
                    if breaks(key, include):
                        yield f"{path.relative_to(ROOT)}: includes \"{include}\" against the layers ({key})"


def main():
    found = list(violations())
    for line in found:
        print(line)
    if found:
        print(f"layers: {len(found)} include(s) against the layers", file=sys.stderr)
        return 1
    print("layers: every include follows the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
