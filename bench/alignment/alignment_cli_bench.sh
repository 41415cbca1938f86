#!/usr/bin/env bash
# Whole-process timings of `curvestake-cli alignment`, medians of several runs:
#   a one-JD road staked every 5 m with both side stakes and JSON out (the baseline),
#   a 60-JD road of about 90 km with the same options (goal: under 50 ms more),
#   the same 90 km road placing 200 000 measured points from a file (goal: under 500 ms more
#   than the road alone),
#   the same 90 km road with a profile of 60 PVIs, 10 chain breaks and cross slopes (goal:
#   still under 50 ms more than the one-JD road),
#   an element table of 600 elements, ten ramps of 60 in a row with egg curves (goal: under
#   50 ms more than the one-JD road).
# Usage: bench/alignment/alignment_cli_bench.sh [path/to/curvestake-cli] [runs]
set -euo pipefail

cli=${1:-build/cli/curvestake-cli}
runs=${2:-11}
[ -x "$cli" ] || { echo "no program at $cli (build the curvestake-cli target first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One JD: a 1.2 km road turning 30° on R 800 with 120 m transitions.
cat > "$work/one_jd.csv" <<'CSV'
name,x,y,radius,ls_in,ls_out
QD,0,0,,,
JD1,600,0,800,120,120
ZD,1119.615,300,,,
CSV

# 60 JDs, legs of 1.5 km turning 8°–24° alternately left and right, R 1500–3000 m, unequal
# transitions: tangents of at most about 600 m, so neighbouring curves never meet.
awk -v seed=12345 'BEGIN {
  srand(seed); print "name,x,y,radius,ls_in,ls_out"
  x = 0; y = 0; azimuth = 0.7; pi = atan2(0, -1)
  print "QD," x "," y ",,,"
  for (i = 1; i <= 60; i++) {
    x += 1500 * cos(azimuth); y += 1500 * sin(azimuth)
    turn = (8 + 16 * rand()) * pi / 180; if (i % 2 == 0) turn = -turn
    printf "JD%d,%.3f,%.3f,%d,%d,%d\n", i, x, y, 1500 + 100 * int(16 * rand()), 100 + 10 * int(10 * rand()), 80 + 10 * int(10 * rand())
    azimuth += turn
  }
  x += 1500 * cos(azimuth); y += 1500 * sin(azimuth)
  printf "ZD,%.3f,%.3f,,,\n", x, y
}' > "$work/road_60jd.csv"

# 200 000 points within 60 m of the tangent polygon, named as a controller exports them.
awk -F, 'NR > 1 { px[n] = $2; py[n] = $3; n++ }
END {
  srand(678); print "name,x,y"
  for (k = 1; k <= 200000; k++) {
    i = int(rand() * (n - 1)); t = rand()
    dx = px[i + 1] - px[i]; dy = py[i + 1] - py[i]; leg = sqrt(dx * dx + dy * dy)
    offset = (rand() - 0.5) * 120
    printf "P%d,%.3f,%.3f\n", k, px[i] + t * dx - offset * dy / leg, py[i] + t * dy + offset * dx / leg
  }
}' "$work/road_60jd.csv" > "$work/points.csv"

# 600 elements given as an element table, ten ramps of 60 in a row: each group of six a straight,
# an entry spiral, an arc, an egg curve's incomplete spiral to a flatter arc, that arc and an exit
# spiral, turning left and right in turn.
awk 'BEGIN {
  srand(2468); print "name,chainage,x,y,azimuth,length,radius_start,radius_end,turn"
  for (g = 0; g < 100; g++) {
    turn = g % 2 ? "right" : "left"; r1 = 200 + 20 * int(10 * rand()); r2 = 2 * r1
    start = g == 0 ? "0,0,0,40" : ",,,"
    printf "L%d,%s,%d,inf,inf,\n", g, start, 100 + int(100 * rand())
    printf "S%da,,,,,60,inf,%d,%s\n", g, r1, turn
    printf "C%da,,,,,%d,%d,%d,%s\n", g, 30 + int(40 * rand()), r1, r1, turn
    printf "S%db,,,,,40,%d,%d,%s\n", g, r1, r2, turn
    printf "C%db,,,,,%d,%d,%d,%s\n", g, 30 + int(40 * rand()), r2, r2, turn
    printf "S%dc,,,,,60,%d,inf,%s\n", g, r2, turn
  }
}' > "$work/ramps_600.csv"

stakes=(--interval 5 --left-offset 10 --right-offset 10 --json)

