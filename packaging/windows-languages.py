#!/usr/bin/env python3
"""The installer's languages for NSIS: English first (for any other display language), then
each .po's, with the installer's own texts in each.
    windows-languages.py OUT.nsh windows-installer.pot LANGUAGE.po...
"""
import os
import re
import sys

NSIS_LANGUAGES = "/usr/share/nsis/Contrib/Language files"

NAMES = {"Vimbrel is already installed.\n\nDo you want to uninstall the old version before "
         "installing the new one?": "VimbrelAlreadyInstalled",
         "Uninstall failed.": "VimbrelUninstallFailed",
         "Start Vimbrel": "VimbrelStart"}


def entries(path):
    """(msgid, msgstr) of a .po or .pot file, the header's as ("", header)."""
    text = open(path, encoding="utf-8").read()
    quoted = r'((?:\s*"(?:[^"\\]|\\.)*")+)'
    unescape = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    def joined(s):
        return re.sub(r'\\(.)', lambda m: unescape.get(m.group(1), m.group(1)),
                      "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', s)))
    return [(joined(i), joined(s))
            for i, s in re.findall(r'^msgid' + quoted + r'\s*^msgstr' + quoted, text, re.M)]


def nsis(text):
    """A string as NSIS writes it between double quotes."""
    return text.replace("$", "$$").replace('"', '$\\"').replace("\n", "$\\n")


out, pot, *pos = sys.argv[1:]
english = [i for i, _ in entries(pot) if i]
languages = ["English"]
strings = [(NAMES[i], "ENGLISH", i) for i in english]
for po in pos:
    found = dict(entries(po))
    header = re.search(r"^X-Installer-Language: *(\w+)$", found.get("", ""), re.M)
    if not header:
        sys.exit(f"{po}: no X-Installer-Language header field names NSIS's language")
    nlf = os.path.join(NSIS_LANGUAGES, header.group(1) + ".nlf")
    if os.path.isdir(NSIS_LANGUAGES) and not os.path.exists(nlf):
        sys.exit(f"{po}: NSIS has no language {header.group(1)!r} (its names are the files of "
                 f"{NSIS_LANGUAGES})")
    languages.append(header.group(1))
    for text in english:
        if not found.get(text):
            sys.exit(f"{po}: the installer's text {text!r} is not translated")
        strings.append((NAMES[text], header.group(1).upper(), found[text]))
with open(out, "w", encoding="utf-8-sig") as f:  # the byte-order mark tells makensis UTF-8
    f.write("; Made from packaging/windows-installer.pot and i18n/*.po by windows-languages.py.\n")
    f.writelines(f'!insertmacro MUI_LANGUAGE "{language}"\n' for language in languages)
    for name, language, text in strings:
        f.write(f'LangString {name} ${{LANG_{language}}} "{nsis(text)}"\n')
