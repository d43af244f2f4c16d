#!/usr/bin/env bash
# Tries the program without a cloud account: starts the practice cloud (build/zuvenika-practice-cloud)
# and the program against it, on this computer only, with a data folder of their own, so practice
# records never mix with a real shop's. The codes a real cloud would e-mail are printed in this
# terminal. Closing the program stops the practice cloud; a second run finds the same accounts.
#
#   ZUVENIKA_PRACTICE_DIR   where the practice data lives (default: ./practice)
#   ZUVENIKA_PRACTICE_PORT  the practice cloud's port (default 47615; the code service takes the next)
#   ZUVENIKA_BUILD_DIR      the build folder (default: ./build)
# Arguments are passed to the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZUVENIKA_BUILD_DIR:-$here/build}"
practice="${ZUVENIKA_PRACTICE_DIR:-$here/practice}"
port="${ZUVENIKA_PRACTICE_PORT:-47615}"
code_port=$((port + 1))

for exe in zuvenika zuvenika-practice-cloud; do
  if [[ ! -x "$build/$exe" ]]; then
    echo "practice.sh: $build/$exe is missing; build first (cmake --build build)." >&2
    exit 1
  fi
done

home="$practice/home"
mkdir -p "$practice/cloud" "$home/.config" "$home/.local/share" "$home/.cache" "$practice/tmp"
chmod 700 "$practice"

"$build/zuvenika-practice-cloud" --port "$port" --code-port "$code_port" --data "$practice/cloud" &
cloud_pid=$!
stop_cloud() { kill "$cloud_pid" 2>/dev/null || true; wait "$cloud_pid" 2>/dev/null || true; }
trap stop_cloud EXIT

# The program starts once the practice cloud listens (or stops when it could not start).
for _ in $(seq 1 100); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  kill -0 "$cloud_pid" 2>/dev/null || { echo "practice.sh: the practice cloud did not start." >&2; exit 1; }
  sleep 0.1
done

echo "[practice] The program's own messages go to $practice/program.log."
# TMPDIR keeps the program's single-instance socket apart from a real instance of the program.
env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
  TMPDIR="$practice/tmp" ZUVENIKA_LOOPBACK_ONLY=1 \
  ZUVENIKA_CLOUD_ORIGIN="http://127.0.0.1:$port" ZUVENIKA_REGISTRATION_CODE_ORIGIN="http://127.0.0.1:$code_port" \
  "$build/zuvenika" "$@" 2>>"$practice/program.log" || status=$?
if ((${status:-0})); then
  echo "[practice] The program ended with code $status; its last messages:" >&2
  tail -n 20 "$practice/program.log" >&2
  exit "$status"
fi
