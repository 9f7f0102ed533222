#!/bin/sh
# Starts an installed Velmora. The real binary lives in ../lib/velmora/bin beside its
# resource tree; it writes its log into the working directory, so it runs in the
# user's own state directory (a desktop starts programs in $HOME or in /).
here=$(dirname "$(readlink -f "$0")")
state="${XDG_STATE_HOME:-${HOME:-/tmp}/.local/state}/velmora"
if mkdir -p "$state" 2>/dev/null && cd "$state"; then :; else cd "${TMPDIR:-/tmp}" || exit 1; fi
exec "$here/../lib/velmora/bin/velmora" "$@"
