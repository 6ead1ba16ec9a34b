#!/usr/bin/env bash
# The committed .ts files are what lupdate makes from the code: every translatable text of the
# program is in them (none missing), none is there that the code no longer has (none
# vanished), each is translated, and lrelease compiles each into a .qm that holds them all.
# The same of the .po files against the desktop entry, the metadata and the installer's texts.
# Each file is of its own language: its header names it, its plural forms are as many as the
# .po's rule counts, and most of its texts are not another language's (a file copied from one).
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
    msgcat --no-wrap --sort-output "$1" | python3 -c '
import re, sys
for i in re.findall(r"^msgid((?:\s*\".*\")+)", sys.stdin.read(), re.M):
    if i.strip() != "\"\"" or "\n" in i.strip():
        print("".join(re.findall(r"\"(.*)\"", i)))'
}
cp "$src/packaging/vimbrel.desktop.in" "$work/vimbrel.desktop"
cp "$src/packaging/vimbrel.metainfo.xml.in" "$work/vimbrel.metainfo.xml"
xgettext -o "$work/entry.pot" "$work/vimbrel.desktop" "$work/vimbrel.metainfo.xml"
msgcat -o "$work/desktop.pot" "$work/entry.pot" "$src/packaging/windows-installer.pot"
# The program's name stays as it is in every language.
msgids "$work/desktop.pot" | grep -vx Vimbrel | sort >"$work/pot-ids"
for language in "$@"; do
    po=$src/i18n/$language.po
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
# The header's language, the plural forms and the texts another language's file has.
python3 - "$src" "$@" <<'PY' || status=1
import re, sys, xml.etree.ElementTree as ET
src, languages = sys.argv[1], sys.argv[2:]

def ts(language):
    root = ET.parse(f"{src}/i18n/vimbrel_{language}.ts").getroot()
    texts = {}
    for c in root.iter("context"):
        for m in c.iter("message"):
            t = m.find("translation")
            forms = [f.text or "" for f in t.iter("numerusform")]
            key = (c.findtext("name"), m.findtext("source"), m.findtext("comment"))
            texts[key] = forms if m.get("numerus") == "yes" else (t.text or "")
    return root.get("language"), texts

def po(language):
    text = open(f"{src}/i18n/{language}.po", encoding="utf-8").read()
    pairs = re.findall(r'^msgid((?:\s*".*")+)\s*^msgstr((?:\s*".*")+)', text, re.M)
    joined = lambda s: "".join(re.findall(r'"(.*)"', s))
    entries = {joined(i): joined(s) for i, s in pairs}
    return entries.pop(""), entries

failed = False
def fail(why):
    global failed
    print(why)
    failed = True

files = {l: (ts(l), po(l)) for l in languages}
for language, ((named, texts), (header, entries)) in files.items():
    if named != language:
        fail(f"vimbrel_{language}.ts: its language is {named!r}, not {language!r}")
    said = re.search(r"Language: *([\w@]+)\\n", header)
    if not said or said.group(1) != language:
        fail(f"{language}.po: its header's Language is {said and said.group(1)!r}, not {language!r}")
    plurals = re.search(r"nplurals *= *(\d+)", header)
    if not plurals:
        fail(f"{language}.po: no Plural-Forms in its header")
    else:
        for key, forms in texts.items():
            if isinstance(forms, list) and len(forms) != int(plurals.group(1)):
                fail(f"vimbrel_{language}.ts: {key[1]!r} has {len(forms)} plural forms, "
                     f"the language {plurals.group(1)} ({language}.po's Plural-Forms)")
    for other in languages:
        if other == language:
            continue
        (_, their), (_, their_entries) = files[other]
        for what, mine, theirs in (("vimbrel_%s.ts", texts, their), ("%s.po", entries, their_entries)):
            same = [k for k, v in mine.items() if v and v == theirs.get(k) and v != (k[1] if isinstance(k, tuple) else k)]
            if 2 * len(same) > len(mine):
                fail(f"{what % language}: {len(same)} of its {len(mine)} texts are as "
                     f"{what % other} has them: translate them")
sys.exit(1 if failed else 0)
PY
exit $status