# "wall cpu": the medians in milliseconds of `runs` runs of the command, output thrown away;
# cpu is user + system time, which other work on a shared machine disturbs less than wall time.
median_ms() {
  local walls=() cpus=() start end cpu
  "$@" > /dev/null  # warm the page cache
  for ((r = 0; r < runs; r++)); do
    start=$(date +%s%N)
    cpu=$( { TIMEFORMAT='%3U %3S'; time "$@" > /dev/null; } 2>&1 | awk '{ print int(($1 + $2) * 1000) }')
    end=$(date +%s%N)
    walls+=($(((end - start) / 1000000)))
    cpus+=("$cpu")
  done
  local wall_median cpu_median
  wall_median=$(printf '%s\n' "${walls[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
  cpu_median=$(printf '%s\n' "${cpus[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
  echo "$wall_median $cpu_median"
}

end_chainage=$("$cli" alignment "$work/road_60jd.csv" --json --interval 1000 |
  grep -o '"end_chainage":[0-9.e+]*' | cut -d: -f2)
stake_count=$("$cli" alignment "$work/road_60jd.csv" "${stakes[@]}" | grep -o '"element":"' | wc -l)

# 10 chain breaks every 8 km of the broken stationing, long (20 m) and short (30 m) in turn,
# and 60 PVIs evenly spaced from K0 to beyond the end, grades of −3 % to +3 %, R 10 000 m
# (T at most 300 m), none inside a short chain.
awk 'BEGIN {
  print "back,ahead"
  for (k = 1; k <= 10; k++) printf "%.3f,%.3f\n", k * 8000 + 0.5, k * 8000 + 0.5 + (k % 2 ? -20 : 30)
}' > "$work/breaks.csv"
awk -v end="$end_chainage" 'BEGIN {
  srand(4321); print "chainage,elevation,radius"
  last = end + 250; spacing = last / 61; z = 100
  print "0," z ","
  for (i = 1; i <= 60; i++) {
    c = int(i * spacing); if (c % 8000 < 40) c += 50
    z += (rand() * 0.06 - 0.03) * spacing
    printf "%d,%.3f,10000\n", c, z
  }
  printf "%.3f,%.3f,\n", last, z + 0.01 * spacing
}' > "$work/profile.csv"

one=$(median_ms "$cli" alignment "$work/one_jd.csv" "${stakes[@]}")
road=$(median_ms "$cli" alignment "$work/road_60jd.csv" "${stakes[@]}")
ramps=$(median_ms "$cli" alignment "$work/ramps_600.csv" "${stakes[@]}")
heights=$(median_ms "$cli" alignment "$work/road_60jd.csv" "${stakes[@]}" --profile "$work/profile.csv" \
  --chain-breaks "$work/breaks.csv" --cross-slope-left -2 --cross-slope-right -2)
inverse=$(median_ms "$cli" alignment "$work/road_60jd.csv" "${stakes[@]}" --inverse-file "$work/points.csv")
inverse_text=$(median_ms "$cli" alignment "$work/road_60jd.csv" --interval 5 --left-offset 10 --right-offset 10 --inverse-file "$work/points.csv")

# One line: what, wall and cpu medians, and the difference of each to a baseline line.
report() {
  local what=$1 line=$2 base=$3 goal=${4:-}
  awk -v what="$what" -v goal="$goal" -v line="$line" -v base="$base" 'BEGIN {
    split(line, m, " "); split(base, b, " ")
    printf "%-52s %6d %6d", what, m[1], m[2]
    if (base != "") printf "   %+6d %+6d%s", m[1] - b[1], m[2] - b[2], goal
    printf "\n"
  }'
}
km=$(awk -v m="$end_chainage" 'BEGIN { printf "%.1f", m / 1000 }')

printf "%-52s %6s %6s   %6s %6s\n" "medians of $runs runs, milliseconds" wall cpu "+wall" "+cpu"
report "one JD, stakes every 5 m, side stakes, JSON" "$one" ""
report "60 JDs, $km km, $stake_count stakes, JSON" "$road" "$one" "  (goal < 50)"
report "the same with 60 PVIs and 10 chain breaks, JSON" "$heights" "$one" "  (goal < 50)"
report "the same and 200 000 points from a file, JSON" "$inverse" "$road" "  (goal < 500)"
report "the same as the text report" "$inverse_text" "$road"
report "600 elements from an element table, JSON" "$ramps" "$one" "  (goal < 50)"
