#!/usr/bin/env bash
# Brings every translation up to the program's texts: each i18n/vimbrel_*.ts from the code
# (lupdate), each i18n/*.po from the desktop entry, the metadata and the installer's texts
# (msgmerge). New or changed texts come in untranslated, for a translator to fill in; the
# `translations` test fails until none is left. With a language code, adds that language first:
#   i18n/update.sh           after changing a text of the program
#   i18n/update.sh es        to start a Spanish translation (pt_BR for Brazil's Portuguese)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ $# -gt 0 ]; then
    language=$1
    [[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "update.sh: \"$language\" is no language code such as es or pt_BR" >&2; exit 2; }
    if ! grep -qx "$language" i18n/LINGUAS; then echo "$language" >>i18n/LINGUAS; fi
fi
# The templates' texts, as the build merges them back.
cp packaging/vimbrel.desktop.in "$work/vimbrel.desktop"
cp packaging/vimbrel.metainfo.xml.in "$work/vimbrel.metainfo.xml"
xgettext --add-comments --no-location -o "$work/entry.pot" "$work/vimbrel.desktop" \
    "$work/vimbrel.metainfo.xml"
# The program's name stays as it is in every language.
msgcat --use-first "$work/entry.pot" packaging/windows-installer.pot |
    msggrep --invert-match --msgid --regexp='^Vimbrel$' |
    sed '/^"POT-Creation-Date: /d; /^"Report-Msgid-Bugs-To: /d' >"$work/desktop.pot"
for language in $(grep -v '^#' i18n/LINGUAS); do
    "$lupdate" -silent -I . -locations none -no-obsolete -target-language "$language" \
        control core help sound view widgets -ts "i18n/vimbrel_$language.ts"
    po=i18n/$language.po
    if [ -f "$po" ]; then
        msgmerge --quiet --no-wrap --no-fuzzy-matching --backup=none -U "$po" "$work/desktop.pot"
    else
        # Its header, with the plural rule gettext knows for the language; then the texts.
        plural=$(msginit --no-translator --no-wrap --locale="$language" -i "$work/desktop.pot" -o - 2>/dev/null |
            grep '^"Plural-Forms:' || echo '"Plural-Forms: nplurals=2; plural=(n != 1);\n"')
        {
            echo "# $language translation of Vimbrel's desktop entry, metadata and installer."
            echo "# The program's name, Vimbrel, stays as it is."
            echo 'msgid ""'
            echo 'msgstr ""'
            echo '"Project-Id-Version: Vimbrel\n"'
            echo "\"Language: $language\\n\""
            echo '"MIME-Version: 1.0\n"'
            echo '"Content-Type: text/plain; charset=UTF-8\n"'
            echo '"Content-Transfer-Encoding: 8bit\n"'
            echo '"X-Installer-Language: NAME\n"'
            echo "$plural"
            echo
            msgcat --no-wrap "$work/desktop.pot" | sed '1,/^$/d'
        } >"$po"
        echo "update.sh: made $po; put NSIS's name of the language in its X-Installer-Language"
    fi
done
