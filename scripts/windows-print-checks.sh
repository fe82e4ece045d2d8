#!/usr/bin/env bash
# Prints from the installed Windows program under Wine as a clinician does, from the keyboard
# (xdotool), to a CUPS print server of the checks' own (scripts/print-server.sh) whose queues
# write PDF files (cups-pdf). Wine offers the server's queues as Windows printers, so the
# Windows print path runs for real: the Windows print dialog, GDI, Wine's PostScript driver and
# its spooler.
#   - the report goes to the printer chosen in the dialog, and its text (pdftotext -layout, the
#     minus sign read back from U+00AD) holds the report's lines with obrix-score.exe's figures;
#   - two copies make two print jobs; Cancel prints nothing and says nothing.
# (A queue that refuses jobs is not tried here: Wine's spooler drops such a job and tells the
# program nothing, so no Windows program can report it under Wine.)
# With OBRIX_SCREENSHOT_150=FILE it also saves a picture of the main window at 150% (LogPixels
# 144) with its results shown.
# Usage: scripts/windows-print-checks.sh INSTALLER
# The last line says whether every check passed; the exit status is 1 when one failed.
set -euo pipefail
# The cups-pdf backend runs as root and reads its settings from /etc/cups only.
[ "$(id -u)" -eq 0 ] || exec sudo -E bash "$0" "$@"
installer="$(realpath "$1")"
cd "$(dirname "$0")"
source ./print-server.sh

work="$(mktemp -d)"
chmod 755 "$work"
# (Wine's menu builder stays off: it would copy the installer's Start-menu entries into the
# machine user's desktop menus.)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Dates as in the United States (3/14/2026), whatever the machine's locale.
export LANG=en_US.UTF-8 LC_ALL=
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    stop_print_server
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# The printers: Draft is the default, Report is chosen in the dialog. Names with different first
# letters, since a Windows list box is searched by its first letter.
start_print_server "$work/cups"
add_pdf_queue Draft
add_pdf_queue Report
lpadmin -d Draft

"$wine" wineboot -i >/dev/null 2>&1
# Xvfb runs no window manager; Wine otherwise waits two seconds for one whenever a window goes.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
"$wineserver" -p 2>/dev/null || true
"$wine" "$installer" /S >/dev/null 2>&1
exe="$(find "$WINEPREFIX/drive_c" -name Obrix.exe -path '*Obrix*' | head -1)"
[ -n "$exe" ] || { echo "Printing under Wine: FAILED: the installer installed no Obrix.exe"; exit 1; }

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
main_window() { # the window named "Obrix" that is wider than the splash and message boxes
    local id
    for id in $(windows_named Obrix); do
        xdotool getwindowgeometry "$id" 2>/dev/null |
            awk -F'[ x]+' '/Geometry/ && $3 >= 700 { found = 1 } END { exit !found }' && echo "$id"
    done
}
has_main_window() { [ -n "$(main_window)" ]; }
no_main_window() { [ -z "$(main_window)" ]; }
keys() { xdotool key --delay 60 "$@"; sleep 0.4; }
focus_main() { xdotool windowfocus --sync "$(main_window)" 2>/dev/null || true; sleep 0.2; }
jobs_done() { lpstat -W completed -o "$1" 2>/dev/null | grep -c . || true; }
jobs_done_are() { [ "$(jobs_done "$1")" -eq "$2" ]; }
# pdfs QUEUE COUNT: the queue has written COUNT PDF files and has no job left to finish.
pdfs() { [ -z "$(lpstat -o "$1" 2>/dev/null)" ] && [ "$(queue_pdf_count "$1")" -eq "$2" ]; }
# A PDF's text with each run of blanks as one. Wine's PostScript driver writes glyphs that read
# back as look-alikes: the minus sign (and hyphen) as U+00AD, the semicolon as U+037E.
pdf_text() {
    pdftotext -layout "$1" - | sed 's/\xc2\xad/-/g; s/\xcd\xbe/;/g' | tr -s ' ' | sed 's/^ //; s/ $//'
}

records="$work/records"
mkdir "$records"
record="$records/client a.oci"
printf '"Client 0427",#2026-03-14#,"2","1","0","3","2","1","0","0","1","2","4","1","0","2","3","1","0","2"\r\n' \
    >"$record"
