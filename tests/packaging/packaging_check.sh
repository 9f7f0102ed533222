#!/usr/bin/env bash
# The files the package carries about the game, as the build configures them:
# the AppStream metainfo passes appstreamcli's strict validation and tells the
# same release, desktop entry and screenshots as the rest of the tree; the
# changelog parses and its top entry is the version in version.xml; the manual
# page formats without a warning from man.
# Usage: packaging_check.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src=$1
build=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

element() { sed -n "s:.*<$1>\([^<]*\)</$1>.*:\1:p" "$src/resources/data/version.xml" | head -n1; }
version="$(element Major).$(element Minor).$(element Build)"

metainfo=$(ls "$build"/packaging/*.metainfo.xml 2>/dev/null | head -n1)
[ -f "$metainfo" ] || { echo "FAIL: no metainfo in $build/packaging" >&2; exit 1; }
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli rejects $metainfo"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "$(basename "$metainfo") is not named after its id $id"

# The changelog: Debian's parser reads it without a complaint, and it is where
# the release's version and date come from.
changelog="$src/packaging/changelog"
parsed=$(dpkg-parsechangelog -l "$changelog" 2>"$build/packaging/parsechangelog.err") ||
  fail "dpkg-parsechangelog fails on $changelog"
[ ! -s "$build/packaging/parsechangelog.err" ] ||
  fail "dpkg-parsechangelog complains: $(cat "$build/packaging/parsechangelog.err")"
field() { sed -n "s/^$1: //p" <<<"$parsed"; }
[ "$(field Version)" = "$version" ] ||
  fail "the changelog's top entry is $(field Version), version.xml says $version"
[ "$(field Source)" = velmora ] || fail "the changelog is for $(field Source), not velmora"
release_date=$(date -u -d "$(field Date)" +%F 2>/dev/null)

release=$(grep -o '<release [^>]*>' "$metainfo" | head -n1)
[ "$release" = "<release version=\"$version\" date=\"$release_date\">" ] ||
  fail "the metainfo's newest release is '$release', the changelog's is $version of $release_date"

# The software centre starts the game through the desktop entry the package installs.
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -n "$launchable" ] && [ -f "$src/packaging/$launchable" ] ||
  fail "the metainfo launches '$launchable', which is not a desktop entry in packaging/"

# The screenshots are the README's pictures, each one in docs/.
shown=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's:.*/\([^/<]*\)</image>:\1:' | sort)
readme=$(grep -o '(docs/[^)]*\.png)' "$src/README.md" | sed 's:(docs/\(.*\)):\1:' | sort -u)
[ -n "$shown" ] || fail "the metainfo shows no screenshot"
[ "$shown" = "$readme" ] ||
  fail "metainfo and README show different screenshots: $(diff <(echo "$shown") <(echo "$readme") | grep '^[<>]' | tr '\n' ' ')"
for picture in $shown; do
  [ -f "$src/docs/$picture" ] || fail "the screenshot $picture is not in docs/"
done
grep -o '<image>[^<]*</image>' "$metainfo" | grep -qv '<image>https://' &&
  fail "a screenshot's address is not https"

# The manual page as lintian reads it: man prints no warning, and the NAME line
# is what apropos and whatis show.
page="$build/packaging/velmora.6"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about $page: $warnings"
grep -qx 'velmora \\- discover the city of Dererozi in play' "$page" || fail "the NAME line of $page"
grep -q '@[A-Z_][A-Z_]*@' "$page" "$metainfo" "$build/packaging/velmora" &&
  fail "a configured file keeps a placeholder: $(grep -l '@[A-Z_][A-Z_]*@' "$page" "$metainfo" "$build/packaging/velmora")"

[ "$failures" -eq 0 ] || exit 1
echo "packaging check passed"
