#!/usr/bin/env bash
# Installs Obrix from its Windows installer into a fresh Wine prefix, on a display of its own
# (Xvfb), and uses the installed program as a clinician would, from the keyboard (xdotool):
#   - the installer installs for all users silently (/S /AllUsers) into Program Files\Obrix with
#     a Start-menu entry, and registers .oci under the machine's classes (the prefix's system.reg);
#   - the first start shows the main window and the splash over it, the splash goes after about
#     a second; it finds Obrix.exe registered and writes nothing under the user's classes;
#   - a record opened through the shell (wine start, i.e. ShellExecute through the registration)
#     starts the program with that record; Compute and switching the sample show the figures
#     that obrix-score.exe gives for it;
#   - Save As through the Windows file dialog writes the record's bytes under a new name; opening
#     that file again shows it; closing after a change asks whether to save;
#   - printing without a printer shows the print-failure message;
#   - the uninstaller removes the program and the machine's registration, and keeps another
#     program the user chose since;
#   - an install for the current user only (/S /CurrentUser) into a profile whose folder name lies
#     outside the ANSI code page (Cyrillic letters) goes into its programs folder and writes
#     nothing outside the profile and HKEY_CURRENT_USER; the first start registers .oci under the
#     user's classes (the prefix's user.reg) naming the real folder; a record opened through that
#     registration starts the program; the uninstaller removes the program and the registration.
# Usage: scripts/windows-program-checks.sh INSTALLER
# The last line says whether every check passed; the exit status is 1 when one failed.
set -euo pipefail
installer="$(realpath "$1")"
scripts="$(cd "$(dirname "$0")" && pwd)"

work="$(mktemp -d)"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A print server that is not there: Wine offers no printer, whatever the machine has.
export CUPS_SERVER="$work/no-print-server.sock"
# Wine's menu builder would copy the Start-menu entries and the .oci type into the desktop menus
# and MIME settings of the machine's own user.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
"$wine" wineboot -i >/dev/null 2>&1
# Xvfb runs no window manager; Wine otherwise waits two seconds for one whenever a window goes.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
"$wineserver" -p 2>/dev/null || true

failed=()
check() { # check NAME COMMAND...: runs the command, notes a failure
    local name="$1"
    shift
    if "$@"; then echo "PASS: $name"; else echo "FAIL: $name"; failed+=("$name"); fi
}
windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
wait_for() { # wait_for SECONDS COMMAND...: until the command succeeds
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
    return 1
}
main_window() { # the main window's X id: the window named "Obrix" that is wider than the splash
    local id
    for id in $(windows_named Obrix); do
        xdotool getwindowgeometry "$id" 2>/dev/null |
            awk -F'[ x]+' '/Geometry/ && $3 >= 700 { found = 1 } END { exit !found }' && echo "$id"
    done
}
has_main_window() { [ -n "$(main_window)" ]; }
window_count() { windows_named "$1" | wc -l; }
obrix_windows() { [ "$(window_count Obrix)" -eq "$1" ]; } # main window, splash, message box
prefix_processes() { # prefix_processes PATTERN: ids of this prefix's processes whose command
    # line matches (other Wine prefixes on the machine may run an Obrix of their own)
    local pid
    for pid in $(pgrep -f -i "$1"); do
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            echo "$pid"
    done
    return 0
}
running() { [ -n "$(prefix_processes 'obrix\.exe')" ]; }
not_running() { ! running; }
keys() { xdotool key --delay 60 "$@"; sleep 0.4; }
focus_main() { xdotool windowfocus --sync "$(main_window)" 2>/dev/null || true; sleep 0.2; }
copied() { # the text that Ctrl+C copies from the focused control or message box
    # xclip stays behind to hold the emptied clipboard until the program takes it over; its
    # output goes nowhere, so that the caller's $(...) does not wait for it.
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    keys ctrl+c
    timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r'
}

program="$WINEPREFIX/drive_c/Program Files/Obrix"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Obrix/Obrix.lnk"
installs_silently() {
    "$wine" "$installer" /S /AllUsers || return 1
    local file
    for file in Obrix.exe OCI-R.ico obrix-score.exe Qt6Core.dll platforms/qwindows.dll \
        styles/qwindowsvistastyle.dll libstdc++-6.dll Uninstall.exe; do
        [ -f "$program/$file" ] || { echo "not installed: $file"; return 1; }
    done
    [ -f "$start_menu" ]
}
check "the installer installs for all users silently, with a Start-menu entry" installs_silently

