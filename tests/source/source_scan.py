"""Reading the program's sources for the rules the compiler cannot check: C++ text without its
comments, string literals, include lines."""

import os
import re

SOURCE_SUFFIXES = (".h", ".cpp")


def source_files(root):
    """Every .h and .cpp under root, as paths relative to root, sorted."""
    found = []
    for folder, _, names in os.walk(root):
        for name in names:
            if name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(found)


def strip_comments(text):
    """The text with // and /* */ comments blanked (line breaks kept, so line numbers hold);
    string and character literals are left whole, raw strings included."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(text[i:j])
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i : j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def string_literals(code):
    """(line number, text) of each ordinary string literal in comment-free code."""
    for m in STRING.finditer(code):
        yield code.count("\n", 0, m.start()) + 1, m.group(1)
