#!/usr/bin/env python3
"""The layer check on small trees: each include against the layers fails it, with the file
named, and includes that follow them pass."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"

# (case, file, include, whether the check passes)
CASES = [
    ("core below tween", "engine/core/Engine.h", "engine/tween/TweenManager.h", False),
    ("routine below core", "engine/routine/Routine.cpp", "engine/core/Time.h", False),
    ("storage below app", "engine/storage/AtomicFile.cpp", "engine/app/AppPaths.h", False),
    ("content below resources", "engine/content/ContentScenes.cpp",
     "engine/resources/Resources.h", False),
    ("same level", "engine/ui/Image.cpp", "engine/particles/ParticleSystem.h", False),
    ("unplaced folder", "engine/gadgets/Gadget.cpp", "engine/core/Log.h", False),
    ("engine names the game", "engine/ui/Text.cpp", "game/core/UserData.h", False),
    ("steps reach the interface", "game/steps/Wipe.cpp", "game/ui/UIManager.h", False),
    ("steps reach the play controller", "game/steps/finale/CheckOut.cpp",
     "game/play/GamePlay.h", False),
    ("steps reach their host", "game/steps/finale/CheckOut.cpp", "game/play/StepHost.h", True),
    ("app below the harness", "engine/app/Runner.cpp", "engine/harness/ScriptPlayer.h", False),
    ("game names the harness", "game/play/GamePlay.cpp", "engine/harness/TapCheck.h", False),
    ("tools on the harness", "game/tools/autoplay/AutoPlayer.h", "engine/harness/TapCheck.h",
     True),
    ("harness on the app", "engine/harness/ScriptDriver.h", "engine/app/InputDriver.h", True),
    ("resources on content", "engine/resources/Resources.h", "engine/content/Record.h", True),
    ("app on everything", "engine/app/Runner.cpp", "engine/services/Services.h", True),
    ("within a folder", "engine/core/Engine.h", "engine/core/Ref.h", True),
    ("game on the engine", "game/steps/Wipe.cpp", "engine/tween/Tweens.h", True),
]


def run(file, include):
    with tempfile.TemporaryDirectory() as root:
        path = pathlib.Path(root) / file
        path.parent.mkdir(parents=True)
        path.write_text(f'#pragma once\n#include "{include}"\n#include <vector>\n')
        return subprocess.run([sys.executable, str(CHECK), "--root", root],
                              capture_output=True, text=True)


def main():
    failures = []
    for case, file, include, passes in CASES:
        result = run(file, include)
        if (result.returncode == 0) != passes:
            failures.append(f"{case}: {file} -> {include}: status {result.returncode}\n"
                            f"{result.stdout}{result.stderr}")
        elif not passes and file not in result.stdout:
            failures.append(f"{case}: the report does not name {file}:\n{result.stdout}")
    for failure in failures:
        print(failure)
    print(f"layer check cases: {'failed' if failures else 'all as expected'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
