#!/usr/bin/env python3
"""scripts/check-layers.py over small fixture trees: one case per way an include can go wrong or right."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers.py")

TABLE = """# a small table in the real format
engine src/engine ->
state  src/state -> engine
frame  src/minigames/frame -> engine state
games  src/minigames/* -> engine state frame
house  src/house -> engine state frame games
shell  app -> engine state frame games house
"""

# Files every tree has, so that each include below names a real file.
BASE = {
    "src/engine/engine.h": "",
    "src/state/wallet.h": '#include "engine/engine.h"\n',
    "src/house/room_manager.h": '#include "state/wallet.h"\n',
    "src/minigames/frame/mini_game_manager.h": "",
    "src/minigames/beta/beta.h": '#include "minigames/frame/mini_game_manager.h"\n',
}

UPWARD = "src/state/a.cpp:2: state -> house (house/room_manager.h)"

CASES = [
    # (name, extra files, exit code, lines the output must hold)
    ("upward", {"src/state/a.cpp": '#include "engine/engine.h"\n#include "house/room_manager.h"\n'}, 1,
     [UPWARD, "1 upward or forbidden includes"]),
    ("downward", {"src/house/b.cpp": '#include "state/wallet.h"\n#include "minigames/beta/beta.h"\n'}, 0,
     ["0 upward or forbidden includes"]),
    ("angle brackets name our file", {"src/state/a.cpp": "#include <vector>\n#include <house/room_manager.h>\n"}, 1,
     [UPWARD]),
    ("relative path", {"src/state/a.cpp": '#include "wallet.h"\n# include "../house/room_manager.h"\n'}, 1,
     [UPWARD]),
    ("commented out", {"src/state/a.cpp": '// #include "house/room_manager.h"\n/* old:\n#include "house/room_manager.h"\n*/'
                                          ' #include "state/wallet.h"\n'}, 0,
     ["0 upward or forbidden includes"]),
    ("a comment opener in a string hides nothing",
     {"src/state/a.cpp": 'const char* k = "/*";\n#include "house/room_manager.h"\n'}, 1, [UPWARD]),
    ("a game includes another game", {"src/minigames/alpha/a.cpp": '#include "alpha.h"\n#include "minigames/beta/beta.h"\n',
                                      "src/minigames/alpha/alpha.h": ""}, 1,
     ["src/minigames/alpha/a.cpp:2: games -> games (minigames/beta/beta.h)", "1 upward or forbidden includes"]),
    ("a folder no layer lists", {"src/newthing/n.cpp": '#include "engine/engine.h"\n'}, 1,
     ["src/newthing/n.cpp: in a folder no layer of layers.txt lists", "0 upward or forbidden includes",
      "1 files in no layer"]),
    ("the shell may use everything", {"app/main.cpp": '#include "house/room_manager.h"\n#include <SDL.h>\n'}, 0,
     ["0 upward or forbidden includes"]),
]


class CheckLayers(unittest.TestCase):
    def test_cases(self):
        for name, files, code, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                with open(os.path.join(root, "layers.txt"), "w") as table:
                    table.write(TABLE)
                for path, text in {**BASE, **files}.items():
                    os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                    with open(os.path.join(root, path), "w") as f:
                        f.write(text)
                run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
                lines = run.stdout.splitlines()
                self.assertEqual(run.returncode, code, run.stdout + run.stderr)
                for line in expected:
                    self.assertIn(line, lines, run.stdout)
                if code == 1 and len(expected) > 1:  # nothing reported beyond what the case expects
                    self.assertEqual(len(lines), len(expected), run.stdout)


if __name__ == "__main__":
    unittest.main()
