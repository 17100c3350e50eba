#!/usr/bin/env bash
# Times `numira-cli stats one` over VALUES values (one per line on standard
# input) against python3's statistics module computing the mean, the median,
# the population standard deviation and the quartiles of the same file, side
# by side in one run, each ROUNDS times in turn.
# Usage: bench/stats_vs_python.sh [NUMIRA_CLI] [VALUES] [ROUNDS]
set -euo pipefail

cli=${1:-build-bench/bin/numira-cli}
count=${2:-1000000}
rounds=${3:-3}
[ -x "$cli" ] || { echo "no numira-cli at $cli"; exit 1; }
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 1; }

data=$(mktemp)
trap 'rm -f "$data"' EXIT
# Reproducible values with decimals, some negative.
python3 -c "
import random
random.seed(20)
print('\n'.join('%.4f' % random.uniform(-500, 1500) for _ in range($count)))
" >"$data"

python_stats='
import statistics, sys
values = [float(line) for line in sys.stdin if line.strip()]
print(statistics.mean(values), statistics.median(values), statistics.pstdev(values), statistics.quantiles(values, n=4))
'

ours=$("$cli" stats one <"$data" | grep -E "^(media1|mediana0|tipica1)" | tr '\n' ' ')
theirs=$(python3 -c "$python_stats" <"$data")
echo "numira-cli: $ours"
echo "python3:    $theirs"

ours_us=0
theirs_us=0
for ((k = 0; k < rounds; ++k)); do
  t0=$EPOCHREALTIME
  "$cli" stats one <"$data" >/dev/null
  t1=$EPOCHREALTIME
  python3 -c "$python_stats" <"$data" >/dev/null
  t2=$EPOCHREALTIME
  ours_us=$((ours_us + ${t1/[.,]/} - ${t0/[.,]/}))
  theirs_us=$((theirs_us + ${t2/[.,]/} - ${t1/[.,]/}))
done
ours_s=$(awk -v u="$ours_us" -v r="$rounds" 'BEGIN { printf "%.3f", u / 1e6 / r }')
theirs_s=$(awk -v u="$theirs_us" -v r="$rounds" 'BEGIN { printf "%.3f", u / 1e6 / r }')
ratio=$(awk -v a="$ours_us" -v b="$theirs_us" 'BEGIN { printf "%.1f", b / a }')
echo "$count values, mean of $rounds runs: numira-cli stats one ${ours_s} s, python3 statistics ${theirs_s} s (python takes ${ratio} times as long)"
