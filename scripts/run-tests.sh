#!/usr/bin/env bash
# Runs the tests in a network of their own, in which only loopback exists: nothing a test starts
# (the program, its stand-ins, a browser, the printing system) can reach another address, whatever
# it tries.
#
#   scripts/run-tests.sh                      every test but the benchmarks, four a core
#   scripts/run-tests.sh -R '^store/sales/'   CTest with these arguments instead
#   scripts/run-tests.sh -- CMD [ARGS...]     any one command, say a test program with Qt Test's options:
#       scripts/run-tests.sh -- ./build/tests/tests_store sales/tst_sale -v2
#
# CTest runs on the build folder ZUVENIKA_BUILD_DIR (build). Needs unshare (util-linux) and ip
# (iproute2); as a user other than root, the kernel's user namespaces (on in Debian 12).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ZUVENIKA_LOOPBACK_ONLY=1

if [[ "${1:-}" == --inside ]]; then
  # In the new network namespace: bring loopback up, then run the command as the caller again.
  shift
  uid=$1 gid=$2
  shift 2
  ip link set lo up
  if [[ "$uid" == 0 ]]; then
    exec "$@"
  fi
  # A user namespace was needed to make the network one; a second one gives the caller back their
  # own ids, with none of the first one's capabilities.
  exec unshare --map-user="$uid" --map-group="$gid" -- "$@"
fi

if [[ "${1:-}" == -- ]]; then
  shift
  (($#)) || { echo "run-tests.sh: no command after --" >&2; exit 2; }
  cmd=("$@")
else
  build=${ZUVENIKA_BUILD_DIR:-$here/build}
  if (($#)); then
    cmd=(ctest --test-dir "$build" --output-on-failure "$@")
  else
    cmd=(ctest --test-dir "$build" -LE bench --output-on-failure -j"$((4 * $(nproc)))")
  fi
fi

uid=$(id -u)
gid=$(id -g)
if [[ "$uid" == 0 ]]; then
  ns=(unshare --net)
else
  ns=(unshare --map-root-user --net)
fi
if ! "${ns[@]}" -- true 2>/dev/null; then
  echo "run-tests.sh: cannot make a network namespace here (${ns[*]} failed); the tests are not run" >&2
  exit 1
fi
exec "${ns[@]}" -- "$here/scripts/run-tests.sh" --inside "$uid" "$gid" "${cmd[@]}"
