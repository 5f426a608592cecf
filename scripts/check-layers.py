#!/usr/bin/env python3
"""Fails when an include runs against the layers: the engine never names the game or the app,
the game never names the app, inside the game the core, the doll, the services and the steps
never reach up (to the play controller, the interface or the tools), the steps reach the play
through their host, never through the play controller, only the tools name the engine's test
harness, and inside the engine a
folder includes only folders of lower levels. `--root DIR` checks another tree (the tests do)."""
import argparse
import pathlib
import re
import sys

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
    "game/content": {"tools"},
}

# Folder of the including file -> single headers of an allowed folder it may still not include.
# The steps reach the play through their host, never through the play controller itself.
FORBIDDEN_HEADERS = {
    "game/steps": {"game/play/GamePlay.h"},
}

# The engine's folders from the bottom up. A folder includes folders of lower levels only, never
# one of its own level or above; a new folder has to be placed here before it builds.
ENGINE_LEVELS = [
    {"math"},
    {"platform"},
    {"routine"},
    {"core"},
    {"tween", "storage", "files", "physics", "animation"},
    {"render", "audio"},
    {"scene2d"},
    {"particles", "ui"},
    {"content"},
    {"resources", "device", "services"},
    {"app"},
    {"harness"},
]
ENGINE_LEVEL = {folder: level for level, folders in enumerate(ENGINE_LEVELS) for folder in folders}


def area_of(relative):
    """The rule keys that apply to a source file, the most specific first."""
    parts = relative.parts
    keys = []
    if len(parts) > 2 and parts[0] in ("game", "engine"):
        keys.append(f"{parts[0]}/{parts[1]}")
    keys.append(parts[0])
    return keys


def engine_breaks(folder, parts):
    """Why an include from engine/FOLDER breaks the engine's order, or None."""
    if parts[0] != "engine" or len(parts) < 3 or parts[1] == folder:
        return None
    if folder not in ENGINE_LEVEL:
        return f"engine/{folder} has no level in scripts/check-layers.py"
    target = parts[1]
    if target not in ENGINE_LEVEL:
        return f"engine/{target} has no level in scripts/check-layers.py"
    if ENGINE_LEVEL[target] >= ENGINE_LEVEL[folder]:
        return f"engine/{folder} sits below engine/{target}"
    return None


def breaks(key, include):
    """Why the rule of that area forbids the include, or None."""
    parts = include.split("/")
    # The shipped game links the test harness only when asked: only the tools may name it.
    if key.startswith("game/") and key != "game/tools" and parts[:2] == ["engine", "harness"]:
        return f"{key} names the test harness"
    if key.startswith("engine/"):
        return engine_breaks(key.split("/")[1], parts)
    if include in FORBIDDEN_HEADERS.get(key, set()):
        return key
    forbidden = FORBIDDEN.get(key, set())
    if key.startswith("game/"):
        hit = parts[0] == "game" and len(parts) > 2 and parts[1] in forbidden
    else:
        hit = parts[0] in forbidden
    return key if hit else None


def violations(root):
    for tree in ("engine", "game"):
        for path in sorted((root / tree).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(root)
            text = path.read_text(encoding="utf-8")
            for include in INCLUDE.findall(text):
                for key in area_of(relative):
                    why = breaks(key, include)
                    if why:
                        yield f'{relative}: includes "{include}" against the layers ({why})'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent)
    root = parser.parse_args().root.resolve()
    found = list(violations(root))
    for line in found:
        print(line)
    if found:
        print(f"layers: {len(found)} include(s) against the layers", file=sys.stderr)
        return 1
    print("layers: every include follows the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
