#!/usr/bin/env bash
# Prints from the program as a clinician does, from the keyboard (xdotool) on a display of its
# own (Xvfb), through Qt's print dialog to a CUPS print server of the checks' own
# (scripts/print-server.sh) whose queues write PDF files (cups-pdf):
#   - the main window's report goes to the queue chosen in the dialog, and its text (pdftotext
#     -layout) holds the report's lines with the figures obrix-score gives for the record;
#   - two copies make two print jobs; Cancel prints nothing and says nothing;
#   - the history window's progress report goes to the chosen queue;
#   - a queue that refuses jobs, and one removed while the dialog is open, give the
#     print-failure message with the print system's reason.
# Usage: scripts/linux-print-checks.sh BUILD_DIR
# The last line says whether every check passed; the exit status is 1 when one failed.
set -euo pipefail
# The cups-pdf backend runs as root and reads its settings from /etc/cups only.
[ "$(id -u)" -eq 0 ] || exec sudo -E bash "$0" "$@"
build="$(realpath "$1")"
cd "$(dirname "$0")"
source ./print-server.sh

work="$(mktemp -d)"
chmod 755 "$work"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
# A session bus of its own, on which the message boxes' texts are read as a screen reader reads
# them (Qt offers Ctrl+C in a message box on Windows only); what it starts logs into work.
dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/bus.pid" \
    >"$work/bus.log" 2>&1
export DBUS_SESSION_BUS_ADDRESS="$(cat "$work/bus")"
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    kill "$(cat "$work/bus.pid")" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    stop_print_server
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# A home of its own, so that the program's file-type registration stays in here; dates as in the
# United States, where the short form has a two-digit year.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export LANG=en_US.UTF-8 LC_ALL= QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Two queues; the one not made the default is chosen in the dialog each time.
start_print_server "$work/cups"
add_pdf_queue Obrix_Draft
add_pdf_queue Obrix_Report
lpadmin -d Obrix_Draft

failed=()
check() { # check NAME COMMAND...: runs the command, notes a failure
    local name="$1"
    shift
    if "$@"; then echo "PASS: $name"; else echo "FAIL: $name"; failed+=("$name"); fi
}
wait_for() { # wait_for SECONDS COMMAND...: until the command succeeds
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
    return 1
}
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
window_count() { windows_named "$1" | grep -c . || true; }
shown() { [ "$(window_count "$1")" -ge 1 ]; }
obrix_windows() { [ "$(window_count Obrix)" -eq "$1" ]; } # main window and message box
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
# Xvfb runs no window manager: the focus is given to a window by hand.
focus() { xdotool windowfocus --sync "$(windows_named "$1" | head -1)" 2>/dev/null || true; sleep 0.2; }
jobs_done() { lpstat -W completed -o "$1" 2>/dev/null | grep -c . || true; }
jobs_done_are() { [ "$(jobs_done "$1")" -eq "$2" ]; }
# pdfs QUEUE COUNT: the queue has written COUNT PDF files and has no job left to finish.
pdfs() { [ -z "$(lpstat -o "$1" 2>/dev/null)" ] && [ "$(queue_pdf_count "$1")" -eq "$2" ]; }
# A PDF's text with each run of blanks as one, as pdftotext spaces the columns as it measures.
pdf_text() { pdftotext -layout "$1" - | tr -s ' ' | sed 's/^ //; s/ $//'; }

records="$work/client records"
mkdir "$records"
record="$records/client a.oci"
printf '"Client 0427",#2026-03-14#,"2","1","0","3","2","1","0","0","1","2","4","1","0","2","3","1","0","2"\r\n' \
    >"$record"
printf '"Client 0427",#2026-05-02#,"1","1","0","2","1","1","0","0","1","1","2","1","0","1","2","1","0","1"\r\n' \
    >"$records/client a later.oci"

# The report's lines for the record, with obrix-score's figures.
expected="$work/expected"
{
    echo "Obrix"
    echo "Client Identifier: Client 0427"
    echo "Date of Test: 3/14/2026"
    echo "Comparison Group: General Population Sample"
    echo "Raw Score; Z Score of Comparison Group & Percentile of Comparison Group"
    "$build/bin/obrix-score" --format csv "$record" | tr -d '\r' | awk -F, '
        NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i }
        NR == 2 {
            n = split("washing:Washing checking:Checking ordering:Ordering obsessing:Obsessing hoarding:Hoarding neutralising:Neutralising total:Total Score", scales, " ")
            for (s = 1; s <= 7; s++) {
                split(scales[s], part, ":")
                if (s == 7) part[2] = "Total Score"
                percentile = $column[part[1] "_percentile"]
                printf "%s: Score = %s, Z Score = %s, %s\n", part[2], $column[part[1] "_raw"],
                    $column[part[1] "_z"], percentile == "" ? "N/A" : percentile " Percentile"
            }
        }'
    echo "Normative data obtained from: Zendaro (2002)."
} >"$expected"