# The .oci registration as the prefix's registry files hold it: user.reg for HKEY_CURRENT_USER,
# system.reg for HKEY_LOCAL_MACHINE.
saved_registry() { # the server writes the registry files when it ends; a new one and Wine's
    # background services are started again before the next program, as at the beginning
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    "$wineserver" -p 2>/dev/null || true
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
}
class_value() { # class_value user.reg|system.reg KEY: a default value under Software\Classes
    "$scripts/wine-registry-value" "$WINEPREFIX/$1" "Software\\Classes\\$2"
}
registered_in() { # registered_in user.reg|system.reg FOLDER: the four values name the Windows folder
    [ "$(class_value "$1" .oci)" = "OCI-R" ] && [ "$(class_value "$1" OCI-R)" = "Obrix" ] &&
        [ "$(class_value "$1" 'OCI-R\shell\open\command')" = "\"$2\\Obrix.exe\" \"%1\"" ] &&
        [ "$(class_value "$1" 'OCI-R\DefaultIcon')" = "$2\\OCI-R.ico" ]
}
uninstalled() { # uninstalled FOLDER: the program is gone and the uninstaller has finished (it
    # runs as a copy of itself, ~nsuN.tmp\Un.exe, and removes the Start-menu entry last)
    [ ! -e "$1/Obrix.exe" ] && [ -z "$(prefix_processes 'nsu.*Un\.exe')" ]
}
registered_nowhere() { # registered_nowhere user.reg|system.reg...
    local hive
    for hive; do
        [ -z "$(class_value "$hive" OCI-R)" ] && [ -z "$(class_value "$hive" .oci)" ] || return 1
    done
}
machine_registers() {
    saved_registry && registered_in system.reg 'C:\Program Files\Obrix' && registered_nowhere user.reg
}
check "the install for all users registers .oci under the machine's classes" machine_registers

start_program() { # start_program [ARGUMENT]: the installed program, until its main window shows
    "$wine" 'C:\Program Files\Obrix\Obrix.exe' "$@" >/dev/null 2>&1 &
    wait_for 120 has_main_window
}
exit_program() { # Alt+X (Exit) on an unchanged record; the program ends
    focus_main
    keys alt+x
    wait_for 20 not_running
}
splash_ms=""
first_start() {
    local started seen=""
    started=$(date +%s%N)
    "$wine" 'C:\Program Files\Obrix\Obrix.exe' >/dev/null 2>&1 &
    # The splash is the second window named "Obrix", over the main window.
    for _ in $(seq 1200); do
        local count
        count=$(window_count Obrix)
        [ -z "$seen" ] && [ "$count" -ge 2 ] && has_main_window && seen=$(date +%s%N)
        if [ -n "$seen" ] && [ "$count" -lt 2 ]; then
            splash_ms=$((($(date +%s%N) - seen) / 1000000))
            break
        fi
        sleep 0.05
    done
    echo "splash shown for about ${splash_ms:-?} ms (first start $((($(date +%s%N) - started) / 1000000)) ms)"
    # About a second: shown at least that long, gone within two and a half.
    [ -n "$splash_ms" ] && [ "$splash_ms" -ge 800 ] && [ "$splash_ms" -le 2500 ] && has_main_window
}
check "the first start shows the main window and the splash over it for about a second" first_start

check "Exit ends the program" exit_program
first_start_writes_nothing() {
    saved_registry && registered_nowhere user.reg && registered_in system.reg 'C:\Program Files\Obrix'
}
check "the first start finds Obrix.exe registered and writes nothing" first_start_writes_nothing

# A record in a folder with blanks in its name, opened through the shell's association.
records="$work/client records"
mkdir "$records"
record="$records/client a.oci"
printf '"Client 0427",#2026-03-14#,"2","1","0","3","2","1","0","0","1","2","4","1","0","2","3","1","0","2"\r\n' \
    >"$record"
score() { # score GROUP COLUMN: the figure obrix-score.exe gives for the record
    (cd "$records" && "$wine" "$program/obrix-score.exe" --format csv --group "$1" "client a.oci") |
        tr -d '\r' | awk -F, -v column="$2" \
        'NR == 1 { for (i = 1; i <= NF; i++) if ($i == column) c = i } NR == 2 { print $c }'
}
opens_through_the_shell() {
    # A moment after the splash has gone, for a program started on a cold server to take keys.
    "$wine" start /unix "$record" >/dev/null 2>&1 && wait_for 60 has_main_window &&
        wait_for 10 obrix_windows 1 && sleep 1
}
check "a record opened through the shell starts the program" opens_through_the_shell

