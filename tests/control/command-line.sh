#!/usr/bin/env bash
# The command line, with no display at all: --help and --version print on standard output in
# the desktop's language and end with status 0, the help no wider than a terminal; a word that
# is no option ends with status 2 and names it, in that language, pointing at --help; the
# toolkit's own options reach the toolkit (which here is asked for a platform it lacks, and
# says so with status 1).
#   command-line.sh PROGRAM VERSION
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
program=$1 version=$2
export LC_ALL=C.UTF-8 # the script's own: it counts characters, not bytes
vimbrel_private_folder
dir=$vimbrel_tmp
failed=0
# case <arguments> <language settings> <status> <words expected, each on its own line>
# Status 0 speaks on standard output only, any other status on standard error only.
case_() {
    local arguments=$1 language=$2 expected=$3 words=$4 status=0
    # shellcheck disable=SC2086 # the arguments and language settings are words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        -u LANG $language "$program" $arguments >"$dir/out" 2>"$dir/err" </dev/null ||
        status=$?
    local said=$dir/out silent=$dir/err
    [ "$expected" -eq 0 ] || { said=$dir/err silent=$dir/out; }
    local wrong=""
    [ "$status" -eq "$expected" ] || wrong+=" status $status, not $expected;"
    [ ! -s "$silent" ] || wrong+=" $(basename "$silent") not empty;"
    while IFS= read -r word; do
        grep -qF -- "$word" "$said" || wrong+=" no \"$word\";"
    done <<<"$words"
    if [ -n "$wrong" ]; then
        echo "FAIL '$arguments' ($language):$wrong"
        sed 's/^/  out: /' "$dir/out"
        sed 's/^/  err: /' "$dir/err"
        failed=1
    else
        echo "ok   '$arguments' ($language): status $status"
    fi
}

case_ --help "LANG=C.UTF-8" 0 "Usage: $program [options]
  -h, --help     Print this help and exit.
  -v, --version  Print the program's version and exit.
-platform xcb"
case_ -h "LANGUAGE=de" 0 "Aufruf: $program [Optionen]
Diese Hilfe ausgeben und beenden.
Die Version des Programms ausgeben und beenden."
case_ -help "LANG=fr_FR.UTF-8" 0 "Utilisation : $program [options]
Afficher cette aide et quitter.
Afficher la version du programme et quitter."
# LANGUAGE comes first, then LC_ALL, LC_MESSAGES and LANG.
case_ --help "LANGUAGE=de:en LANG=fr_FR.UTF-8" 0 "Diese Hilfe ausgeben und beenden."
case_ --help "LANGUAGE=en:de LANG=de_DE.UTF-8" 0 "Print this help and exit."
case_ --help "LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8" 0 "Afficher cette aide et quitter."
case_ --help "LC_MESSAGES=de_DE.UTF-8 LANG=fr_FR.UTF-8" 0 "Diese Hilfe ausgeben und beenden."
case_ --help "LANG=it_IT.UTF-8" 0 "Print this help and exit."
case_ "--help -platform xcb" "LANG=C.UTF-8" 0 "Print this help and exit."
case_ --version "LANG=C.UTF-8" 0 "Vimbrel $version"
case_ -v "LANGUAGE=de" 0 "Vimbrel $version"
case_ "--version -reverse" "LANG=fr_FR.UTF-8" 0 "Vimbrel $version"

case_ --bogus "LANG=C.UTF-8" 2 "vimbrel: \"--bogus\" is not an option of this program; \"vimbrel --help\" lists them."
case_ --bogus=1 "LANGUAGE=de" 2 'vimbrel: „--bogus“ ist keine Option dieses Programms; „vimbrel --help“ zeigt sie.'
case_ -x "LANG=fr_FR.UTF-8" 2 "vimbrel : « -x » n'est pas une option de ce programme ; « vimbrel --help » les liste."
case_ "--help --bogus" "LANG=C.UTF-8" 2 "\"--bogus\" is not an option"
case_ "--version -hx" "LANG=C.UTF-8" 2 "\"-hx\" is not an option"
case_ ball.txt "LANG=C.UTF-8" 2 "vimbrel: \"ball.txt\" is not an option of this program; \"vimbrel --help\" lists them."
case_ -platform "LANG=C.UTF-8" 2 "-platform
\"vimbrel --help\" lists the options."
case_ --version=2 "LANGUAGE=de" 2 '--version
„vimbrel --help“ zeigt die Optionen.'

# Qt's options, in either form, with and without values: the toolkit is reached.
missing="vimbrel: Qt's \"vimbrel-none\" platform plugin is missing"
case_ "-platform vimbrel-none" "LANG=C.UTF-8" 1 "$missing"
case_ "--platform vimbrel-none" "LANG=C.UTF-8" 1 "$missing"
case_ "-style Fusion -stylesheet=none.qss -reverse -widgetcount -qwindowgeometry 100x100+0+0 \
-qwindowtitle T -qwindowicon none.png -session s -platformtheme none -platform vimbrel-none" \
    "LANG=C.UTF-8" 1 "$missing"
case_ "-display :0 -name n -geometry 1x1 -title t -icon i -platform vimbrel-none" \
    "LANG=C.UTF-8" 1 "$missing"

# The help fits a terminal of 80 columns in each language.
for language in LANG=C.UTF-8 LANGUAGE=de LANGUAGE=fr; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $language "$program" --help |
        sed "s|$program|vimbrel|" >"$dir/help"
    while IFS= read -r line; do
        if [ "${#line}" -gt 80 ]; then
            echo "FAIL the help in $language has a line of ${#line} characters: $line"
            failed=1
        fi
    done <"$dir/help"
done
exit $failed
