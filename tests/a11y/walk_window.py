#!/usr/bin/env python3
"""Reads the running window through the accessibility bus, as a screen reader does: the channel
table's shape, names and roles, then the keyboard moving through the grid and what the focused
cell says. Prints one "ok: ..." or "FAIL: ..." line per check; exits 1 on any failure.
    walk_window.py PID"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid = int(sys.argv[1])
failures = 0


def check(what, ok, detail=""):
    global failures
    print(("ok: " if ok else "FAIL: ") + what + ("" if ok else "  [" + detail + "]"), flush=True)
    if not ok:
        failures += 1


def find_app(timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                    return app
            except GLib.Error:
                pass
        time.sleep(0.2)
    return None


def find(node, pred, depth=0):
    """The first object under node for which pred holds; tables are not walked into."""
    try:
        if pred(node):
            return node
        if node.get_role() == Atspi.Role.TABLE or depth > 30:
            return None
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                hit = find(child, pred, depth + 1)
                if hit is not None:
                    return hit
    except GLib.Error:
        return None
    return None


focused = []


def on_focus(event):
    if event.detail1 == 1:
        try:
            focused.append((event.source.get_name(), event.source.get_role()))
        except GLib.Error:
            pass


listener = Atspi.EventListener.new(on_focus)
listener.register("object:state-changed:focused")


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def key(*keys):
    """Keys as xdotool names them, to the window with the keyboard focus."""
    for k in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)
        pump(0.15)


def focus_after(*keys, want=None, timeout=5.0):
    """The name of the object that has the focus after the keys (the last focus event)."""
    del focused[:]
    key(*keys)
    end = time.time() + timeout
    while time.time() < end:
        pump(0.1)
        if focused and (want is None or focused[-1][0] == want):
            break
    return focused[-1][0] if focused else None


app = find_app()
check("the window is on the accessibility bus", app is not None, "no application with pid %d" % pid)
if app is None:
    sys.exit(1)

table = find(app, lambda n: n.get_role() == Atspi.Role.TABLE)
check("the channel table is found", table is not None)
if table is None:
    sys.exit(1)
check("the table is named Channels", table.get_name() == "Channels", table.get_name())

columns = Atspi.Table.get_n_columns(table)
rows = Atspi.Table.get_n_rows(table)
headers = [Atspi.Table.get_column_header(table, c).get_name() for c in range(columns)]
check("only the shown columns are exposed", headers == ["Tag", "Freq", "Mode", "Pref"],
      repr(headers))
check("640 channel rows", rows == 640, str(rows))
check("column headers have the column-header role",
      all(Atspi.Table.get_column_header(table, c).get_role() == Atspi.Role.TABLE_COLUMN_HEADER
          for c in range(columns)))
check("the table's children are rows x shown columns, headers included",
      table.get_child_count() == (rows + 1) * (columns + 1), str(table.get_child_count()))

row_header = Atspi.Table.get_row_header(table, 0)
check("row headers are named by bank and memory", row_header.get_name() == "Bank 0 - 0",
      row_header.get_name())
check("a row header has the row-header role", row_header.get_role() == Atspi.Role.TABLE_ROW_HEADER,
      str(row_header.get_role()))
check("a row header describes its row",
      row_header.get_description() == "Bank 0 - 0: CALL, 146.52000 MHz, NFM, Pref Off",
      row_header.get_description())
cell = Atspi.Table.get_accessible_at(table, 0, 1)
check("a cell has the table-cell role", cell.get_role() == Atspi.Role.TABLE_CELL,
      str(cell.get_role()))
check("a cell is named by row, column and text", cell.get_name() == "Bank 0 - 0, Freq, 146.52000",
      cell.get_name())
check("a cell describes its row",
      cell.get_description() == "Bank 0 - 0: CALL, 146.52000 MHz, NFM, Pref Off",
      cell.get_description())
last = Atspi.Table.get_accessible_at(table, 300, 0)  # the sample leaves it empty
check("an empty cell says blank", last.get_name().endswith(", Tag, blank"), last.get_name())
check("an empty row says empty", last.get_description().endswith(": empty"),
      last.get_description())

# The keyboard, as a screen reader user moves: the focused cell is announced at each step.
name = focus_after("Right", want="Bank 0 - 0, Freq, 146.52000")
check("Right: the first channel's frequency", name == "Bank 0 - 0, Freq, 146.52000", repr(name))
name = focus_after("Down", want="Bank 0 - 1, Freq, 446.00625")
check("Down: the next channel's frequency", name == "Bank 0 - 1, Freq, 446.00625", repr(name))
name = focus_after("ctrl+Home", want="Bank 0 - 0, Tag, CALL")
check("Ctrl+Home: the first channel's tag", name == "Bank 0 - 0, Tag, CALL", repr(name))
name = focus_after("Down", "Right", want="Bank 0 - 1, Freq, 446.00625")
check("Down, Right: back on the second frequency", name == "Bank 0 - 1, Freq, 446.00625",
      repr(name))

# Choosing rows without the mouse: Shift+Space the current row, Shift+Down one more.
key("shift+space")
pump(0.5)
selected = list(Atspi.Table.get_selected_rows(table))
check("Shift+Space chooses the current row", selected == [1], repr(selected))
key("shift+Down")
pump(0.5)
selected = list(Atspi.Table.get_selected_rows(table))
check("Shift+Down extends the row block", selected == [1, 2], repr(selected))

sys.exit(1 if failures else 0)
