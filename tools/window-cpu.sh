#!/usr/bin/env bash
# CPU time the windowed app takes on one screen under a virtual X server, as a share of one core.
# usage: tools/window-cpu.sh [BINARY] [menu|still] [SECONDS]
#   BINARY   the picturebook to measure (default: build/picturebook of this tree)
#   menu     the main menu (its snow and animations running)
#   still    story 4, page 6, once it has settled (nothing on it moves)
#   SECONDS  how long to measure (default 20)
# The app is driven there by a script in its own window, left to settle, and then its user and
# system time over SECONDS of wall time is read from /proc. Needs xvfb-run (package xvfb).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="${1:-$root/build/picturebook}"
screen="${2:-menu}"
seconds="${3:-20}"
settle=4 # seconds on the screen before measuring

if [[ "${PB_WINDOW_CPU_INNER:-}" != 1 ]]; then
    command -v xvfb-run >/dev/null || { echo "window-cpu: xvfb-run is not installed" >&2; exit 1; }
    export PB_WINDOW_CPU_INNER=1
    exec xvfb-run -a -s '-screen 0 1280x800x24' "$0" "$binary" "$screen" "$seconds"
fi

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
script="$dir/session.script"
trace="$dir/trace.txt"
{
    echo "wait 2100" # the logo
    case "$screen" in
    menu) expect="rootClip 11 mainMenu" ;;
    still)
        echo "tap Histoire004"
        for _ in 1 2 3 4 5; do echo "wait 300" && echo "tap nextBtn"; done
        expect="rootClip.histoire004Clip 6"
        ;;
    *) echo "window-cpu: unknown screen $screen (menu or still)" >&2; exit 2 ;;
    esac
    echo "wait $(((seconds + settle + 30) * 1000))"
} > "$script"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
"$binary" --lang en --trace "$trace" --script "$script" > "$dir/log.txt" 2>&1 &
app=$!

ticks() { # user + system time of the app so far, in clock ticks
    awk '{ print $14 + $15 }' "/proc/$app/stat"
}
for _ in $(seq 100); do grep -q "$expect" "$trace" 2>/dev/null && break; sleep 0.1; done
if ! grep -q "$expect" "$trace"; then
    echo "window-cpu: the app never reached the $screen screen" >&2
    kill -TERM "$app" 2>/dev/null || true
    exit 1
fi
sleep "$settle"
before=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s.%N)
kill -TERM "$app"
wait "$app" || true
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" -v what="$screen" \
    -v bin="$binary" 'BEGIN {
        printf "%s: %s: %.1f %% of a core (%.2f s CPU in %.1f s)\n", bin, what,
               100 * t / hz / (e - s), t / hz, e - s }'
