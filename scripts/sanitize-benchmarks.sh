#!/usr/bin/env bash
# Runs every benchmark of a sanitizer build once, a few at a time, each with a data folder and a
# home of its own, and prints one line per benchmark: its exit status, seconds, how many sanitizer
# reports it wrote and its ratio line. The ratios mean nothing under the sanitizers: the point is
# the benchmarks' setup paths (stores of up to 1,000,000 receipts) run instrumented. A benchmark
# still setting up after the limit is stopped; its line says so (status 124).
#
#   scripts/sanitize-benchmarks.sh [-b BUILD] [-t SECONDS] [-j PARALLEL] [-d DATA] [NAME...]
#
# -b the sanitizer build (default build-asan); -t the limit per benchmark (default 900: the longest,
# the cold-chain register's PDF of 10,000 rows, takes about 750 s four at a time on a busy machine);
# -j how many run at once (default 4; the large stores take gigabytes each under the sanitizers); -d
# where their data folders go (default BUILD/bench-sanitized; a folder is removed after its
# benchmark unless it wrote a report). Reports are kept in DATA/<name>/logs. Runs in the tests' own
# network.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=build-asan seconds=900 parallel=4 data= one=
while getopts "b:t:j:d:o:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    d) data=$OPTARG ;;
    o) one=$OPTARG ;; # the one benchmark this call runs (how the script calls itself)
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build="$(cd "$build" && pwd)"
data=${data:-$build/bench-sanitized}
mkdir -p "$data"

if [[ -n "$one" ]]; then
  name=$one
  d=$data/$name
  rm -rf "$d"
  mkdir -p "$d/home" "$d/data" "$d/logs"
  supp=$here/tests/sanitizers
  export QT_QPA_PLATFORM=offscreen:configfile=$here/tests/support/offscreen-screen.json TZ=Africa/Nairobi \
    LANG=C.UTF-8 ZUVENIKA_LOOPBACK_ONLY=1 ZUVENIKA_MACHINE_SECRET=ctest-machine-secret \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0:log_path=$d/logs/asan \
    LSAN_OPTIONS=suppressions=$supp/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp:log_path=$d/logs/ubsan \
    TMPDIR=${TMPDIR:-/tmp} HOME=$d/home XDG_CONFIG_HOME=$d/home/.config XDG_DATA_HOME=$d/home/.local/share \
    XDG_CACHE_HOME=$d/home/.cache ZUVENIKA_BENCH_DIR=$d/data
  start=$(date +%s)
  set +e
  timeout -k 20 "$seconds" "$build/bench/zuvenika_bench" "$name" >"$d/out.txt" 2>&1
  status=$?
  set -e
  reports=$(find "$d/logs" -type f | wc -l)
  echo "$name status=$status seconds=$(($(date +%s) - start)) reports=$reports $(grep -E '^ratio ' "$d/out.txt" | tail -1)"
  ((reports > 0)) || rm -rf "$d"
  exit 0
fi

if (($#)); then
  names=("$@")
else
  mapfile -t names < <(ctest --test-dir "$build" -L bench -N -V 2>/dev/null |
    sed -nE 's/.*Test command: .*zuvenika_bench "([a-z0-9_]+)".*/\1/p')
fi
((${#names[@]})) || { echo "sanitize-benchmarks.sh: no benchmarks in $build" >&2; exit 1; }
printf '%s\n' "${names[@]}" |
  "$here/scripts/run-tests.sh" -- xargs -P "$parallel" -n 1 "$here/scripts/sanitize-benchmarks.sh" \
    -b "$build" -t "$seconds" -d "$data" -o
