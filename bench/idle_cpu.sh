#!/usr/bin/env bash
# Idle CPU (% of one core) and peak memory of the game in the house, beside the bare pet screen
# (bench/bare_pet_screen.c), in a window under Xvfb and on SDL's dummy video driver; then the game
# with its window unmapped (nothing can be seen). The window's player is past the first run (the
# stores set so by sqlite3), so the house idles with nothing over it. Needs Xvfb, xdotool, sqlite3.
# Usage: bench/idle_cpu.sh [path/to/petgame]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
game=${1:-$here/../build/release/petgame}
assets=$here/../assets
work=$(mktemp -d)
cc -O2 "$here/bare_pet_screen.c" $(sdl2-config --cflags --libs) -lm -o "$work/bare"

cpu() {  # pid seconds
  local a b
  a=$(awk '{print $14+$15}' /proc/$1/stat); sleep "$2"; b=$(awk '{print $14+$15}' /proc/$1/stat)
  echo "scale=1; ($b-$a)*100/($2*$(getconf CLK_TCK))" | bc
}
peak() { awk '/VmHWM/ {print $2 " KB"}' /proc/$1/status; }

# A player past the first run: stores made by a short headless run, the first run marked done.
returning_player() {  # data-dir
  printf 'step 2\nquit\n' | SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$1" --assets "$assets" --script - >/dev/null
  sqlite3 "$1/prefs.db" "insert or replace into entries values('IsTutorial',0,1),('NotFirstLaunch',0,1)"
}

# Play on the title screen, the day's reward closed, then what it shows, kept as $PET_BENCH_SHOTS/house.png if set.
house() {
  sleep 6; xdotool mousemove 270 760 click 1; sleep 3; xdotool mousemove 457 249 click 1; sleep 6
  if [ -n "${PET_BENCH_SHOTS:-}" ]; then import -window root "$PET_BENCH_SHOTS/house.png"; fi
}

export DISPLAY=:${PET_BENCH_DISPLAY:-91}
Xvfb "$DISPLAY" -screen 0 540x960x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
returning_player "$work/window"
"$game" --data-dir "$work/window" --assets "$assets" >/dev/null 2>&1 & g=$!
house
echo "window, idle house:   $(cpu $g 10) %   peak $(peak $g)"
xdotool windowunmap "$(xdotool search --name 'Pet House' | head -1)"; sleep 1
echo "window, unmapped:     $(cpu $g 5) %"
kill $g; wait $g 2>/dev/null || true
"$work/bare" 14 >/dev/null 2>&1 & b=$!
sleep 3
echo "window, bare screen:  $(cpu $b 10) %   peak $(peak $b)"
wait $b || true
kill $xvfb; wait $xvfb 2>/dev/null || true
unset DISPLAY

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/dummy" --assets "$assets" >/dev/null 2>&1 & g=$!
sleep 8
echo "dummy, title screen:  $(cpu $g 10) %   peak $(peak $g)"
kill $g; wait $g 2>/dev/null || true
SDL_VIDEODRIVER=dummy "$work/bare" 14 >/dev/null 2>&1 & b=$!
sleep 3
echo "dummy, bare screen:   $(cpu $b 10) %"
wait $b || true
rm -rf "$work"
