#!/usr/bin/env bash
# What a clean build and the whole default test run cost on N cores, without ccache.
#
#   scripts/build-cost.sh [N] [build folder]
#
# Configures a new build folder with the README's options, builds it with ninja -jN under taskset
# limited to N cores, runs the README's test command there, and prints the figures. The cores used
# are 0..N-1 unless ZUVENIKA_COST_CPUS gives a taskset list (say "6,7" to leave the others free).
set -euo pipefail
n=${1:-2}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir=${2:-$here/build-cost}
cpus=${ZUVENIKA_COST_CPUS:-0-$((n - 1))}

export CCACHE_DISABLE=1
export ZUVENIKA_LOOPBACK_ONLY=1
pin=(taskset -c "$cpus")

rm -rf "$dir"
"${pin[@]}" cmake -S "$here" -B "$dir" -G Ninja >"$dir.configure.log" 2>&1 || {
  cat "$dir.configure.log"; exit 1; }
mv "$dir.configure.log" "$dir/configure.log"

t0=$(date +%s.%N)
"${pin[@]}" ninja -C "$dir" -j"$n" >"$dir/build.log" 2>&1 || { tail -n 60 "$dir/build.log"; exit 1; }
t1=$(date +%s.%N)
# The README's test command, in the tests' own network: four tests a core that this process may use
# (most tests spend more of their time waiting on timers, printers and child processes than computing).
set +e
(cd "$here" && ZUVENIKA_BUILD_DIR="$dir" "${pin[@]}" scripts/run-tests.sh) >"$dir/test.log" 2>&1
test_rc=$?
set -e
t2=$(date +%s.%N)

build_wall=$(echo "$t1 - $t0" | bc)
test_wall=$(echo "$t2 - $t1" | bc)
# .ninja_log (v5): start end mtime output hash, times in ms; one command with several outputs
# appears once per output with the same start, end and hash.
steps=$(awk 'NR > 1 && !seen[$1" "$2" "$5]++ { s += ($2 - $1) } END { printf "%.1f", s / 1000 }' \
          "$dir/.ninja_log")
lines=$(cd "$here" && find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
          xargs -0 cat | wc -l)
per_kloc=$(echo "scale=1; $steps * 1000 / $lines" | bc)
total=$(echo "$build_wall + $test_wall" | bc)

echo "cores: $n (taskset -c $cpus), ccache off"
echo "lines of src/, tests/ and bench/: $lines"
printf 'build wall time: %.1f s\n' "$build_wall"
echo "summed build step time: $steps s"
echo "test run wall time: $(printf '%.1f' "$test_wall") s (ctest exit code $test_rc)"
echo
# The lists are cut with awk, which reads to the end: head would close the pipe early and, under
# pipefail, the SIGPIPE of sort would end the script before its closing lines. grep finding nothing
# (a run with no test) is no reason to stop either.
echo "ten slowest build steps (s):"
awk 'NR > 1 && !seen[$1" "$2" "$5]++ { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$dir/.ninja_log" |
  sort -rn | awk 'NR <= 10'
echo
echo "ten slowest tests (s):"
{ grep -E '^ *[0-9]+/[0-9]+ Test +#' "$dir/test.log" || true; } |
  sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec.*/\2 \1/' | sort -rn | awk 'NR <= 10' |
  awk '{ printf "%8.1f  %s\n", $1, $2 }'
{ grep -E 'tests passed|tests failed|Total Test time' "$dir/test.log" || true; } | sed 's/^/ctest: /'
echo
echo "build_seconds_per_kloc = $per_kloc (target <= 20)"
printf 'clean_build_and_tests_seconds = %.0f (target <= 1200)\n' "$total"
