#!/usr/bin/env bash
# The caseload on a large folder: obrix-score --caseload against obrix-score --format csv on the
# same records (time and peak resident memory), and, when it is built, the caseload window's
# time to show the whole table. Not part of CTest; run by hand after a build:
#   bash tests/cli/bench_caseload.sh [build folder, default build] [records] [clients]
# The defaults are 100,000 records of 5,000 clients. Each command runs once to warm the cache and
# then three times; the medians count (a shared machine's slow spells touch single runs).
# TMPDIR=/dev/shm makes creating the files much quicker.
set -euo pipefail
export LC_ALL=C

build=${1:-build}
count=${2:-100000}
clients=${3:-5000}
program=$(realpath "$build/bin/obrix-score")
window_benchmark=$(realpath -m "$build/bin/caseload_window_benchmark")
[[ -x $program ]] || { echo "no $program: build the obrix-score target first" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs GNU time (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/obrix-caseload-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/records"

# Each client's records a week or so apart, with varied answers, one file each.
awk -v dir="$work/records" -v n="$count" -v c="$clients" 'BEGIN {
    for (i = 0; i < n; i++) {
        client = i % c
        visit = int(i / c)
        day = 1 + (client * 7 + visit * 9) % 700
        file = sprintf("%s/r%06d.oci", dir, i)
        line = sprintf("\"Client %05d\",#%04d-%02d-%02d#", client, 2024 + int(day / 336),
                       1 + int((day % 336) / 28), 1 + day % 28)
        for (k = 0; k < 18; k++)
            line = line sprintf(",\"%d\"", (i * 7 + k * 3 + visit) % 5)
        printf "%s\r\n", line > file
        close(file)
    }
}'

median() { sort -n | sed -n 2p; }

# "wall cpu peak-MB" of the command: the medians of three runs after a warm-up run.
measure() {
    "$@" > /dev/null
    for run in 1 2 3; do
        /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" > /dev/null || true
        cat "$work/time"
    done > "$work/times"
    printf '%s %s %s\n' \
        "$(awk '{ printf "%.3f\n", $1 }' "$work/times" | median)" \
        "$(awk '{ printf "%.3f\n", $2 + $3 }' "$work/times" | median)" \
        "$(awk '{ printf "%.1f\n", $4 / 1024 }' "$work/times" | median)"
}

cd "$work/records"
echo "records: $count of $clients clients ($(du -sh . | cut -f1) on disk)"
printf '%-40s %8s %8s %9s\n' command "wall s" "cpu s" "peak MB"
read -r csv_wall csv_cpu csv_mb < <(measure "$program" --format csv .)
printf '%-40s %8s %8s %9s\n' "obrix-score --format csv" "$csv_wall" "$csv_cpu" "$csv_mb"
read -r cl_wall cl_cpu cl_mb < <(measure "$program" --caseload --format csv .)
printf '%-40s %8s %8s %9s\n' "obrix-score --caseload --format csv" "$cl_wall" "$cl_cpu" "$cl_mb"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "caseload / csv: wall $(ratio "$cl_wall" "$csv_wall"), cpu $(ratio "$cl_cpu" "$csv_cpu")" \
    "(at most 1.2); caseload peak $cl_mb MB (under 150)"

if [[ -x $window_benchmark ]]; then
    window() { QT_QPA_PLATFORM=offscreen "$window_benchmark" "$work/records" 2>/dev/null; }
    window > /dev/null
    for run in 1 2 3; do window; done > "$work/window"
    win_wall=$(cut -d' ' -f1 "$work/window" | median)
    longest_pause=$(cut -d' ' -f2 "$work/window" | sort -n | tail -1)
    echo "caseload window: whole table shown after $win_wall s ($(ratio "$win_wall" "$cl_wall") x" \
        "the command line's, at most 2); longest pause of its event loop $longest_pause ms"
else
    echo "(no $window_benchmark: build it to measure the window)"
fi
