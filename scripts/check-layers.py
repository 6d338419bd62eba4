#!/usr/bin/env python3
"""The include check: every #include in src/ and app/ must point down the table of layers.txt.

Usage: check-layers.py [ROOT]   (ROOT defaults to the repository holding this script)

Prints one line per upward or forbidden include, `file:line: state -> house (house/room_manager.h)`,
one line per source file in a folder no layer lists, then the counts. Exit 1 if there is any, else 0.
An include is ours when it names a file under src/ or app/: "x.h" is looked up beside the including
file first, then under src/; <x.h> under src/ only. Anything else (SDL, the standard library) is not
checked.
"""

import os
import re
import sys

SOURCE_DIRS = ("src", "app")
EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'#\s*include\s*([<"])([^>"]+)[>"]')


class Layers:
    """The table: which folder is in which layer, and which layers each one may use."""

    def __init__(self, path):
        self.folders = []  # (folder, layer, per_unit): longest folder first
        self.allowed = {}  # layer -> set of layers it may include, itself included
        with open(path, encoding="utf-8") as table:
            for number, raw in enumerate(table, 1):
                line = raw.split("#", 1)[0].strip()
                if not line:
                    continue
                if "->" not in line:
                    raise SystemExit(f"{path}:{number}: a layer line needs '->'")
                left, right = line.split("->", 1)
                name, *folders = left.split()
                if not folders:
                    raise SystemExit(f"{path}:{number}: layer '{name}' lists no folder")
                self.allowed[name] = {name, *right.split()}
                for folder in folders:
                    per_unit = folder.endswith("/*")
                    self.folders.append((folder[:-2] if per_unit else folder, name, per_unit))
        for name, allowed in self.allowed.items():
            unknown = allowed - self.allowed.keys()
            if unknown:
                raise SystemExit(f"{path}: layer '{name}' allows unknown layers {sorted(unknown)}")
        self.folders.sort(key=lambda entry: -len(entry[0]))

    def place(self, rel):
        """(layer, unit) of a file given relative to the root, or None when no layer lists its folder.
        The unit is the layer itself, or for a "/*" folder the subfolder, which must keep to itself."""
        for folder, layer, per_unit in self.folders:
            if not rel.startswith(folder + "/"):
                continue
            rest = rel[len(folder) + 1 :]
            if not per_unit:
                return layer, layer
            if "/" not in rest:
                return None  # a file beside the units belongs to none of them
            return layer, folder + "/" + rest.split("/", 1)[0]
        return None


def code_lines(text):
    """The lines of a C++ file with comments blanked out (string literals kept, so /* in one is no comment)."""
    out = []
    i, n = 0, len(text)
    in_block = False
    while i < n:
        c = text[i]
        if in_block:
            if text.startswith("*/", i):
                in_block = False
                i += 2
            else:
                out.append("\n" if c == "\n" else " ")
                i += 1
        elif text.startswith("/*", i):
            in_block = True
            out.append("  ")
            i += 2
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            terminator = ")" + text[i + 2 : open_paren] + '"'
            close = text.find(terminator, open_paren) if open_paren >= 0 else -1
            end = n if close < 0 else close + len(terminator)
            out.append(text[i:end])
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i : j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out).split("\n")


def resolve(root, including, quote, name):
    """The included file relative to root, or None when it is not one of ours."""
    candidates = []
    if quote == '"':
        candidates.append(os.path.join(os.path.dirname(os.path.join(root, including)), name))
    candidates.append(os.path.join(root, "src", name))
    for candidate in candidates:
        path = os.path.normpath(candidate)
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        if rel.split("/", 1)[0] in SOURCE_DIRS and os.path.isfile(path):
            return rel
    return None


def source_files(root):
    for top in SOURCE_DIRS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(EXTENSIONS):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def shown(rel):
    return rel[len("src/") :] if rel.startswith("src/") else rel


def check(root):
    layers = Layers(os.path.join(root, "layers.txt"))
    wrong, unplaced = [], []
    for rel in source_files(root):
        here = layers.place(rel)
        if here is None:
            unplaced.append(rel)
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as source:
            lines = code_lines(source.read())
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line.strip())
            if not match:
                continue
            target = resolve(root, rel, match.group(1), match.group(2))
            there = layers.place(target) if target else None
            if there is None:
                continue  # not ours, or a file in no layer (reported once, as itself)
            upward = there[0] not in layers.allowed[here[0]]
            if upward or there[1] != here[1] and there[0] == here[0]:
                wrong.append(f"{rel}:{number}: {here[0]} -> {there[0]} ({shown(target)})")
    for line in wrong:
        print(line)
    for rel in unplaced:
        print(f"{rel}: in a folder no layer of layers.txt lists")
    print(f"{len(wrong)} upward or forbidden includes")
    if unplaced:
        print(f"{len(unplaced)} files in no layer")
    return 1 if wrong or unplaced else 0


if __name__ == "__main__":
    default_root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    sys.exit(check(sys.argv[1] if len(sys.argv) > 1 else default_root))
