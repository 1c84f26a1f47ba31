#!/usr/bin/env bash
# Runs one test program on an X display of its own: test programs that run at once share
# neither a clipboard nor a screen. Xvfb picks a free display number itself (-displayfd),
# so parallel starts never race for one, and it ends with its last client (-terminate).
# TVL_TEST_SCREEN sets the screen, e.g. TVL_TEST_SCREEN=640x480x24 ctest.
set -uo pipefail
log="$(mktemp)"
exec {xfd}< <(exec Xvfb -displayfd 1 -screen 0 "${TVL_TEST_SCREEN:-1920x1080x24}" -nolisten tcp -terminate 2>"$log")
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$log"' EXIT
if ! read -r -t 60 display <&"$xfd"; then
  echo "Xvfb did not start:" >&2
  cat "$log" >&2
  exit 1
fi
exec {xfd}<&-
# Libraries the test program (not Xvfb) loads first, e.g. in sanitizer builds.
if [[ -n "${TVL_TEST_PRELOAD:-}" ]]; then export LD_PRELOAD="$TVL_TEST_PRELOAD"; fi
DISPLAY=":$display" "$@"