expected="$work/expected"
{
    echo "Obrix"
    echo "Client Identifier: Client 0427"
    echo "Date of Test: 3/14/2026"
    echo "Comparison Group: General Population Sample"
    echo "Raw Score; Z Score of Comparison Group & Percentile of Comparison Group"
    (cd "$records" && "$wine" "$(dirname "$exe")/obrix-score.exe" --format csv "client a.oci") |
        tr -d '\r' | awk -F, '
        NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i }
        NR == 2 {
            split("washing checking ordering obsessing hoarding neutralising total", keys, " ")
            split("Washing|Checking|Ordering|Obsessing|Hoarding|Neutralising|Total Score", names, "|")
            for (s = 1; s <= 7; s++) {
                percentile = $column[keys[s] "_percentile"]
                printf "%s: Score = %s, Z Score = %s, %s\n", names[s], $column[keys[s] "_raw"],
                    $column[keys[s] "_z"], percentile == "" ? "N/A" : percentile " Percentile"
            }
        }'
    echo "Normative data obtained from: Zendaro (2002)."
} >"$expected"
holds_report_lines() { # holds_report_lines PDF: every expected line, in order
    local text line previous=0 at
    text=$(pdf_text "$1")
    while IFS= read -r line; do
        at=$(grep -n -F -x -- "$line" <<<"$text" | head -1 | cut -d: -f1)
        [ -n "$at" ] && [ "$at" -gt "$previous" ] ||
            { printf 'missing or out of order: %s\nin:\n%s\n' "$line" "$text"; return 1; }
        previous=$at
    done <"$expected"
}

start_program() {
    # In a subshell of its own, so that its end when the prefix is stopped goes unreported.
    ("$wine" "$exe" "$("$wine" winepath -w "$record" 2>/dev/null | tr -d '\r')" >/dev/null 2>&1 &)
    # The splash comes over the main window and goes a second later.
    wait_for 120 has_main_window && sleep 2 && wait_for 20 obrix_windows 1
}
check "the installed program starts with the record" start_program
focus_main
keys alt+c

prints_to() { # prints_to PRINTER [COPIES]: in the open print dialog, picks the printer and prints
    wait_for 30 shown Print || { echo "no print dialog"; return 1; }
    xdotool windowfocus --sync "$(windows_named Print | head -1)" 2>/dev/null || true
    # The dialog opens with the focus on the printer's name; its first letter picks it.
    keys "${1:0:1}"
    if [ -n "${2:-}" ]; then
        keys alt+c ctrl+a
        xdotool type --delay 60 "$2"
    fi
    keys Return
}

prints_report() {
    focus_main
    keys ctrl+p
    prints_to Report 1 && wait_for 60 pdfs Report 1 && pdfs Draft 0 &&
        holds_report_lines "$(queue_pdfs Report)"
}
check "the report prints on the printer chosen in the Windows print dialog, with its lines" \
    prints_report

prints_two_copies() {
    local before
    before=$(jobs_done Report)
    focus_main
    keys ctrl+p
    prints_to Report 2 && wait_for 60 pdfs Report 3 &&
        wait_for 10 jobs_done_are Report $((before + 2)) || return 1
    local copy
    for copy in $(queue_pdfs Report | tail -2); do holds_report_lines "$copy" || return 1; done
}
check "two copies make two print jobs" prints_two_copies

cancel_prints_nothing() {
    focus_main
    keys ctrl+p
    wait_for 30 shown Print || return 1
    xdotool windowfocus --sync "$(windows_named Print | head -1)" 2>/dev/null || true
    keys Escape
    wait_for 10 obrix_windows 1 && ! shown Print && sleep 2 &&
        [ -z "$(lpstat -o 2>/dev/null)" ] && pdfs Report 3 && pdfs Draft 0
}
check "Cancel in the print dialog prints nothing and says nothing" cancel_prints_nothing


if [ -n "${OBRIX_SCREENSHOT_150:-}" ]; then
    # The main window at 150%, its results shown, for the README.
    focus_main
    keys alt+x
    # Compute changed the record: No to the question whether to save it.
    wait_for 5 no_main_window || { keys alt+n; wait_for 20 no_main_window; }
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
    "$wineserver" -w 2>/dev/null || true
    start_program && focus_main && keys alt+c && sleep 1 &&
        import -window "$(main_window)" "$OBRIX_SCREENSHOT_150"
fi

if [ ${#failed[@]} -eq 0 ]; then
    echo "Printing under Wine: all checks passed"
else
    echo "Printing under Wine: FAILED: ${failed[*]}"
    exit 1
fi
