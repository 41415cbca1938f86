#!/usr/bin/env bash
# Whole-process figures of the command-line jobs a user runs, and of two other programs writing
# the same cells into an .xls, run alternately in one session so that the machine's drift hits
# all of them alike. Prints the median wall time and peak memory of each job, and the ratios.
# Appending one default block to a grown workbook (the largest stake table already in it) is
# measured against copying the same bytes with fsync (dd) and LibreOffice opening and saving it.
# Placing a day's measured points (200 000 x,y,z rows) on a 90 km road of 60 JDs with a 60-PVI
# profile, as JSON, is measured over one point on a one-JD road, beside the same road's stakes
# every 5 m with heights.
#
#   bench/cli/whole_process_bench.sh [BUILD_DIR] [RUNS] [JOB ...]
#
# JOBs, when given, are the only ones run (for instance: one_point points_json stakes_5m_json).
#
# Needs the optimised build (scripts/run.sh or cmake --build build), LibreOffice and Perl's
# Spreadsheet::WriteExcel (both installed by scripts/install-deps.sh).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
runs="${2:-5}"
cli="$build/cli/curvestake-cli"
[ -x "$cli" ] || { echo "no $cli: build first (cmake --build $build --target curvestake-cli)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

order=(default largest_text largest_json export libreoffice writeexcel append dd_append
       libreoffice_append one_point points_json stakes_5m_json)
[ $# -gt 2 ] && order=("${@:3}")
wants() { [[ " ${order[*]} " == *" $1 "* ]]; }

# The interval that gives the largest series: 32 767 stakes on the default curve.
largest=(--interval 0.0047936899)

# The cells the export writes, as CSV for LibreOffice and as tab-separated text for Perl.
if wants libreoffice || wants writeexcel; then
"$cli" "${largest[@]}" --json >"$work/largest.json"
/usr/bin/python3 - "$work" <<'PY'
import csv, json, sys
work = sys.argv[1]
table = json.load(open(work + "/largest.json", encoding="utf-8"))["table"]
with open(work + "/cells.csv", "w", encoding="utf-8", newline="") as out:
    csv.writer(out, quoting=csv.QUOTE_ALL).writerows(table)
with open(work + "/cells.tsv", "w", encoding="utf-8") as out:
    for row in table:
        out.write("\t".join(row) + "\n")
PY
cat >"$work/writeexcel.pl" <<'PL'
use strict;
use warnings;
use Encode qw(decode);
use Spreadsheet::WriteExcel;
my ($in, $out) = @ARGV;
my $book = Spreadsheet::WriteExcel->new($out) or die "cannot write $out";
my $sheet = $book->add_worksheet();
open(my $fh, '<', $in) or die "cannot read $in";
my $row = 0;
while (my $line = <$fh>) {
  chomp $line;
  my @cells = split /\t/, decode('UTF-8', $line), -1;
  for my $c (0 .. $#cells) { $sheet->write_string($row, $c, $cells[$c]) if length $cells[$c]; }
  ++$row;
}
$book->close() or die "cannot close $out";
PL
fi

# The grown workbook: the largest stake table, as the export writes it.
if wants append || wants dd_append || wants libreoffice_append; then
  "$cli" "${largest[@]}" --export "$work/grown.xls" >/dev/null
fi

profile="file://$work/lo-profile"
# The first run creates LibreOffice's profile; it is not counted.
if wants libreoffice || wants libreoffice_append; then
  warm_input="$work/cells.csv"
  [ -e "$warm_input" ] || warm_input="$work/grown.xls"
  soffice -env:UserInstallation="$profile" --headless --convert-to xls --outdir "$work/warm" \
    "$warm_input" >/dev/null 2>&1
fi

# The long road: 60 JDs zigzagging north over 90 km (clothoids of 150 m, radii 1200 m), a
# profile of 60 PVIs, and 200 000 points within 25 m of the centre line, with heights near the
# design; deterministic, so every run and every build measures the same files.
/usr/bin/python3 - "$work" <<'PY'
import math, random, sys
work = sys.argv[1]
legs, leg = 61, 90000 / 61
x, y = 3380000.0, 480000.0
rows = ["name,x,y,radius,ls_in,ls_out", f"BP,{x:.3f},{y:.3f},,,"]
corners = [(x, y)]
for i in range(legs):
    heading = math.radians(10 if i % 2 == 0 else -10)
    x, y = x + leg * math.cos(heading), y + leg * math.sin(heading)
    corners.append((x, y))
    rows.append(f"JD{i + 1},{x:.3f},{y:.3f},1200,150,150" if i + 1 < legs else f"EP,{x:.3f},{y:.3f},,,")
open(work + "/road90.csv", "w").write("\n".join(rows) + "\n")
open(work + "/road1.csv", "w").write(
    "name,x,y,radius,ls_in,ls_out\nBP,3000.000,5000.000,,,\n"
    "JD1,3520.000,5310.000,450,90,70\nEP,4010.000,5080.000,,,\n")
open(work + "/point1.csv", "w").write("x,y,z\n3260.512,5120.250,101.300\n")
random.seed(23)
out = ["x,y,z"]
for _ in range(200000):
    i = random.randrange(legs)
    f = random.random()
    (ax, ay), (bx, by) = corners[i], corners[i + 1]
    px, py = ax + f * (bx - ax), ay + f * (by - ay)
    o = random.uniform(-25, 25)
    px, py = px - o * (by - ay) / leg, py + o * (bx - ax) / leg
    z = 200 + 15 * (i % 2 + f * (1 - 2 * (i % 2))) + random.uniform(-2, 2)
    out.append(f"{px:.3f},{py:.3f},{z:.3f}")
open(work + "/points200k.csv", "w").write("\n".join(out) + "\n")
PY
# The profile ends where the road does.
end90=$("$cli" alignment "$work/road90.csv" --interval 1000 --json |
  /usr/bin/python3 -c 'import json, sys; print(json.load(sys.stdin)["end_chainage"])')
/usr/bin/python3 - "$work" "$end90" <<'PY'
import sys
work, end = sys.argv[1], float(sys.argv[2])
rows = ["name,chainage,elevation,radius", "BP,0,200.000,"]
for i in range(1, 61):
    rows.append(f"PVI{i},{end * i / 61:.3f},{200 + (15 if i % 2 else 0):.3f},15000")
rows.append(f"EP,{end:.3f},215.000,")
open(work + "/profile90.csv", "w").write("\n".join(rows) + "\n")
PY

# Each job as a user would type it, its output sent to a file.
run_job() {
  case "$1" in
    default) "$cli" ;;
    largest_text) "$cli" "${largest[@]}" ;;
    largest_json) "$cli" "${largest[@]}" --json ;;
    export) "$cli" "${largest[@]}" --export "$work/export.xls" ;;
    libreoffice)
      soffice -env:UserInstallation="$profile" --headless \
        --infilter="Text - txt - csv (StarCalc):44,34,76,1" --convert-to 'xls:MS Excel 97' \
        --outdir "$work/lo" "$work/cells.csv" ;;
    writeexcel) perl "$work/writeexcel.pl" "$work/cells.tsv" "$work/writeexcel.xls" ;;
    append) "$cli" --export "$work/append.xls" ;;
    dd_append) dd if="$work/grown.xls" of="$work/dd.xls" bs=1M conv=fsync status=none ;;
    libreoffice_append)
      soffice -env:UserInstallation="$profile" --headless --convert-to 'xls:MS Excel 97' \
        --outdir "$work/lo_append" "$work/grown.xls" ;;
    one_point) "$cli" alignment "$work/road1.csv" --inverse-file "$work/point1.csv" --json ;;
    points_json)
      "$cli" alignment "$work/road90.csv" --profile "$work/profile90.csv" \
        --inverse-file "$work/points200k.csv" --json ;;
    stakes_5m_json)
      "$cli" alignment "$work/road90.csv" --profile "$work/profile90.csv" --interval 5 --json ;;
  esac
}
export -f run_job
export cli work profile

