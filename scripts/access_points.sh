#!/usr/bin/env bash
# Counts the access points to the run's global state in the game's sources
# (framework/, appdata/, map/, games/, app/, main.cpp; tests and benchmarks left
# out): for each one the uses (occurrences in code, comments left out) and the
# files they stand in.
# Usage: scripts/access_points.sh [--files] [SOURCE_DIR]
#   --files  also lists each file with its number of uses
set -euo pipefail
list_files=0
if [ "${1:-}" = --files ]; then list_files=1; shift; fi
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
python3 - "$list_files" <<'EOF'
import os
import re
import sys

POINTS = [
    ("Settings.", r"\bSettings\."),
    ("Shell()", r"\bShell\(\)"),
    ("Display()", r"\bDisplay\(\)"),
    ("Objects()", r"\bObjects\(\)"),
    ("TGame::Instance()/TPlayer::Instance()", r"\bT(?:Game|Player)::Instance\(\)"),
]
FOLDERS = ["framework", "appdata", "map", "games", "app"]


def sources():
    for folder in FOLDERS:
        for base, _, names in os.walk(folder):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    yield os.path.join(base, name)
    if os.path.isfile("main.cpp"):
        yield "main.cpp"


def code_of(text):
    """The text without comments and string literals."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return pattern.sub(lambda m: " " if m.group(0)[0] in "/" else '""', text)


codes = {}
for path in sorted(sources()):
    with open(path, encoding="latin-1") as f:
        codes[path] = code_of(f.read())

print(f"{'access point':<40} {'uses':>5} {'files':>5}")
for label, pattern in POINTS:
    regex = re.compile(pattern)
    per_file = {path: len(regex.findall(code)) for path, code in codes.items()}
    per_file = {path: n for path, n in per_file.items() if n}
    print(f"{label:<40} {sum(per_file.values()):>5} {len(per_file):>5}")
    if sys.argv[1] == "1":
        for path, n in sorted(per_file.items()):
            print(f"    {n:>4}  {path}")
EOF
