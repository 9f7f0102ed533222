#!/usr/bin/env bash
# Builds Velmora (installing missing packages first) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh" run
"$root/scripts/build.sh" --target velmora
if [ -z "${DISPLAY:-}" ]; then
  echo "No display found (DISPLAY is not set). Velmora needs a graphical desktop;" >&2
  echo "without one, start it under a virtual X server: xvfb-run -s '-screen 0 1024x768x24' ./run.sh" >&2
  exit 1
fi
exec "$root/build/bin/velmora"
