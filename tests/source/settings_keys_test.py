#!/usr/bin/env python3
"""Every setting's stored name is spelled once, in its declaration (src/qtcore/settings_keys.h):
no other source file names a declared key in a string literal, declares a setting of its own or
hands the settings store a literal key. A planted literal must be found, or the check proves
nothing.
    settings_keys_test.py SOURCE_DIR"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from source_scan import source_files, string_literals, strip_comments  # noqa: E402

DECLARATIONS = "qtcore/settings_keys.h"
# The store itself, which files every key under the group "Settings".
STORE = "qtcore/qt_settings_store.cpp"
SETTING_TYPES = r"(?:Text|Flag|Count|Number|NumberedText)Setting"
DECLARED = re.compile(SETTING_TYPES + r'\s+(\w+)\s*\{\s*"([^"]+)"')
# A setting made on the spot, or a store handed a literal key.
OWN_SETTING = re.compile(SETTING_TYPES + r'\s*(?:\w+\s*)?\{\s*"')
LITERAL_KEY = re.compile(
    r'\b(?:settings\w*|store)\s*(?:\(\s*\))?\s*(?:\.|->)\s*(?:get|set|value|setValue)\s*\(\s*'
    r'(?:QStringLiteral\s*\(|QString\s*\(|QLatin1String\s*\(|QString::fromLatin1\s*\()?\s*"')


def declared_keys(src):
    """The declared keys, each with the name of its declaration."""
    with open(os.path.join(src, DECLARATIONS), encoding="utf-8") as f:
        text = strip_comments(f.read())
    return {m.group(2): m.group(1) for m in DECLARED.finditer(text)}


def numbered_prefixes(src):
    with open(os.path.join(src, DECLARATIONS), encoding="utf-8") as f:
        text = strip_comments(f.read())
    return re.findall(r'NumberedTextSetting\s+\w+\s*\{\s*"([^"]+)"', text)


def faults(src):
    keys = declared_keys(src)
    prefixes = numbered_prefixes(src)
    found = []
    if not keys:
        return [f"{DECLARATIONS}: no setting declared"]
    for rel in source_files(src):
        if rel.replace(os.sep, "/") in (DECLARATIONS, STORE):
            continue
        with open(os.path.join(src, rel), encoding="utf-8", errors="replace") as f:
            code = strip_comments(f.read())
        for line, text in string_literals(code):
            if text in keys:
                found.append(f"{rel}:{line}: the key \"{text}\" spelled out; use settings::{keys[text]}")
            for p in prefixes:
                if re.fullmatch(re.escape(p) + r"(\d+|%\d)", text):
                    found.append(f"{rel}:{line}: the key \"{text}\" spelled out; use the numbered setting {p}")
        for pattern, what in ((OWN_SETTING, "a setting declared outside " + DECLARATIONS),
                              (LITERAL_KEY, "a literal key handed to the settings store")):
            for m in pattern.finditer(code):
                found.append(f"{rel}:{code.count(chr(10), 0, m.start()) + 1}: {what}")
    return found


def planted_fault_found(src):
    """A copy of the declarations beside one file that spells a key out must fail."""
    with tempfile.TemporaryDirectory() as tmp:
        os.makedirs(os.path.join(tmp, "qtcore"))
        os.makedirs(os.path.join(tmp, "transfer"))
        with open(os.path.join(src, DECLARATIONS), encoding="utf-8") as f:
            decl = f.read()
        with open(os.path.join(tmp, DECLARATIONS), "w", encoding="utf-8") as f:
            f.write(decl)
        key = next(iter(declared_keys(src)))
        plants = {
            "transfer/a.cpp": f'// "{key}" in a comment is fine\nQString p = s.get(QStringLiteral("{key}"), "1");\n',
            "transfer/b.cpp": 'bool on = workspace.settings().get(QStringLiteral("Fresh"), x);\n',
            "transfer/c.cpp": 'constexpr FlagSetting kFresh{"Fresh", false};\n',
        }
        for name, text in plants.items():
            with open(os.path.join(tmp, name), "w", encoding="utf-8") as f:
                f.write(text)
        got = faults(tmp)
        missing = [name for name in plants if not any(g.startswith(name + ":") for g in got)]
        comment_flagged = [g for g in got if g.startswith("transfer/a.cpp:1:")]
        return not missing and not comment_flagged, got


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")
    ok, got = planted_fault_found(src)
    if not ok:
        print("FAIL: the check did not find the planted keys exactly:", *got, sep="\n  ")
        return 1
    found = faults(src)
    for f in found:
        print("FAIL:", f)
    if found:
        return 1
    print(f"settings keys: {len(declared_keys(src))} declared once, none spelled elsewhere")
    return 0


if __name__ == "__main__":
    sys.exit(main())
