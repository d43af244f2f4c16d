#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) of a fuzzing build for the long runs, a few at a time,
# and prints one line per target: executions, coverage, the inputs it added to its corpus, and
# whether it ended clean.
#
#   scripts/fuzz-all.sh [-b BUILD] [-t SECONDS] [-r RUNS] [-j PARALLEL] [-o OUT] [TARGET...]
#
# -b the fuzzing build (default build-fuzz, made with -DZUVENIKA_FUZZ=ON); -t the time each target
# gets (default 1200); -r the executions after which one stops earlier (default -1: none, so a fast
# target gets the whole time too); -j how many run at once (default 6); -o where the logs, the inputs
# each run found and any crash go (default BUILD/fuzz/long). Exit status 1 when any target failed.
# libFuzzer's leak check after every input that left memory allocated is off: the targets keep a
# store and its caches across inputs, so nearly every input would stop for a full scan. Leaks are
# still reported when each run ends, and the sanitizer build checks them in every fuzz test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-fuzz" seconds=1200 runs=-1 parallel=6 out=""
while getopts "b:t:r:j:o:" opt; do
  case "$opt" in
    b) build="$(cd "$OPTARG" && pwd)" ;;
    t) seconds="$OPTARG" ;;
    r) runs="$OPTARG" ;;
    j) parallel="$OPTARG" ;;
    o) out="$OPTARG" ;;
    *) sed -n '2,11p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
out="${out:-$build/fuzz/long}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in "$build"/fuzz/fuzz_*; do
    [[ -f "$f" && -x "$f" ]] && targets+=("$(basename "$f" | sed 's/^fuzz_//')")
  done
fi
if ((${#targets[@]} == 0)); then
  echo "no fuzz targets in $build/fuzz: build them with cmake --build $build --target fuzz_targets" >&2
  exit 2
fi

supp="$here/tests/sanitizers"
export ZUVENIKA_LOOPBACK_ONLY=1 QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"

run_one() {
  local name="$1" found="$out/$1"
  mkdir -p "$found/corpus"
  local start=$SECONDS
  # shellcheck disable=SC2046
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -runs="$runs" -timeout=25 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="$found/" $(cat "$build/fuzz/$name.options" 2>/dev/null) \
    "$found/corpus" "$here/fuzz/corpus/$name" >"$found/log.txt" 2>&1 && echo 0 >"$found/status" || echo $? >"$found/status"
  echo $((SECONDS - start)) >"$found/seconds"
}
export -f run_one
export build out here seconds runs
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}'

failed=0
printf '%-18s %12s %8s %8s %6s %8s  %s\n' target executions cov ft new seconds result
for name in "${targets[@]}"; do
  log="$out/$name/log.txt"
  status="$(cat "$out/$name/status" 2>/dev/null || echo '?')"
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  secs="$(cat "$out/$name/seconds" 2>/dev/null || echo '?')"
  # The inputs this run added beside the seeds (libFuzzer writes them to the first folder).
  new="$(find "$out/$name/corpus" -type f 2>/dev/null | wc -l)"
  last="$(grep -E '^#[0-9]+' "$log" | tail -1 || true)"
  cov="$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")"
  ft="$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")"
  result=clean
  if [[ "$status" != 0 ]] || grep -qE '^==[0-9]+==ERROR|runtime error:|^SUMMARY: |deadly signal|fuzz: ' "$log"; then
    result="FAILED (status $status, see $log)"
    failed=1
  fi
  printf '%-18s %12s %8s %8s %6s %8s  %s\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$new" "${secs:-?}" "$result"
done
exit $failed
