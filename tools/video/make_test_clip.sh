#!/usr/bin/env bash
# Makes the video player's test clip: 3 s of portrait 64x112 at 10 frames a second, one solid
# colour per second (red, green, blue) so a test can check the frame by its pixels, over a 440 Hz
# tone. Run from anywhere; writes tests/data/video/colours.mp4 (a few kB).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/tests/data/video/colours.mp4"
mkdir -p "$(dirname "$out")"
src() { echo "color=c=$1:s=64x112:r=10:d=1"; }
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "$(src red)" -f lavfi -i "$(src lime)" -f lavfi -i "$(src blue)" \
  -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=3" \
  -filter_complex "[0:v][1:v][2:v]concat=n=3:v=1:a=0[v]" -map "[v]" -map 3:a \
  -c:v libx264 -preset veryslow -crf 12 -pix_fmt yuv420p -g 10 -bf 0 \
  -c:a aac -b:a 32k -ac 2 \
  -movflags +faststart -fflags +bitexact -flags:v +bitexact -flags:a +bitexact -map_metadata -1 \
  "$out"
echo "$out: $(stat -c %s "$out") bytes"