# The focus starts on item 1; Tab walks the items, Compute, then the result boxes (the Total's
# z-score is the 20th after Compute, its raw score the 21st), the sample question and the chosen
# sample. Tabbing into a box selects its text, which Ctrl+C copies.
computes() {
    focus_main
    keys alt+c
    keys $(printf 'Tab %.0s' $(seq 38))
    local z raw
    z=$(copied)
    keys Tab
    raw=$(copied)
    echo "Total: $raw, $z"
    [ "$raw" = "$(score general total_raw)" ] && [ "$z" = "Z Score = $(score general total_z)" ]
}
check "Compute shows the record's figures" computes
switches_sample() {
    keys Tab Tab Down
    keys shift+Tab shift+Tab shift+Tab
    local z
    z=$(copied)
    echo "Total against the OCD sample: $z"
    [ "$z" = "Z Score = $(score ocd total_z)" ]
}
check "choosing the OCD sample shows its figures" switches_sample

focused_dialog() { # focused_dialog TITLE...: a window other than the main one has the focus,
    # named one of the titles
    local focused title
    focused=$(xdotool getwindowfocus 2>/dev/null) && [ "$focused" != "$(main_window)" ] || return 1
    for title; do [ "$(xdotool getwindowname "$focused" 2>/dev/null)" = "$title" ] && return 0; done
    return 1
}
main_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(main_window)" ]; }
choose_in_dialog() { # choose_in_dialog PATH TITLE...: types the name into the file dialog
    local path="$1"
    shift
    wait_for 20 focused_dialog "$@" || { echo "no dialog \"$1\""; return 1; }
    keys Home shift+End
    xdotool type --delay 20 "$(windows_path "$path")"
    keys Return
    wait_for 10 main_focused
}
saves_as() { # saves_as NAME: Save As to a new name typed without its extension
    keys ctrl+a
    choose_in_dialog "$records/$1" "Save File As ..." && wait_for 10 test -f "$records/$1.oci"
}
saves_under_a_new_name() {
    saves_as "saved copy" && cmp "$record" "$records/saved copy.oci"
}
check "Save As through the Windows file dialog writes the record under the new name" \
    saves_under_a_new_name

reopens() {
    # Start Again empties the window, a change that Open asks about first (No: open without
    # saving); the file opened next fills it, and saving it again under another name gives the
    # same bytes.
    focus_main
    keys alt+a
    keys ctrl+o
    wait_for 20 obrix_windows 2 || { echo "no question before Open"; return 1; }
    copied | grep -q "Data appears to have changed, do you wish to save these changes before opening a new file?" ||
        { echo "not the question before Open"; return 1; }
    keys alt+n
    # The Open dialog has no title of the program's: Windows calls it "Open", Wine leaves it empty.
    choose_in_dialog "$records/saved copy.oci" "Open" "" &&
        saves_as "reopened" && cmp "$record" "$records/reopened.oci"
}
check "Open through the Windows file dialog shows the saved record" reopens

prints_without_a_printer() {
    keys ctrl+p
    wait_for 20 obrix_windows 2 || return 1
    local message
    message=$(copied)
    keys Return
    echo "$message" | grep -q "Are you sure you've got the correct printer set as the default? Something went very wrong and resulted in the following error" &&
        wait_for 10 obrix_windows 1
}
check "printing without a printer shows the print-failure message" prints_without_a_printer

asks_on_closing() {
    # Compute writes the results, a change; closing then asks. Cancel keeps the program, No ends
    # it without saving.
    focus_main
    keys alt+c
    keys alt+x
    wait_for 20 obrix_windows 2 || return 1
    copied | grep -q "Data appears to have changed, do you wish to save these changes?" || return 1
    keys Escape
    wait_for 10 obrix_windows 1 && running || return 1
    focus_main
    keys alt+x
    wait_for 20 obrix_windows 2 || return 1
    keys alt+n
    wait_for 20 not_running && cmp "$record" "$records/reopened.oci"
}
check "closing after a change asks whether to save" asks_on_closing

