#!/usr/bin/env bash
# How long Debian's LibreOffice takes to turn the same 62 769 rows of nine texts, as CSV, into
# an .xls file: the comparison figure for xls_bench.
set -euo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$work/cells.csv" <<'PY'
import sys
with open(sys.argv[1], "w", encoding="utf-8") as out:
    for row in range(1, 30000 + 32769 + 1):
        out.write(",".join('"K%d+%d.%d "' % (row // 1000, row % 1000, c * 137 % 1000)
                           for c in range(1, 10)) + "\n")
PY
# The first run creates the profile; the timed run measures the conversion.
soffice -env:UserInstallation=file://"$work"/profile --headless --convert-to xls --outdir "$work/warm" "$work/cells.csv" >/dev/null 2>&1
start=$(date +%s.%N)
soffice -env:UserInstallation=file://"$work"/profile --headless \
  --infilter="Text - txt - csv (StarCalc):44,34,76,1" --convert-to 'xls:MS Excel 97' \
  --outdir "$work/out" "$work/cells.csv" >/dev/null 2>&1
end=$(date +%s.%N)
ls -l "$work/out/cells.xls" | awk '{print "xls bytes:", $5}'
awk -v s="$start" -v e="$end" 'BEGIN { printf "LibreOffice CSV -> xls: %.1f s\n", e - s }'
