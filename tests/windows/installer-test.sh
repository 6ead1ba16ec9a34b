#!/usr/bin/env bash
# The Windows installer in a fresh Wine prefix of the test's own: its window in the display's
# language (each of the program's, English for any other); installed silently, its
# Start-menu entry started (so the program runs in the entry's working folder), Sound ticked
# and F5 pressed with a sound server of the test's own (run this under with-pulseaudio.sh):
# no error box may open, and Exit must end the program with status 0. The uninstaller is
# registered with Windows, and takes the program and every registry key of its vendor. Then
# the installer's pages, walked with every default taken (WALKER): none names the
# installer's maker, and the last page's "Start Vimbrel" box, ticked, starts the program.
#   installer-test.sh INSTALLER.exe SCREENSHOT.png WALKER.exe
set -euo pipefail
installer="$1" screenshot="$2" walker="$3"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../scripts/lib.sh" # vimbrel_wait, vimbrel_window_shown
fail() { echo "installer-test: $*" >&2; exit 1; }
[ -f "$installer" ] || fail "no installer at $installer"
[ -n "${PULSE_SERVER:-}" ] || fail "no sound server of the test's own (run under with-pulseaudio.sh)"

export WINEPREFIX="$(mktemp -d)/wine" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
recorder=""
cleanup() {
    [ -n "$recorder" ] && kill "$recorder" 2>/dev/null
    timeout 30 wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
    rm -rf "$(dirname "$WINEPREFIX")"
}
trap cleanup EXIT
echo "== a fresh Wine prefix"
timeout 180 wine wineboot --init >/dev/null 2>&1 || fail "wineboot --init failed or took over 180 s"

echo "== the installer in the display's language: each of the program's, English for any other"
# Its title as NSIS words it in the language each .po names for the installer.
nlf="/usr/share/nsis/Contrib/Language files"
caption() { sed -n '/^# ^SetupCaption/{n;s/\r$//;s/\$(^Name)/Vimbrel/;p;q}' "$nlf/$1.nlf"; }
rows=("ja_JP.UTF-8|$(caption English)" "C.UTF-8|$(caption English)")
for language in $(vimbrel_languages); do
    nsis=$(sed -n 's/^"X-Installer-Language: *\([A-Za-z]*\)\\n"$/\1/p' "$here/../../i18n/$language.po")
    rows+=("$(vimbrel_locale_of "$language")|$(caption "$nsis")")
done
for row in "${rows[@]}"; do
    locale=${row%%|*} title=${row#*|}
    LC_ALL=$locale timeout 120 wine "$installer" >/dev/null 2>&1 &
    shown=true
    vimbrel_wait 60 vimbrel_window_shown "$(vimbrel_title_pattern "$title")" || shown=false
    timeout 30 wineserver -k 2>/dev/null || true
    wait || true
    $shown || fail "in $locale the installer's window is not \"$title\""
    echo "$locale: \"$title\""
done

echo "== silent install"
timeout 180 wine "$installer" /S || fail "the installer failed"
timeout 60 wineserver -w || true
folder="$WINEPREFIX/drive_c/Program Files/Vimbrel"
for f in vimbrel.exe bounce.wav Qt6Core.dll SDL2.dll platforms/qwindows.dll Uninstall.exe; do
    [ -f "$folder/$f" ] || fail "not installed: $f"
done
link=$(find "$WINEPREFIX/drive_c" -path "*Start Menu/Programs/Vimbrel/Vimbrel.lnk" | head -1)
[ -n "$link" ] || fail "no Start-menu entry Vimbrel"
echo "Start-menu entry: ${link#"$WINEPREFIX/drive_c/"}"

echo "== the Start-menu entry starts the program; Sound on, F5"
parec -d null.monitor --raw >"$WINEPREFIX/../played.raw" &
recorder=$!
# Started from elsewhere: only the entry's working folder leads to the sound. start /wait
# gives the program's exit status.
status_file="$WINEPREFIX/../status"
(cd / && wine start /wait /unix "$link" >/dev/null 2>&1; echo $? >"$status_file") &
vimbrel_wait 60 vimbrel_window_shown "Vimbrel in variable gravity" || fail "the control window did not appear"
vimbrel_wait 30 vimbrel_window_shown "^Graphics$" || fail "the view did not appear"
control=$(xdotool search --onlyvisible --name "Vimbrel in variable gravity" | head -1)
# From Go, five tab stops to Sound: the camera group, gravity, height, bounce, Sound.
xdotool windowactivate --sync "$control" 2>/dev/null || xdotool windowfocus --sync "$control"
xdotool key --delay 100 Tab Tab Tab Tab Tab space F5
# The run and its bounces: no error box may open meanwhile (a missing sound, no output).
# The screenshot, taken at once, is of the run in flight (it lasts about a second).
import -window root "$screenshot"
if vimbrel_wait 10 vimbrel_window_shown "^Vimbrel$"; then
    import -window root "$screenshot"
    fail "an error box opened (see $screenshot)"
fi
echo "no error box; the sound server recorded $(tr -d '\000' <"$WINEPREFIX/../played.raw" | wc -c) non-silent bytes"

echo "== closing the control window is Exit"
xdotool windowactivate --sync "$control" 2>/dev/null || true
xdotool key alt+F4
vimbrel_wait 30 test -s "$status_file" || fail "the program did not end when its control window closed"
[ "$(cat "$status_file")" = 0 ] || fail "the program ended with status $(cat "$status_file")"

echo "== the uninstaller is there and registered"
grep -q '"UninstallString"=.*Uninstall.exe' "$WINEPREFIX/system.reg" ||
    fail "no uninstaller registered with Windows"
timeout 60 wineserver -w || true # the registry is on disk once the Wine server has ended
# Keys as system.reg writes them, their backslashes doubled.
vendor='[Software\\The Vimbrel developers'
grep -qF "$vendor"'\\Vimbrel]' "$WINEPREFIX/system.reg" || fail "no registry key of the vendor's after the install"

echo "== the uninstaller takes the program and its vendor's registry key"
# Run where it lies (_?=), so it ends when it is done.
timeout 120 wine "$folder/Uninstall.exe" /S '_?=C:\Program Files\Vimbrel' || fail "the uninstaller failed"
timeout 60 wineserver -w || true
[ ! -f "$folder/vimbrel.exe" ] || fail "the uninstaller left vimbrel.exe"
if grep -F "$vendor" "$WINEPREFIX/system.reg"; then fail "the uninstaller left the vendor's registry key"; fi

echo "== the installer's pages, every default taken; the last page's box starts the program"
# After the uninstall: no program of an earlier step holds a file the installer writes.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
timeout 300 wine "$installer" >/dev/null 2>&1 &
walked=$!
timeout 250 wine "$walker" "Vimbrel Setup" "Start Vimbrel" || fail "the walk through the pages failed"
wait "$walked" || fail "the installer failed"
[ -f "$folder/vimbrel.exe" ] || fail "the walk installed no vimbrel.exe"
vimbrel_wait 60 vimbrel_window_shown "Vimbrel in variable gravity" ||
    fail "\"Start Vimbrel\" started no program"

echo "installer-test: passed"
