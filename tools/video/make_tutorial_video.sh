#!/usr/bin/env bash
# Makes the how-to-play video, assets/video/tutorial.mp4, from the game itself: the headless runner
# plays a new player's house (caring for each need in turn) and takes a screenshot every 0.1 s; ffmpeg
# puts a caption over each part, lays the house music under it and encodes it small (portrait
# 540x960, 10 frames a second, about 30 s).
# Usage: tools/video/make_tutorial_video.sh [path/to/petgame]   (default build/release/petgame)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
game="${1:-$root/build/release/petgame}"
out="$root/assets/video/tutorial.mp4"
font="$root/assets/fonts/DejaVuSans-Bold.ttf"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
clock=1780315200  # a fixed noon, so every run makes the same pictures

run() { "$game" --headless --data-dir "$work/data" --clock "$clock" --seed 3 --script "$1" >/dev/null; }

# A player whose first run is over: the intro, the step tutorial skipped, the first level-up and the
# first daily reward closed.
cat >"$work/first.txt" <<'SCRIPT'
wait 3.5
tap-object StartButton
wait 1
tap-object IntroBox
wait 6
tap-object TutorialVideoClose
wait 1.5
tap-object SkipTutorial
wait 16
tap-object LevelUpClose
wait 1
tap-object KitchenButton
wait 1
tap-object LivingRoomButton
wait 1
tap-object DailyClose
wait 1
quit
SCRIPT
run "$work/first.txt"

# The filmed visit: `shots N` films N frames, 0.1 s apart.
frame=0
script="$work/film.txt"
shots() {
  local i
  for ((i = 0; i < $1; i++)); do
    printf 'step 3\nscreenshot %s/f%05d.png\n' "$work" "$frame" >>"$script"
    frame=$((frame + 1))
  done
}
say() { printf '%s\n' "$@" >>"$script"; }
# A finger drag from (x0,y0) to (x1,y1) over n frames, filmed.
drag() {
  local x0=$1 y0=$2 x1=$3 y1=$4 n=$5 i
  say "press $x0 $y0"
  for ((i = 1; i <= n; i++)); do
    say "move $(awk -v a="$x0" -v b="$x1" -v i="$i" -v n="$n" 'BEGIN{printf "%.4f", a+(b-a)*i/n}') \
$(awk -v a="$y0" -v b="$y1" -v i="$i" -v n="$n" 'BEGIN{printf "%.4f", a+(b-a)*i/n}')"
    shots 1
  done
  say "release $x1 $y1"
}

say "wait 3.5" "tap-object StartButton" "wait 2" "tap 0.824 0.349" "wait 0.5"
# 0-5 s: the living room and its four needs; a stroke of the head.
shots 25
drag 0.42 0.48 0.60 0.50 10
drag 0.60 0.50 0.42 0.48 10
shots 5
# 5-12 s: the kitchen: food dragged to the mouth.
say "tap-object KitchenButton"
shots 15
drag 0.25 0.79 0.50 0.55 20
shots 35
# 12-18 s: the bathroom: the bath and the soap.
say "tap-object BathroomButton"
shots 15
say "tap-object Bath"
shots 12
drag 0.157 0.654 0.42 0.40 12
drag 0.42 0.40 0.60 0.45 10
shots 11
say "tap-object BathCloseButton"
# 18-24 s: the bedroom: the light off.
say "wait 1" "tap-object BedroomButton"
shots 15
say "tap-object LightSwitch"
shots 45
# 24-30 s: back in the living room: care fills the star bar.
say "tap-object LightSwitch" "wait 1" "tap-object LivingRoomButton"
shots 60
say "quit"
run "$script"

seconds=$(awk -v n="$frame" 'BEGIN{printf "%.1f", n/10}')
caption() {  # text, from, to (seconds)
  printf "drawbox=x=0:y=ih*0.245:w=iw:h=ih*0.075:color=0x5A3A2E@0.82:t=fill:enable='between(t,%s,%s)',\
drawtext=fontfile=%s:text='%s':fontcolor=0xFFF8EC:fontsize=30:x=(w-text_w)/2:y=h*0.2825-text_h/2:enable='between(t,%s,%s)'" \
    "$2" "$3" "$font" "$1" "$2" "$3"
}
filters="$(caption 'Look after your pet' 0 5),$(caption 'Hungry? Drag food to its mouth' 5 12),\
$(caption 'Dirty? Soap it in the bath' 12 18),$(caption 'Sleepy? Switch the light off' 18 24),\
$(caption 'Care fills the star bar' 24 "$seconds")"
mkdir -p "$(dirname "$out")"
ffmpeg -hide_banner -loglevel error -y -framerate 10 -i "$work/f%05d.png" -i "$root/assets/sounds/music_house.wav" \
  -filter_complex "[0:v]$filters,format=yuv420p[v];[1:a]atrim=0:$seconds,afade=t=out:st=$(awk -v s="$seconds" 'BEGIN{print s-1.5}'):d=1.5,volume=0.6[a]" \
  -map "[v]" -map "[a]" -c:v libx264 -preset veryslow -crf 30 -g 50 -c:a aac -b:a 48k -ac 2 -ar 48000 \
  -movflags +faststart -fflags +bitexact -flags:v +bitexact -flags:a +bitexact -map_metadata -1 -shortest "$out"
echo "$out: $frame frames, ${seconds} s, $(stat -c %s "$out") bytes"
