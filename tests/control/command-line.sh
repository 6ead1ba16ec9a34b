#!/usr/bin/env bash
# The command line, with no display at all: --help and --version print on standard output in
# the desktop's language and end with status 0, the help no wider than a terminal; a word that
# is no option ends with status 2 and names it, in that language, pointing at --help; the
# toolkit's own options reach the toolkit (which here is asked for a platform it lacks, and
# says so with status 1).
#   command-line.sh linux|windows VERSION PROGRAM [ITS FIRST WORDS...]
# windows: the program runs under Wine (PROGRAM is the emulator), which takes the language from
# LC_ALL alone and hands back both streams as one.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
os=$1 version=$2
shift 2
program=("$@")
export LC_ALL=C.UTF-8 # the script's own: it counts characters, not bytes
vimbrel_private_folder
dir=$vimbrel_tmp
failed=0
# A text of the program in a language, as its .ts file words it.
words() { python3 "$(dirname "$0")/../i18n/translation.py" "$1" vimbrel::CommandLine "${@:2}"; }
helpLine='Print this help and exit.' versionLine="Print the program's version and exit."
unknown='vimbrel: "%1" is not an option of this program; "vimbrel --help" lists them.'
run() {
    local language=$1
    shift
    # shellcheck disable=SC2086 # the language settings are words of NAME=value
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        -u LANG $language "${program[@]}" "$@" </dev/null
}
# case <arguments> <language settings> <status> <words expected, each on its own line>
# Status 0 speaks on standard output only, any other status on standard error only.
case_() {
    local arguments=$1 language=$2 expected=$3 words=$4 status=0
    # shellcheck disable=SC2086 # the arguments are words
    run "$language" $arguments >"$dir/out" 2>"$dir/err" || status=$?
    local said=$dir/out silent=$dir/err
    [ "$expected" -eq 0 ] || [ "$os" = windows ] || { said=$dir/err silent=$dir/out; }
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

case_ --help "LC_ALL=C.UTF-8" 0 "Usage: 
[options]
-h, --help
Print this help and exit.
-v, --version
Print the program's version and exit.
Qt's own options work too, such as -style Fusion and -reverse."
# "Aufruf:" and "[Optionen]" are the toolkit's own words, from its translation.
case_ -h "LC_ALL=de_DE.UTF-8" 0 "Aufruf: 
[Optionen]
$(words de "$helpLine")
$(words de "$versionLine")"
case_ -help "LC_ALL=fr_FR.UTF-8" 0 "Utilisation : 
[options]
$(words fr "$helpLine")
$(words fr "$versionLine")"
case_ --version "LC_ALL=C.UTF-8" 0 "Vimbrel $version"
case_ -v "LC_ALL=de_DE.UTF-8" 0 "Vimbrel $version"
case_ "--version -reverse" "LC_ALL=fr_FR.UTF-8" 0 "Vimbrel $version"
case_ --bogus "LC_ALL=C.UTF-8" 2 "vimbrel: \"--bogus\" is not an option of this program; \"vimbrel --help\" lists them."
case_ --bogus=1 "LC_ALL=de_DE.UTF-8" 2 "$(words de "$unknown" --bogus)"
case_ -x "LC_ALL=fr_FR.UTF-8" 2 "$(words fr "$unknown" -x)"
case_ "--help --bogus" "LC_ALL=C.UTF-8" 2 "\"--bogus\" is not an option"
case_ ball.txt "LC_ALL=C.UTF-8" 2 "vimbrel: \"ball.txt\" is not an option of this program; \"vimbrel --help\" lists them."
case_ -platform "LC_ALL=C.UTF-8" 2 "-platform
\"vimbrel --help\" lists the options."

# The language's other variables, which Wine does not read: LANGUAGE comes first, then
# LC_ALL, LC_MESSAGES and LANG.
if [ "$os" = linux ]; then
    case_ --help "LANGUAGE=de:en LANG=fr_FR.UTF-8" 0 "$(words de "$helpLine")"
    case_ --help "LANGUAGE=en:de LANG=de_DE.UTF-8" 0 "$helpLine"
    case_ --help "LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8" 0 "$(words fr "$helpLine")"
    case_ --help "LC_MESSAGES=de_DE.UTF-8 LANG=fr_FR.UTF-8" 0 "$(words de "$helpLine")"
    case_ --help "LANG=ja_JP.UTF-8" 0 "$helpLine"
    case_ "--help -platform xcb" "LANG=C.UTF-8" 0 "Print this help and exit."
    case_ "--version -hx" "LANG=C.UTF-8" 2 "\"-hx\" is not an option"
    case_ --version=2 "LANGUAGE=de" 2 "--version
$(words de 'vimbrel: %1 "vimbrel --help" lists the options.' '' | sed 's/^vimbrel: *//')"
fi

# Qt's options, in either form, with and without values: the toolkit is reached.
missing="vimbrel: Qt's \"vimbrel-none\" platform plugin is missing"
case_ "-platform vimbrel-none" "LC_ALL=C.UTF-8" 1 "$missing"
case_ "--platform vimbrel-none" "LC_ALL=C.UTF-8" 1 "$missing"
case_ "-style Fusion -stylesheet=none.qss -reverse -widgetcount -qwindowgeometry 100x100+0+0 \
-qwindowtitle T -qwindowicon none.png -session s -platformtheme none -platform vimbrel-none" \
    "LC_ALL=C.UTF-8" 1 "$missing"
case_ "-display :0 -name n -geometry 1x1 -title t -icon i -platform vimbrel-none" \
    "LC_ALL=C.UTF-8" 1 "$missing"

# The help fits a terminal of 80 columns in each language, the program named as "vimbrel".
for language in C $(vimbrel_languages); do
    [ "$language" = C ] || language=$(vimbrel_locale_of "$language")
    run "LC_ALL=${language%.UTF-8}.UTF-8" --help | sed '1s/[^ ]* \[/vimbrel [/' >"$dir/help"
    while IFS= read -r line; do
        if [ "${#line}" -gt 80 ]; then
            echo "FAIL the help in $language has a line of ${#line} characters: $line"
            failed=1
        fi
    done <"$dir/help"
done
exit $failed
