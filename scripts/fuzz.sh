#!/usr/bin/env bash
# Builds the fuzz targets in their own clang build (build/fuzz, PET_FUZZ=ON) and runs each from its
# committed corpus in tests/fuzz/corpus/<target>/ for SECONDS each (default 30): no crash, no hang, no
# sanitizer report. New inputs a run finds stay in build/fuzz/corpus/; an input that breaks a target is
# written to build/fuzz/ and the script fails.
#   ./scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
./scripts/install-deps.sh
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DPET_FUZZ=ON -DPET_BENCH=OFF -DPET_WERROR=ON >/dev/null
targets=(fuzz_store fuzz_script fuzz_stamp)
cmake --build build/fuzz --target "${targets[@]}"
# The store target writes a file per input: memory-backed when the machine has it.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
for target in "${targets[@]}"; do
  found="build/fuzz/corpus/$target"
  log="build/fuzz/$target.log"
  mkdir -p "$found"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="build/fuzz/$target-")
  dict="tests/fuzz/${target#fuzz_}.dict"
  [ -f "$dict" ] && options+=(-dict="$dict")
  status=0
  "build/fuzz/tests/fuzz/$target" "${options[@]}" "$found" "tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if [ "$status" -ne 0 ]; then
    grep -E "fuzz check|ERROR|SUMMARY|Test unit written" "$log" || tail -20 "$log"
    echo "$target failed after ${runs:-?} runs (log: $log)"
    exit 1
  fi
  echo "$target: ${runs} runs in ${seconds} s, no failure"
done
