#!/usr/bin/env bash
# Runs each fuzz target of a built fuzz tree for a bounded time, side by side, on its seeds
# (tests/data/fuzz/<loader>) and the corpus it grew in earlier runs of this tree.
# usage: tests/fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1 seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
seeds=$here/../data/fuzz
pids=()
for loader in store library; do
  target=${loader}_fuzzer
  mkdir -p "$build/corpus/$loader" "$build/crashes"
  "$build/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -dict="$here/json.dict" \
    -artifact_prefix="$build/crashes/$loader-" "$build/corpus/$loader" "$seeds/$loader" \
    >"$build/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in 0 1; do
  loader=$([ "$i" -eq 0 ] && echo store || echo library)
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "$build/${loader}_fuzzer.log")
    echo "fuzz: ${loader} loader: ${runs}, no fault"
  else
    failed=1
    tail -n 60 "$build/${loader}_fuzzer.log"
    echo "fuzz: the ${loader} loader failed; the input is in $build/crashes/ (make it a case in the unit tests)"
  fi
done
exit $failed
