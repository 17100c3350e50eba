#!/usr/bin/env bash
# Time from starting a program until its first window is mapped, under the
# X display in $DISPLAY (for example Xvfb). Runs the program RUNS times and
# prints each time and the median, in milliseconds.
#   bench/first_window.sh build/bin/numira [RUNS]
set -euo pipefail
program=$(readlink -f "$1")
runs=${2:-10}
[ -n "${DISPLAY:-}" ] || { echo "first_window: no DISPLAY (start Xvfb first)" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "first_window: xdotool is needed" >&2; exit 2; }

# A private copy of the program folder, so no settings of a real folder change.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$(dirname "$program")"/. "$folder"/
name=$(basename "$program")

times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$folder/$name" >/dev/null 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
  end=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  times+=($(((end - start) / 1000000)))
done
printf '%s ms\n' "${times[@]}"
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median ${sorted[$((runs / 2))]} ms"
