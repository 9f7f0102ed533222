#!/usr/bin/env bash
# The layering rule of the code, checked on the sources: each folder may include
# only the folders below it, and SDL and pugixml stay inside framework/.
#   framework/                 -> framework/
#   appdata/                   -> framework/, appdata/
#   map/                       -> framework/, appdata/, map/
#   games/                     -> framework/, appdata/, games/
#   app/, main.cpp, bench/     -> any of the above (never tests/)
# app/, appdata/, map/ and games/ name no SDL function, type or constant.
# No two units (a header with its source) include each other in a circle, within
# a folder or across folders; each circle is named with the includes that close it.
# Usage: layers_check.sh SOURCE_DIR [FILE...]; with files, only those are checked
# (the test of this check feeds it planted violations).
# One pass: one grep reads every file's includes, one more the SDL names of the
# folders that must not use SDL, and awk judges the lines: the layering line by
# line, the circles at the end over all includes at once.
set -uo pipefail
src=$1
shift
cd "$src" || exit 2
files=()
if [ $# -gt 0 ]; then
  for f in "$@"; do files+=("${f#"$src"/}"); done
else
  mapfile -t files < <(find framework appdata map games app bench main.cpp \
                         \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "layers: no sources under $src"; exit 2; }
sdl_free=()
for f in "${files[@]}"; do
  case $f in app/*|appdata/*|map/*|games/*) sdl_free+=("$f") ;; esac
done

{
  printf 'F:%s\n' "${files[@]}"
  grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' -- "${files[@]}" | sed 's/^/I:/'
  if [ ${#sdl_free[@]} -gt 0 ]; then
    grep -HnE '#[[:space:]]*include[[:space:]]*<(SDL|pugixml)|\bSDL[A-Za-z]*_[A-Za-z]|\bSDLK_|\bboxRGBA\b' \
      -- "${sdl_free[@]}" | sed 's/^/S:/'
  fi
  true  # a tree without a single SDL name is no failure of the reading
} | awk '
  function allowed(file) {
    if (file ~ /^framework\//) return " framework "
    if (file ~ /^appdata\//) return " framework appdata "
    if (file ~ /^map\//) return " framework appdata map "
    if (file ~ /^games\//) return " framework appdata games "
    return " framework appdata map games app "
  }
  # The checked file an include names: from the source root, else from the
  # including file'"'"'s folder or one above it; "" for system and library headers.
  function resolve(file, name,   dir) {
    if (name in isfile) return name
    dir = file
    while (sub(/\/[^\/]*$/, "", dir)) if ((dir "/" name) in isfile) return dir "/" name
    return ""
  }
  # A header and its source are one unit: the path without its extension.
  function unit(path) { sub(/\.[^.\/]*$/, "", path); return path }
  # Inserts word into a blank-separated list kept in order.
  function insert(list, word,   n, parts, i, out, done) {
    n = split(list, parts, " ")
    for (i = 1; i <= n; i++) {
      if (!done && word < parts[i]) { out = out " " word; done = 1 }
      out = out " " parts[i]
    }
    if (!done) out = out " " word
    return out
  }
  # Tarjan: every group of units that reach each other; groups of two or more
  # are circles, kept as sorted member lists.
  function strong(v,   n, next_units, i, w, members, size) {
    index_of[v] = low[v] = ++counter
    stack[++depth] = v; on_stack[v] = 1
    n = split(adjacent[v], next_units, " ")
    for (i = 1; i <= n; i++) {
      w = next_units[i]
      if (!(w in index_of)) { strong(w); if (low[w] < low[v]) low[v] = low[w] }
      else if (on_stack[w] && index_of[w] < low[v]) low[v] = index_of[w]
    }
    if (low[v] != index_of[v]) return
    members = ""; size = 0
    do { w = stack[depth--]; on_stack[w] = 0; members = insert(members, w); size++ } while (w != v)
    if (size > 1) groups = groups "\n" substr(members, 2)
  }
  {
    kind = substr($0, 1, 1)
    rest = substr($0, 3)
    file = rest; sub(/:.*/, "", file)
    text = rest; sub(/^[^:]*:/, "", text)          # "line:content"
    content = text; sub(/^[0-9]+:/, "", content)
  }
  kind == "F" { isfile[rest] = 1; next }
  kind == "I" {
    inc = content
    sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    line = text; sub(/:.*/, "", line)
    include_file[++includes] = file; include_line[includes] = line; include_name[includes] = inc
    top = inc; sub(/\/.*/, "", top)
    if (index(" framework appdata map games app tests bench tools ", " " top " ") == 0) next
    if (index(allowed(file), " " top " ") == 0) {
      printf "%s includes \"%s\": %s/ lies above or beside it\n", file, inc, top
      failures++
    }
    next
  }
  kind == "S" {
    if (content ~ /^[[:space:]]*\/\//) next           # a comment may name SDL
    if (!(file in sdl)) { order[++n] = file; failures++ }
    sdl[file] = sdl[file] "    " text "\n"
  }
  END {
    for (i = 1; i <= n; i++) printf "%s uses SDL or pugixml directly:\n%s", order[i], sdl[order[i]]
    if (failures > 0) printf "layers: %d violation(s)\n", failures
    else print "layers: every include follows the layering"

    # Include circles between units, over the same include lines.
    for (i = 1; i <= includes; i++) {
      target = resolve(include_file[i], include_name[i])
      if (target == "") continue
      from = unit(include_file[i]); to = unit(target)
      if (from == to) continue
      if (!((from, to) in edge)) adjacent[from] = insert(adjacent[from], to)
      edge[from, to] = edge[from, to] sprintf("    %s:%s includes \"%s\"\n", include_file[i], include_line[i], include_name[i])
      if (!(from in seen)) { seen[from] = 1; units = insert(units, from) }
    }
    count = split(units, sorted, " ")
    for (i = 1; i <= count; i++) if (!(sorted[i] in index_of)) strong(sorted[i])
    # Groups come out in no useful order: sort them by their first member.
    circles = split(substr(groups, 2), found, "\n")
    for (i = 2; i <= circles; i++)
      for (j = i; j > 1 && found[j] < found[j - 1]; j--) { t = found[j]; found[j] = found[j - 1]; found[j - 1] = t }
    for (i = 1; i <= circles; i++) {
      m = split(found[i], members, " ")
      line = "include circle between " members[1]
      for (k = 2; k <= m; k++) line = line ", " members[k]
      print line ":"
      for (a = 1; a <= m; a++) for (b = 1; b <= m; b++) if ((members[a], members[b]) in edge) printf "%s", edge[members[a], members[b]]
    }
    if (circles > 0) printf "layers: %d include circle(s)\n", circles
    else print "layers: no include circles"
    if (failures > 0 || circles > 0) exit 1
  }'
