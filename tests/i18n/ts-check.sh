#!/usr/bin/env bash
# The committed .ts files are what lupdate makes from the code: every translatable text of the
# program is in them (none missing), none is there that the code no longer has (none
# vanished), each is translated, and lrelease compiles each into a .qm that holds them all.
# The same of the .po files against the desktop entry and the metadata, as xgettext reads them.
#   ts-check.sh <source folder> <lupdate> <lrelease> <language...>
set -euo pipefail
src=$1 lupdate=$2 lrelease=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# (context, source, comment) of every message of a .ts file, one a line; with "unfinished"
# for each one without a translation, or without one for each of its plural forms.
messages() {
    python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
for c in ET.parse(sys.argv[1]).getroot().iter("context"):
    for m in c.iter("message"):
        t = m.find("translation")
        if t is not None and t.get("type") in ("obsolete", "vanished"):
            continue
        key = (c.findtext("name"), m.findtext("source"), m.findtext("comment") or "")
        # A text with plural forms has one translation a form.
        forms = [f.text for f in t.iter("numerusform")] if t is not None else []
        done = t is not None and t.get("type") != "unfinished" and (
            all((f or "").strip() for f in forms) if forms else (t.text or "").strip())
        print(repr(key), "" if done else "unfinished")
PY
}
status=0
for language in "$@"; do
    committed=$src/i18n/vimbrel_$language.ts
    cp "$committed" "$work/$language.ts"
    (cd "$src" && "$lupdate" -silent -I . -locations none control core help sound view widgets -ts "$work/$language.ts")
    messages "$committed" | sort >"$work/committed"
    messages "$work/$language.ts" | sort >"$work/made"
    if ! diff -u "$work/committed" "$work/made" >"$work/diff"; then
        echo "$language: the code's texts and vimbrel_$language.ts differ (- in the file, + from the code):"
        cat "$work/diff"
        status=1
    fi
    if grep -q 'unfinished$' "$work/committed"; then
        echo "$language: untranslated:"
        grep 'unfinished$' "$work/committed"
        status=1
    fi
    # Each message in the compiled file: lrelease counts what it wrote.
    report=$("$lrelease" "$committed" -qm "$work/$language.qm")
    count=$(wc -l <"$work/committed")
    if ! grep -q "Generated $count translation(s) ($count finished and 0 unfinished)" <<<"$report"; then
        echo "$language: the .qm does not hold all $count messages: $report"
        status=1
    fi
done
# msgids of a .po or .pot file, one a line.
msgids() {
    msgcat --no-wrap --sort-output "$1" | sed -n 's/^msgid "\(.\+\)"$/\1/p'
}
cp "$src/packaging/vimbrel.desktop.in" "$work/vimbrel.desktop"
cp "$src/packaging/vimbrel.metainfo.xml.in" "$work/vimbrel.metainfo.xml"
xgettext -o "$work/desktop.pot" "$work/vimbrel.desktop" "$work/vimbrel.metainfo.xml"
# The program's name stays as it is in every language.
msgids "$work/desktop.pot" | grep -vx Vimbrel | sort >"$work/pot-ids"
for language in "$@"; do
    po=$src/i18n/desktop/$language.po
    msgids "$po" | sort >"$work/po-ids"
    if ! diff -u "$work/po-ids" "$work/pot-ids"; then
        echo "$language: the desktop entry's and the metadata's texts and $language.po differ (- in the file, + from the templates)"
        status=1
    fi
    stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1 | grep -v 'header field')
    if [ "$stats" != "$(wc -l <"$work/pot-ids") translated messages." ]; then
        echo "$language.po: $stats"
        status=1
    fi
done
exit $status