# One run: wall seconds, the peak resident kilobytes of the largest process, and the CPU seconds
# (user and system) of the job, which a busy machine stretches less than the wall time.
measure() {
  # Every job writes into a new file, as a user's first run does: the previous run's output, 34 MB
  # for the points, would otherwise be truncated by the shell inside the clock (some 20 ms here).
  rm -rf "$work/export.xls" "$work/lo" "$work/writeexcel.xls" "$work/dd.xls" "$work/lo_append" \
    "$work/$1.out"
  # The workbook the append grows, fresh each time and on disk before the clock starts.
  if [ "$1" = append ]; then
    cp "$work/grown.xls" "$work/append.xls"
    sync "$work/append.xls"
  fi
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f "%M %U %S" -o "$work/mem" bash -c 'largest=(--interval 0.0047936899); run_job "$0"' "$1" \
    >"$work/$1.out" 2>/dev/null
  end=$(date +%s.%N)
  # A job that wrote nothing would look fast: LibreOffice exits 0 when a conversion fails.
  local made
  case "$1" in
    export) made="$work/export.xls" ;;
    libreoffice) made="$work/lo/cells.xls" ;;
    writeexcel) made="$work/writeexcel.xls" ;;
    append) made="$work/append.xls" ;;
    dd_append) made="$work/dd.xls" ;;
    libreoffice_append) made="$work/lo_append/grown.xls" ;;
    *) made="$work/$1.out" ;;
  esac
  [ -s "$made" ] || { echo "$1 wrote nothing to $made" >&2; exit 1; }
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }') $(awk '{ printf "%s %.2f", $1, $2 + $3 }' "$work/mem")"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for name in "${order[@]}"; do : >"$work/$name.runs"; done
for ((i = 0; i < runs; ++i)); do
  for name in "${order[@]}"; do measure "$name" >>"$work/$name.runs"; done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A wall mem cpu
