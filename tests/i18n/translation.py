#!/usr/bin/env python3
"""A text of the program as a language's .ts file words it, its arguments put in, for the
scripts' tests to expect a language's words from its file:
    translation.py LANGUAGE CONTEXT SOURCE [ARGUMENT...]
LANGUAGE en gives the source. Fails where the file has no translation of it.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

language, context, source, *arguments = sys.argv[1:]
text = source
if language != "en":
    ts = os.path.join(os.path.dirname(__file__), "..", "..", "i18n", f"vimbrel_{language}.ts")
    text = None
    for c in ET.parse(ts).getroot().iter("context"):
        if c.findtext("name") == context:
            for m in c.iter("message"):
                if m.findtext("source") == source and m.find("comment") is None:
                    text = m.findtext("translation")
    if not text:
        sys.exit(f"translation.py: vimbrel_{language}.ts has no {context} {source!r}")
# %1, %2... in one pass, as the program puts them in.
print(re.sub(r"%(\d)", lambda m: arguments[int(m.group(1)) - 1]
             if int(m.group(1)) <= len(arguments) else m.group(0), text))
