#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and
# UBSan, and runs each for the given number of seconds (default 60). Corpora
# grow in build-fuzz/corpus/<name>, seeded from the shipped data files; a
# finding stops the run and leaves its input in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fieldreader recordfile win1252 hotspotmap midilength clip gifdecode)
out="$here/build-fuzz"

CXX=clang++ cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBALIS_FUZZ=ON >/dev/null
cmake --build "$out" -j "$(nproc)" --target fuzz_all

seeds() {
  case "$1" in
    fieldreader|win1252) find "$here/data/Data" -name '*.txt' ! -name 'Quiz.txt' ;;
    recordfile) printf "%s\n" "$here/tests/fuzz/seeds/quiz-records.bin" ;;
    hotspotmap) find "$here/data/Hspot" -type f ;;
    midilength) find "$here/data" -iname '*.mid' | head -n 20 ;;
    clip) find "$here/data" -iname '*.avi' | head -n 5 ;;
    gifdecode) find "$here/data" -name '*.gif' ! -name '*@2x.gif' -size -12k ;;
  esac
}

mkdir -p "$out/findings"
for t in "${targets[@]}"; do
  corpus="$out/corpus/$t"
  mkdir -p "$corpus"
  while IFS= read -r f; do
    [ -f "$f" ] && cp -n "$f" "$corpus/" 2>/dev/null || true
  done < <(seeds "$t")
  echo "== fuzz_$t for ${secs}s ($(ls "$corpus" | wc -l) inputs to start from)"
  # The clip target goes through the codec libraries, whose one-time tables
  # count as leaks; the parsers are checked for leaks too.
  leaks=1
  [ "$t" = clip ] && leaks=0
  ASAN_OPTIONS="detect_leaks=$leaks:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$out/tests/fuzz/fuzz_$t" -max_total_time="$secs" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$out/findings/$t-" -print_final_stats=1 "$corpus" 2>&1 |
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY|rule broken|INFO: Running with)' || true
  if ls "$out/findings/$t-"* >/dev/null 2>&1; then
    echo "fuzz_$t found a fault: $(ls "$out/findings/$t-"*)"
    exit 1
  fi
done