uninstalls() {
    # The user has since chosen another program for records: that choice stays.
    local other='"C:\Tools\Viewer.exe" "%1"'
    "$wine" reg add 'HKCU\Software\Classes\OCI-R\shell\open\command' /ve /d "$other" /f >/dev/null 2>&1 &&
        "$wine" "$program/Uninstall.exe" /S && wait_for 60 uninstalled "$program" &&
        [ ! -e "$start_menu" ] && saved_registry && registered_nowhere system.reg &&
        [ "$(class_value user.reg 'OCI-R\shell\open\command')" = "$other" ] &&
        "$wine" reg delete 'HKCU\Software\Classes\OCI-R' /f >/dev/null 2>&1
}
check "the uninstaller removes the machine's registration and keeps the user's own choice" uninstalls

# An install for the current user only, by a user whose profile folder has a name outside the
# ANSI code page (Windows-1252 here): the profile's local application data, where the per-user
# programs folder lies, is moved to such a folder. Wine takes Unix arguments as UTF-8 under a
# UTF-8 locale.
profile_user="Кира"
user_program="$WINEPREFIX/drive_c/users/$profile_user/AppData/Local/Programs/Obrix"
user_windows_program="C:\\users\\$profile_user\\AppData\\Local\\Programs\\Obrix"
user_start_menu() {
    ls "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Obrix/Obrix.lnk 2>/dev/null
}
installs_for_the_user() {
    LC_ALL=C.UTF-8 "$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' \
        /v 'Local AppData' /t REG_EXPAND_SZ /d "C:\\users\\$profile_user\\AppData\\Local" /f >/dev/null 2>&1 ||
        return 1
    touch "$work/before user install"
    "$wine" "$installer" /S /CurrentUser || return 1
    local file outside
    for file in Obrix.exe OCI-R.ico obrix-score.exe Qt6Core.dll Uninstall.exe; do
        [ -f "$user_program/$file" ] || { echo "not installed: $file"; return 1; }
    done
    [ -n "$(user_start_menu)" ] || { echo "no Start-menu entry"; return 1; }
    outside="$(find "$WINEPREFIX/drive_c" -newer "$work/before user install" \
        -not -path "$WINEPREFIX/drive_c/users" -not -path "$WINEPREFIX/drive_c/users/*")"
    [ -z "$outside" ] || { echo "written outside the profile: $outside"; return 1; }
    saved_registry && ! grep -qi obrix "$WINEPREFIX/system.reg"
}
check "the installer installs for the current user into a non-ANSI profile, nothing outside it" \
    installs_for_the_user

user_registers() {
    LC_ALL=C.UTF-8 "$wine" "$user_program/Obrix.exe" >/dev/null 2>&1 &
    wait_for 120 has_main_window && wait_for 10 obrix_windows 1 && exit_program && saved_registry &&
        registered_in user.reg "$user_windows_program" && ! grep -qi obrix "$WINEPREFIX/system.reg"
}
check "the first start registers .oci under the user's classes, naming the real folder" \
    user_registers

user_record_opens() {
    # Windows merges the user's classes into HKEY_CLASSES_ROOT; Wine 8 reads the machine's
    # classes only, so the user's registration is copied there for the shell to find, unchanged.
    local key
    for key in .oci OCI-R; do
        "$wine" reg copy "HKCU\\Software\\Classes\\$key" "HKLM\\Software\\Classes\\$key" /s /f >/dev/null 2>&1 ||
            return 1
    done
    # The record's figures, from obrix-score.exe of this copy, show that the record was opened.
    local program="$user_program" opened=0
    local -x LC_ALL=C.UTF-8
    opens_through_the_shell && [ -n "$(prefix_processes 'Programs.Obrix.Obrix\.exe')" ] && computes && opened=1
    focus_main
    keys alt+x
    wait_for 20 obrix_windows 2 && keys alt+n
    wait_for 20 not_running
    for key in .oci OCI-R; do "$wine" reg delete "HKLM\\Software\\Classes\\$key" /f >/dev/null 2>&1; done
    [ "$opened" = 1 ]
}
check "a record opened through the user's registration starts that copy with the record" \
    user_record_opens

user_uninstalls() {
    LC_ALL=C.UTF-8 "$wine" "$user_program/Uninstall.exe" /S &&
        wait_for 60 uninstalled "$user_program" && [ -z "$(user_start_menu)" ] &&
        saved_registry && registered_nowhere user.reg system.reg
}
check "the per-user uninstaller removes the program and the user's registration" user_uninstalls

if [ ${#failed[@]} -eq 0 ]; then
    echo "Installed Windows program under Wine: all checks passed"
else
    echo "Installed Windows program under Wine: FAILED: ${failed[*]}"
    exit 1
fi
