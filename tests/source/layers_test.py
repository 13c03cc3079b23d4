#!/usr/bin/env python3
"""The folders of src/ in their layers, each including only what lies below it: the core (base,
image, grid, document), the Qt edge without widgets (qtcore), the window's seams (workspace),
the features, and the two front ends (shell, the window; cli, the de120 tool). A feature uses
another feature only where FEATURE_USES says so. And no header includes itself through others.
A planted wrong-way include, an undeclared use and a circle must each be found, or the check
proves nothing.
    layers_test.py SOURCE_DIR"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from source_scan import source_files, strip_comments  # noqa: E402

# Lowest first: a folder may include its own files and those of any folder in an earlier layer.
LAYERS = [
    ["base"],
    ["image"],
    ["grid"],
    ["document"],
    ["qtcore"],
    ["workspace"],
    ["bandmap", "check", "compare", "editor", "files", "printing", "settings", "tables", "transfer"],
    ["shell", "cli"],
]

# Which features each feature may use. The grid view and its editing (editor) are used by the
# features that show or change channels; the files (images, CSV, backups) by those that read or
# keep them; comparing images by the check and the transfers; the check by the band map, the
# table import and the transfers (the write preview).
FEATURE_USES = {
    "editor": set(),
    "settings": set(),
    "files": {"editor"},
    "printing": {"files"},
    "compare": {"editor", "files", "settings"},
    "check": {"compare", "editor", "files", "settings"},
    "bandmap": {"check", "editor", "settings"},
    "tables": {"check", "editor", "files"},
    "transfer": {"check", "compare", "files"},
}

# Circles of use among the files' units (a header with the source of its name, a "_platform.h"
# header with the piece it splits by platform) that the code has today, each to be undone; any
# other circle fails. The CSV layouts read each other's lines; the clone protocol and its texts
# share their types.
KNOWN_CIRCLES = [
    ["files/chirp_csv", "files/csv_format"],
    ["transfer/clone_protocol", "transfer/transfer_texts"],
]

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


def layer_of(folder):
    for rank, folders in enumerate(LAYERS):
        if folder in folders:
            return rank
    return None


def includes(src):
    """{file: [(line, included file as written)]} for every source file under src."""
    found = {}
    for rel in source_files(src):
        rel = rel.replace(os.sep, "/")
        with open(os.path.join(src, rel), encoding="utf-8", errors="replace") as f:
            code = strip_comments(f.read())
        found[rel] = [(code.count("\n", 0, m.start()) + 1, m.group(1)) for m in INCLUDE.finditer(code)]
    return found


def resolve(src, rel, written):
    """The source file an include names, relative to src, or None for one outside src."""
    for candidate in (written, os.path.join(os.path.dirname(rel), written)):
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if os.path.isfile(os.path.join(src, candidate)):
            return candidate
    return None


def layer_faults(src, graph):
    faults = []
    for rel, incs in graph.items():
        folder = rel.split("/")[0]
        own = layer_of(folder)
        if own is None:
            faults.append(f"{rel}: the folder {folder} has no layer in LAYERS")
            continue
        for line, written in incs:
            target = resolve(src, rel, written)
            if target is None or "/" not in target:
                continue
            other = target.split("/")[0]
            if other == folder:
                continue
            rank = layer_of(other)
            if rank is None:
                faults.append(f"{rel}:{line}: includes {written}, of a folder with no layer")
            elif rank > own:
                faults.append(f"{rel}:{line}: includes {written}, a layer above {folder}")
            elif rank == own and other not in FEATURE_USES.get(folder, set()):
                faults.append(f"{rel}:{line}: includes {written}; {folder} may not use {other}")
    return faults


def unit_of(rel):
    """The unit a file belongs to: its name without the ending (and without "_platform")."""
    base = rel.rsplit(".", 1)[0]
    return base[: -len("_platform")] if base.endswith("_platform") else base


def circles(src, graph, unit=lambda rel: rel):
    """Each circle of includes among src's files, or among the units unit() makes of them, as
    the members in it (Tarjan's strongly connected components)."""
    edges = {}
    for rel, incs in graph.items():
        mine = unit(rel)
        targets = edges.setdefault(mine, set())
        for _, w in incs:
            t = resolve(src, rel, w)
            if t and unit(t) != mine:
                targets.add(unit(t))
    edges = {k: sorted(v) for k, v in edges.items()}
    index, low, stack, on, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        work = [(v, iter(edges.get(v, [])))]
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        while work:
            node, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(edges.get(w, []))))
                    advanced = True
                    break
                if w in on:
                    low[node] = min(low[node], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    component.append(w)
                    if w == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def faults(src, known=()):
    graph = includes(src)
    found = layer_faults(src, graph)
    found += ["an include circle: " + " -> ".join(c) for c in circles(src, graph)]
    found += ["a circle of use: " + " -> ".join(c)
              for c in circles(src, graph, unit_of) if c not in known]
    return found


def planted_faults_found():
    plants = {
        "grid/a.h": '#include "document/d.h"\n',  # the core's grid reaching up to the document
        "document/d.h": '// #include "shell/s.h" in a comment is no include\n',
        "printing/p.cpp": '#include "transfer/t.h"\n',  # a use not declared
        "transfer/t.h": '#include "transfer/u.h"\n',
        "transfer/u.h": '#include "t.h"\n',  # a circle, through a folder-relative include
        "shell/s.h": '#include "transfer/t.h"\n',  # allowed
        "files/a.cpp": '#include "files/a.h"\n#include "files/b.h"\n',
        "files/a.h": "",
        "files/b.cpp": '#include "files/b.h"\n#include "files/a.h"\n',  # a and b use each other
        "files/b.h": "",
        "files/c_platform.h": '#include "files/c.h"\n',  # one piece, split by platform
        "files/c.cpp": '#include "files/c_platform.h"\n',
        "files/c.h": "",
    }
    with tempfile.TemporaryDirectory() as tmp:
        for name, text in plants.items():
            os.makedirs(os.path.join(tmp, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(tmp, name), "w", encoding="utf-8") as f:
                f.write(text)
        got = faults(tmp)
    expected = [
        lambda g: g.startswith("grid/a.h:1: includes document/d.h, a layer above grid"),
        lambda g: g.startswith("printing/p.cpp:1: includes transfer/t.h; printing may not use transfer"),
        lambda g: g == "an include circle: transfer/t.h -> transfer/u.h",
        lambda g: g == "a circle of use: transfer/t -> transfer/u",
        lambda g: g == "a circle of use: files/a -> files/b",
    ]
    return len(got) == len(expected) and all(any(e(g) for g in got) for e in expected), got


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")
    ok, got = planted_faults_found()
    if not ok:
        print("FAIL: the check did not find exactly the planted faults:", *got, sep="\n  ")
        return 1
    found = faults(src, KNOWN_CIRCLES)
    gone = [c for c in KNOWN_CIRCLES if c not in circles(src, includes(src), unit_of)]
    found += ["a known circle is gone (take it off KNOWN_CIRCLES): " + " -> ".join(c) for c in gone]
    for f in found:
        print("FAIL:", f)
    if found:
        return 1
    print(f"layers: {len(includes(src))} files, every include downwards or declared, no circle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
