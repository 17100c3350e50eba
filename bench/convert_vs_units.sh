#!/usr/bin/env bash
# Times `numira-cli convert distance 1 metros_m_meters` (one metre into the
# 45 length units) against GNU units fed the same 45 conversions on standard
# input (`units -t`), each started ROUNDS times, side by side in one run.
# Units that GNU units does not name are asked for as the metre figure of
# the registry. Usage: bench/convert_vs_units.sh [NUMIRA_CLI] [ROUNDS]
set -euo pipefail

cli=${1:-build-bench/bin/numira-cli}
rounds=${2:-200}
command -v units >/dev/null || { echo "GNU units is not installed (scripts/setup)"; exit 1; }
[ -x "$cli" ] || { echo "no numira-cli at $cli"; exit 1; }

# The 45 units in the registry's order.
targets=(
  angstrom micromicron millimicron micron mm cm dm m dam hm km Mm Gm terameter Pm Em
  inch ft yd mile nmi "149598000000 m" lightyear parsec "0.4572 m" fathom furlong hand pace rod
  chain link pica point "0.23 m" "0.2786 m" "0.8359 m" "0.866 m" "4828.0327 m" "5527.7 m"
  shaku "0.37 m" "109.0909 m" "0.4572 m" "3.33333 m"
)
input=$(for t in "${targets[@]}"; do printf '1 m\n%s\n' "$t"; done)

ours=$("$cli" convert distance 1 metros_m_meters | wc -l)
theirs=$(units -t <<<"$input" | wc -l)
echo "results per run: numira-cli $ours, units $theirs"


# The two take turns, so a busy machine weighs on both alike.
ours_us=0
theirs_us=0
for ((k = 0; k < rounds; ++k)); do
  t0=$EPOCHREALTIME
  "$cli" convert distance 1 metros_m_meters >/dev/null
  t1=$EPOCHREALTIME
  units -t <<<"$input" >/dev/null
  t2=$EPOCHREALTIME
  ours_us=$((ours_us + ${t1/[.,]/} - ${t0/[.,]/}))
  theirs_us=$((theirs_us + ${t2/[.,]/} - ${t1/[.,]/}))
done
ours_s=$(awk -v u="$ours_us" 'BEGIN { printf "%.6f", u / 1e6 }')
theirs_s=$(awk -v u="$theirs_us" 'BEGIN { printf "%.6f", u / 1e6 }')
awk -v n="$rounds" -v o="$ours_s" -v t="$theirs_s" 'BEGIN {
  printf "numira-cli: %d runs in %.3f s (%.2f ms a run)\n", n, o, o * 1000 / n
  printf "units -t:   %d runs in %.3f s (%.2f ms a run)\n", n, t, t * 1000 / n
  printf "ratio numira-cli / units: %.2f (goal: at most 0.5)\n", o / t
}'