printf 'load average (1, 5, 15 min) %s before the runs, %s after, on %s cores\n\n' \
  "$load_before" "$(cut -d' ' -f1-3 /proc/loadavg)" "$(nproc)"
printf '%-20s %10s %12s %9s\n' job "wall (s)" "peak (MB)" "cpu (s)"
for name in "${order[@]}"; do
  wall[$name]=$(awk '{print $1}' "$work/$name.runs" | median)
  mem[$name]=$(awk '{print $2}' "$work/$name.runs" | median)
  cpu[$name]=$(awk '{print $3}' "$work/$name.runs" | median)
  printf '%-20s %10.3f %12.1f %9.2f\n' "$name" "${wall[$name]}" \
    "$(awk -v k="${mem[$name]}" 'BEGIN { print k / 1024 }')" "${cpu[$name]}"
done

if wants default && wants largest_text && wants largest_json && wants export && wants libreoffice &&
   wants writeexcel; then
  "$cli" "${largest[@]}" --export "$work/export.xls" >/dev/null
  xls_bytes=$(stat -c %s "$work/export.xls")
  awk -v d="${wall[default]}" -v t="${wall[largest_text]}" -v j="${wall[largest_json]}" \
      -v e="${wall[export]}" -v l="${wall[libreoffice]}" -v w="${wall[writeexcel]}" \
      -v mt="${mem[largest_text]}" -v mj="${mem[largest_json]}" -v me="${mem[export]}" \
      -v tb="$(stat -c %s "$work/largest_text.out")" -v jb="$(stat -c %s "$work/largest_json.out")" -v xb="$xls_bytes" 'BEGIN {
    printf "\nlargest series over the default curve: %+.0f ms as text, %+.0f ms as JSON\n", (t - d) * 1000, (j - d) * 1000
    printf "peak memory over the text printed: %.2fx as text (%.1f MB), %.2fx as JSON (%.1f MB)\n", mt * 1024 / tb, tb / 1e6, mj * 1024 / jb, jb / 1e6
    printf "export: %.1fx faster than LibreOffice, %.1fx faster than WriteExcel; peak memory %.2fx the file (%.1f MB)\n", l / e, w / e, me * 1024 / xb, xb / 1e6
  }'
fi
if wants append && wants dd_append && wants libreoffice_append; then
  awk -v a="${wall[append]}" -v d="${wall[dd_append]}" -v l="${wall[libreoffice_append]}" \
      -v ma="${mem[append]}" -v gb="$(stat -c %s "$work/grown.xls")" 'BEGIN {
    printf "append to the grown workbook (%.1f MB): %.2fx the time of dd conv=fsync (goal at most 2), %.1fx faster than LibreOffice (goal at least 20); peak memory %.2fx the file (goal at most 2)\n", gb / 1e6, a / d, l / a, ma * 1024 / gb
  }'
fi
if wants one_point && wants points_json && wants stakes_5m_json; then
  awk -v o="${wall[one_point]}" -v p="${wall[points_json]}" -v s="${wall[stakes_5m_json]}" \
      -v oc="${cpu[one_point]}" -v pc="${cpu[points_json]}" -v sc="${cpu[stakes_5m_json]}" 'BEGIN {
    printf "200 000 points on the 90 km road as JSON: %+.0f ms over one point on a one-JD road (goal at most +150); its stakes every 5 m with heights: %+.0f ms\n", (p - o) * 1000, (s - o) * 1000
    printf "the same in CPU time: %+.0f ms for the points, %+.0f ms for the stakes\n", (pc - oc) * 1000, (sc - oc) * 1000
  }'
fi
