#!/usr/bin/env bash
# Cross-builds the Qt-free parts for 64-bit Windows with mingw-w64 into build-windows/ and runs
# them under Wine, in a Wine prefix of their own kept in build-windows/wine-prefix between runs:
#   - the core's GoogleTest tests (the Windows save test among them);
#   - obrix-score.exe on Windows-1252 records in a folder with blanks, whose csv and json must
#     equal the Linux build's byte for byte, file names aside;
#   - the registration step (obrix-register.exe copied as "Obrix.exe" into a folder with blanks
#     and Cyrillic letters, outside the ANSI code page): the four values under the user's classes
#     (the prefix's user.reg) naming the real folder, the command quoted, nothing under the
#     machine's; nothing written when the machine's classes already name Obrix.exe (as after an
#     install for all users); no probe file left in the temporary folder.
# Usage: scripts/build-windows.sh [Linux build folder holding bin/obrix-score, default build]
# The last line says whether every check passed; the exit status is 1 when one failed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
linux_score="$(realpath "${1:-build}")/bin/obrix-score"
out="$PWD/build-windows"

mkdir -p "$out"
cmake -S . -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DOBRIX_WERROR=ON -DOBRIX_WITH_QT=OFF -DOBRIX_BUILD_TESTS=ON \
    -DOBRIX_GTEST_SOURCE_DIR=/usr/src/googletest >"$out/configure.log" 2>&1 ||
    { cat "$out/configure.log"; exit 1; }
cmake --build "$out"
[ -x "$linux_score" ] || cmake --build "$(dirname "$(dirname "$linux_score")")" --target obrix-score

export WINEPREFIX="$out/wine-prefix" WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and Wine would offer to install them.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1
# One Wine server for the whole run instead of one per program started.
"$wineserver" -p 2>/dev/null || true # already running for this prefix
# Wine's background services start with the first program and keep its output open: start them
# here, so that they hold no test's output (CTest would wait for it to close).
"$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
work="$(mktemp -d)"
trap '"$wineserver" -k || true; rm -rf "$work"' EXIT

failed=()
check() { # check NAME COMMAND...: runs the command, notes a failure
    local name="$1"
    shift
    if "$@"; then echo "PASS: $name"; else echo "FAIL: $name"; failed+=("$name"); fi
}

check "core tests under Wine" ctest --test-dir "$out" --output-on-failure -j2

# Records in Windows-1252 (ë, ü, € are single bytes), one under a name outside that code page.
records="$work/records with blanks"
mkdir "$records"
items='"2","1","0","3","2","1","0","0","1","2","4","1","0","2","3","1","0","2"'
printf '"Zo\xeb M\xfcller \x80, Room 3",#2026-03-14#,%s\r\n' "$items" >"$records/a client.oci"
printf '"Client 0427",#2026-03-14#,"4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4","4"\r\n' \
    >"$records/b.oci"
printf '"\xe9t\xe9",#2025-12-31#,%s\r\n' "$items" >"$records/client 中.oci"
same_scores() { # same_scores FORMAT ARGUMENTS...: Linux and Windows output, file names blanked
    local format="$1"
    shift
    local blank='s/^[^,]*,/,/'
    [ "$format" = json ] && blank='s/"file":"\([^"\\]\|\\.\)*"/"file":""/'
    (cd "$work" && "$linux_score" --format "$format" "$@") | sed "$blank" >"$work/linux.$format"
    (cd "$work" && "$wine" "$out/bin/obrix-score.exe" --format "$format" "$@") |
        sed "$blank" >"$work/windows.$format"
    [ "$(wc -l <"$work/linux.$format")" -ge 4 ] && cmp "$work/linux.$format" "$work/windows.$format"
}
check "obrix-score csv equals Linux" same_scores csv "records with blanks"
check "obrix-score json equals Linux" same_scores json "records with blanks" \
    "records with blanks/client 中.oci"

# The registration step, run from a folder whose name lies outside the ANSI code page. Wine takes
# Unix file names and arguments as UTF-8 under a UTF-8 locale.
program="$work/программа с пробелами/Obrix.exe"
mkdir "$(dirname "$program")"
cp "$out/bin/obrix-register.exe" "$program"
windows_program="$(LC_ALL=C.UTF-8 "$wine" winepath -w "$program" 2>/dev/null | tr -d '\r')"
temp_files() { ls -A "$WINEPREFIX"/drive_c/users/*/Temp 2>/dev/null | sort; }
saved_registry() { # the server writes the prefix's registry files when it ends
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
}
class_value() { # class_value user.reg|system.reg KEY: a default value under Software\Classes
    scripts/wine-registry-value "$WINEPREFIX/$1" "Software\\Classes\\$2"
}
forget_registration() {
    local root key
    for root in HKCU HKLM; do
        for key in .oci OCI-R; do "$wine" reg delete "$root\\Software\\Classes\\$key" /f >/dev/null 2>&1 || true; done
    done
}
registers() {
    forget_registration
    local before
    before="$(temp_files)"
    LC_ALL=C.UTF-8 "$wine" "$program" && saved_registry &&
        [ "$(class_value user.reg .oci)" = "OCI-R" ] && [ "$(class_value user.reg OCI-R)" = "Obrix" ] &&
        [ "$(class_value user.reg 'OCI-R\shell\open\command')" = "\"$windows_program\" \"%1\"" ] &&
        [ "$(class_value user.reg 'OCI-R\DefaultIcon')" = "${windows_program%Obrix.exe}OCI-R.ico" ] &&
        [ -z "$(class_value system.reg OCI-R)" ] && [ "$(temp_files)" = "$before" ]
}
writes_nothing_when_registered() {
    # The machine's classes name this Obrix.exe, as an install for all users leaves them; a
    # marker description shows that the step did not write them again, nor the user's classes.
    forget_registration
    LC_ALL=C.UTF-8 "$wine" reg add 'HKLM\Software\Classes\OCI-R\shell\open\command' /ve \
        /d "\"$windows_program\" \"%1\"" /f >/dev/null 2>&1 &&
        "$wine" reg add 'HKLM\Software\Classes\OCI-R' /ve /d marker /f >/dev/null 2>&1 &&
        "$wine" reg add 'HKLM\Software\Classes\.oci' /ve /d OCI-R /f >/dev/null 2>&1 || return 1
    local before
    before="$(temp_files)"
    LC_ALL=C.UTF-8 "$wine" "$program" && saved_registry &&
        [ "$(class_value system.reg OCI-R)" = "marker" ] && [ -z "$(class_value user.reg OCI-R)" ] &&
        [ -z "$(class_value user.reg .oci)" ] && [ "$(temp_files)" = "$before" ]
}
check "registration writes the four values under the user's classes" registers
check "registration writes nothing when the machine's classes name Obrix.exe" \
    writes_nothing_when_registered

if [ ${#failed[@]} -eq 0 ]; then
    echo "Windows under Wine: all checks passed"
else
    echo "Windows under Wine: FAILED: ${failed[*]}"
    exit 1
fi