prints_to() { # prints_to QUEUE [COPIES]: in the open print dialog, picks the queue and prints
    wait_for 20 shown Print || { echo "no print dialog"; return 1; }
    focus Print
    keys alt+n
    xdotool type --delay 40 "$1"
    if [ -n "${2:-}" ]; then
        # Options, then the copies box: the fourth control after the queue.
        keys alt+o
        keys Tab Tab Tab Tab
        xdotool type --delay 40 "$2"
    fi
    keys Return
}
holds_report_lines() { # holds_report_lines PDF: every expected line, in order
    local text
    text=$(pdf_text "$1")
    local line previous=0 at
    while IFS= read -r line; do
        at=$(grep -n -F -x -- "$line" <<<"$text" | head -1 | cut -d: -f1)
        [ -n "$at" ] && [ "$at" -gt "$previous" ] ||
            { printf 'missing or out of order: %s\nin:\n%s\n' "$line" "$text"; return 1; }
        previous=$at
    done <"$expected"
}

"$build/bin/Obrix" "$record" >"$work/obrix.log" 2>&1 &
program=$!
# The splash comes over the main window and goes a second later.
wait_for 30 shown Obrix && sleep 2 && wait_for 10 obrix_windows 1
focus Obrix
keys alt+c

prints_report() {
    keys ctrl+p
    prints_to Obrix_Report && wait_for 30 pdfs Obrix_Report 1 && pdfs Obrix_Draft 0 &&
        holds_report_lines "$(queue_pdfs Obrix_Report)"
}
check "the report prints on the queue chosen in the print dialog, with the report's lines" \
    prints_report

prints_two_copies() {
    local before
    before=$(jobs_done Obrix_Report)
    focus Obrix
    keys ctrl+p
    prints_to Obrix_Report 2 && wait_for 30 pdfs Obrix_Report 3 &&
        wait_for 10 jobs_done_are Obrix_Report $((before + 2)) || return 1
    local copy
    for copy in $(queue_pdfs Obrix_Report | tail -2); do holds_report_lines "$copy" || return 1; done
}
check "two copies make two print jobs" prints_two_copies

cancel_prints_nothing() {
    focus Obrix
    keys ctrl+p
    wait_for 20 shown Print || return 1
    focus Print
    keys Escape
    wait_for 10 obrix_windows 1 && ! shown Print && sleep 2 &&
        [ -z "$(lpstat -o 2>/dev/null)" ] && pdfs Obrix_Report 3 && pdfs Obrix_Draft 0
}
check "Cancel in the print dialog prints nothing and says nothing" cancel_prints_nothing

history_closed() { [ "$(window_count "Obrix - Client History")" -eq 0 ]; }
prints_progress_report() {
    focus Obrix
    keys alt+f h
    wait_for 20 shown "Obrix - Client History" || return 1
    focus "Obrix - Client History"
    keys alt+o
    prints_to Obrix_Report && wait_for 30 pdfs Obrix_Report 4 || return 1
    local text
    text=$(pdf_text "$(queue_pdfs Obrix_Report | tail -1)")
    grep -q -F "Client Identifier: Client 0427" <<<"$text" &&
        grep -q -F "2 administration(s) from 3/14/2026 to 5/2/2026." <<<"$text" &&
        grep -q -F "Page 1 of" <<<"$text" || { echo "$text" | head -20; return 1; }
    focus "Obrix - Client History"
    keys Escape
    wait_for 10 history_closed
}
check "the history window's progress report prints on the queue chosen" prints_progress_report

failure_message() { # the print-failure message is shown; OK closes it
    wait_for 20 obrix_windows 2 || { echo "no message"; return 1; }
    wait_for 10 message_read || { echo "message: $message"; return 1; }
    echo "$message" | tail -1
    keys Return
    wait_for 10 obrix_windows 1
}
message=""
message_read() { # the message box's text, once it is on the accessibility bus
    message=$(./shown-message.py "$program" 2>/dev/null)
    grep -q -F "Are you sure you've got the correct printer set as the default? Something went very wrong and resulted in the following error" <<<"$message"
}
refused_queue_fails() {
    cupsreject Obrix_Report
    focus Obrix
    keys ctrl+p
    prints_to Obrix_Report && failure_message && pdfs Obrix_Report 4
}
check "a queue that refuses jobs gives the print-failure message" refused_queue_fails

removed_queue_fails() {
    cupsaccept Obrix_Report
    focus Obrix
    keys ctrl+p
    wait_for 20 shown Print || return 1
    lpadmin -x Obrix_Report
    prints_to Obrix_Report && failure_message && pdfs Obrix_Draft 0
}
check "a queue removed while the dialog is open gives the print-failure message" removed_queue_fails

if [ ${#failed[@]} -eq 0 ]; then
    echo "Printing through CUPS: all checks passed"
else
    echo "Printing through CUPS: FAILED: ${failed[*]}"
    exit 1
fi
