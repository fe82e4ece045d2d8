#!/usr/bin/env bash
# Scores a generated survey export of 100,000 rows and compares it with obrix-score on 100,000
# record files of the same administrations (--format csv both); then shows the peak memory of
# the export against one of a hundredth of its length, which should be about the same without
# --history (one row at a time), and with --history for contrast. Not part of CTest; run by hand:
#   bash tests/cli/bench_survey.sh [build folder, default build] [number of rows]
# Each command runs twice and the second (warm cache) time counts. TMPDIR=/dev/shm is quicker.
set -euo pipefail
export LC_ALL=C

build=${1:-build}
count=${2:-100000}
program=$(realpath "$build/bin/obrix-score")
[[ -x $program ]] || { echo "no $program: build the obrix-score target first" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is needed for the peak memory (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/obrix-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/records"

# The same administrations as record files (the layout of bench_batch.sh) and as csv rows.
awk -v dir="$work/records" -v n="$count" -v csv="$work/survey.csv" -v small="$work/small.csv" 'BEGIN {
    header = "record_id,date"
    for (k = 1; k <= 18; k++)
        header = header sprintf(",ocir_%d", k)
    printf "%s\r\n", header > csv
    printf "%s\r\n", header > small
    for (i = 0; i < n; i++) {
        date = sprintf("20%02d-%02d-%02d", 10 + i % 17, 1 + i % 12, 1 + i % 28)
        file = sprintf("%s/r%06d.oci", dir, i)
        line = sprintf("\"Client %06d\",#%s#", i, date)
        row = sprintf("Client %06d,%s", i, date)
        for (k = 0; k < 18; k++) {
            answer = (i * 7 + k * 3 + int(i / 5)) % 5
            line = line sprintf(",\"%d\"", answer)
            row = row sprintf(",%d", answer)
        }
        printf "%s\r\n", line > file
        close(file)
        printf "%s\r\n", row > csv
        if (i < n / 100)
            printf "%s\r\n", row > small
    }
}'

# "wall cpu" seconds of the command's second run (cpu = user + system).
measure() {
    "$@" > /dev/null
    local TIMEFORMAT='%R %U %S'
    { time "$@" > /dev/null; } 2>&1 | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }'
}
# Peak resident memory in KiB.
peak() {
    /usr/bin/time -f '%M' "$@" 2>&1 > /dev/null | tail -1
}

cd "$work"
read -r records_wall records_cpu < <(measure "$program" --format csv records)
read -r survey_wall survey_cpu < <(measure "$program" --format csv survey.csv)
read -r fhir_wall fhir_cpu < <(measure "$program" --format fhir survey.csv)
echo "administrations: $count ($(du -sh survey.csv | cut -f1) export, $(du -sh records | cut -f1) of record files)"
printf '%-46s %8s %8s\n' command "wall s" "cpu s"
printf '%-46s %8s %8s\n' "obrix-score --format csv records/ ($count files)" "$records_wall" "$records_cpu"
printf '%-46s %8s %8s\n' "obrix-score --format csv survey.csv" "$survey_wall" "$survey_cpu"
printf '%-46s %8s %8s\n' "obrix-score --format fhir survey.csv" "$fhir_wall" "$fhir_cpu"
printf '%-46s %8s\n' "survey csv / record files (wall)" \
    "$(awk -v a="$survey_wall" -v b="$records_wall" 'BEGIN { printf "%.2f", a / b }')"
echo
printf '%-46s %10s\n' "peak memory" "KiB"
printf '%-46s %10s\n' "--format csv, $((count / 100)) rows" "$(peak "$program" --format csv small.csv)"
printf '%-46s %10s\n' "--format csv, $count rows" "$(peak "$program" --format csv survey.csv)"
printf '%-46s %10s\n' "--format fhir, $count rows" "$(peak "$program" --format fhir survey.csv)"
printf '%-46s %10s\n' "--history --format csv, $count rows" "$(peak "$program" --history --format csv survey.csv)"
