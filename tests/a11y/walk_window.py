#!/usr/bin/env python3
"""Reads the running window through the accessibility bus, as a screen reader does: the channel
table's shape, names and roles, then the keyboard moving through the grid and what the focused
cell says. Prints one "ok: ..." or "FAIL: ..." line per check; exits 1 on any failure.
Then the work of a screen reader user: open a file, find a channel, change its frequency, save,
read the receiver, each step announced.
    walk_window.py PID IMAGE_TO_OPEN MAIN_WINDOW_ID"""
import re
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

# Everything else a screen reader is told: names that change (the status line), values (the
# progress bar), objects shown (the announcer's notifications), windows that open. Orca speaks
# of an object without the focus only its progress-bar values and notifications shown.
told = []
progress_bars = []


def on_event(event):
    try:
        src = event.source
        told.append((event.type, src.get_name(), src.get_role(), src.get_description(),
                     event.detail1))
        if src.get_role() == Atspi.Role.PROGRESS_BAR and "value" in event.type:
            # Asked while the bar is there: it goes when the transfer ends.
            size = src.get_size()
            progress_bars.append((src.get_current_value(), in_status_bar(src),
                                  size.x > 0 and size.y > 0))
    except GLib.Error:
        pass


other = Atspi.EventListener.new(on_event)
for kind in ("object:property-change:accessible-name", "object:property-change:accessible-value",
             "object:value-changed", "object:state-changed:showing", "window:activate",
             "window:create"):
    other.register(kind)


def notifications():
    """The texts of the notifications shown since told was last emptied."""
    return [t[1] for t in told if t[0] == "object:state-changed:showing"
            and t[2] == Atspi.Role.NOTIFICATION and t[4] == 1]


def in_status_bar(node):
    try:
        node = node.get_parent()
        while node is not None:
            if node.get_role() == Atspi.Role.STATUS_BAR:
                return True
            node = node.get_parent()
    except GLib.Error:
        pass
    return False


def find_all(node, pred, found=None, depth=0):
    """Every object under node for which pred holds, in the tree's order; tables not walked into."""
    found = [] if found is None else found
    try:
        if pred(node):
            found.append(node)
        elif node.get_role() != Atspi.Role.TABLE and depth <= 30:
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is not None:
                    find_all(child, pred, found, depth + 1)
    except GLib.Error:
        pass
    return found


def page_tabs():
    """The open images' tabs, in their order (the tab bar's scroll buttons left out)."""
    bar = find(app, lambda n: n.get_role() == Atspi.Role.PAGE_TAB_LIST)
    if bar is None:
        return []
    tabs = [bar.get_child_at_index(i) for i in range(bar.get_child_count())]
    return [t for t in tabs if t is not None and t.get_role() == Atspi.Role.PAGE_TAB]


def tab_names():
    return [t.get_name() for t in page_tabs()]


def shown_table():
    """The table of the tab shown: each open image has its own, the others' are not showing."""
    shown = find_all(app, lambda n: n.get_role() == Atspi.Role.TABLE
                     and n.get_state_set().contains(Atspi.StateType.SHOWING))
    return shown[0] if len(shown) == 1 else None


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

status = find(app, lambda n: n.get_description() == "Status line")
check("the status line is the window's status bar",
      status is not None and status.get_role() == Atspi.Role.STATUS_BAR,
      str(status.get_role()) if status else "no status line")
announcer = find(app, lambda n: n.get_role() == Atspi.Role.NOTIFICATION)
check("the window has a notification to announce through", announcer is not None)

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

key("Escape")

# ---- A screen reader user's work, each step announced.
image = sys.argv[2]


def wait_focus(pred, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        pump(0.1)
        for name, role in reversed(focused):
            if pred(name, role):
                return name
    return None


def said(kind, pred, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        pump(0.1)
        for t in told:
            if t[0].startswith(kind) and pred(t):
                return t
    return None


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)
    pump(0.3)


def refocus():
    """Gives the main window the keyboard focus back after a dialog closed, as a window manager
    does (this X server has none)."""
    pump(0.5)
    subprocess.run(["xdotool", "windowfocus", "--sync", sys.argv[3]], check=False)
    pump(0.3)


def frame_name():
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child.get_role() == Atspi.Role.FRAME:
            return child.get_name()
    return ""


# Open: Ctrl+O, the file's path typed into the dialog's name box, Enter.
del focused[:]
key("ctrl+o")
name = wait_focus(lambda n, r: r in (Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.COMBO_BOX))
check("Ctrl+O puts the focus in the open dialog's file name box", name is not None)
type_text(image)
del focused[:]
key("Return")
refocus()
name = wait_focus(lambda n, r: n.startswith("Bank "))
check("the opened file is named in the window title", frame_name().endswith(image), frame_name())
check("and the grid's current cell is announced",
      name is not None and re.match(r"^Bank \d+ - \d+, (Tag|Freq|Mode|Pref), ", name) is not None,
      repr(focused))
# The opened image has a tab of its own beside the one the window started with.
check("the open images are tabs named by their files",
      tab_names() == ["start.120", "radio.120"], repr(tab_names()))
first_table = table
table = shown_table()
check("the opened image's own table is the one shown",
      table is not None and table is not first_table and table.get_name() == "Channels",
      repr(tab_names()))
if table is None:
    sys.exit(1)

# Find: Ctrl+F, the tag typed, Enter; Escape back to the grid on the channel found.
del focused[:]
key("ctrl+f")
name = wait_focus(lambda n, r: n == "Find")
check("Ctrl+F: the focus in the box named Find", name == "Find", repr(focused))
del told[:]
del focused[:]
type_text("WX1")
check("typing in the box leaves the focus there", focused == [], repr(focused))
key("Return")
count = said("object:property-change:accessible-name",
             lambda t: t[2] == Atspi.Role.LABEL and (t[1] or "").startswith("1 of "))
check("the number of matches is shown", count is not None and count[1].startswith("1 of 1"),
      repr(count))
match = said("object:property-change:accessible-name",
             lambda t: t[2] == Atspi.Role.TEXT and (t[1] or "").startswith("Find, 1 of 1"))
check("the focused box announces the match and its channel",
      match is not None and match[1] == "Find, 1 of 1 - tags, Bank 0 - 2: WX1, 162.40075 MHz, NFM, Pref Off",
      repr(match))
del focused[:]
key("Escape")
name = wait_focus(lambda n, r: n.startswith("Bank "))
check("Escape: back on the channel found", name == "Bank 0 - 2, Tag, WX1", repr(focused))

# Change its frequency: Right, Enter opens the editor, the new value, Enter.
name = focus_after("Right", want="Bank 0 - 2, Freq, 162.40075")
check("Right: the channel's frequency", name == "Bank 0 - 2, Freq, 162.40075", repr(name))
del focused[:]
key("Return")
name = wait_focus(lambda n, r: n == "Bank 0 - 2, Freq")
check("Enter: the editor named by its cell", name == "Bank 0 - 2, Freq", repr(focused))
key("ctrl+a")
type_text("162.55")
del focused[:]
key("Return")
# Enter keeps typing in the next row's cell, as the editor does.
name = wait_focus(lambda n, r: n == "Bank 0 - 3, Freq")
check("Enter: on to the next channel's frequency", name == "Bank 0 - 3, Freq", repr(focused))
changed = Atspi.Table.get_accessible_at(table, 2, 1).get_name()
check("the cell says its new frequency", changed == "Bank 0 - 2, Freq, 162.55000", changed)


# Save: Ctrl+S; the file on disk changes, the title says it is saved.
before = open(image, "rb").read()
del told[:]
key("ctrl+s")
end = time.time() + 10
while time.time() < end and open(image, "rb").read() == before:
    pump(0.2)
check("Ctrl+S saves the file", open(image, "rb").read() != before)
title = said("object:property-change:accessible-name", lambda t: t[2] == Atspi.Role.FRAME)
check("the saved state is announced as the window's new title",
      title is not None and not title[1].startswith("*") and title[1].endswith(image), repr(told))
saved = "Saved to %s." % image.rsplit("/", 1)[-1]
said("object:state-changed:showing", lambda t: t[2] == Atspi.Role.NOTIFICATION and t[4] == 1)
check("the save is announced once in a notification", notifications() == [saved],
      repr(notifications()))

# Read the receiver: Alt+T, R; the instructions box reads its text; Enter starts; the progress
# and the end are announced.
del focused[:]
del told[:]
key("alt+t")
name = wait_focus(lambda n, r: r == Atspi.Role.MENU_ITEM)
check("Alt+T opens the Transfer menu on an entry", name is not None, repr(focused))
del focused[:]
key("r")
name = wait_focus(lambda n, r: r == Atspi.Role.PUSH_BUTTON)
check("R: the read instructions box, its button focused", name == "OK", repr(focused))
dialog = find(app, lambda n: n.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT))
check("the box reads its text", dialog is not None and "VR-120" in dialog.get_description(),
      dialog.get_description() if dialog else "no dialog")
del told[:]
del progress_bars[:]
key("Return")
progress = said("object:", lambda t: t[2] == Atspi.Role.PROGRESS_BAR, timeout=30)
check("the read's progress is announced", progress is not None, repr(told[-5:]))
done = said("object:property-change:accessible-name",
            lambda t: t[3] == "Status line" and t[1] == "Read from VR-120 complete.", timeout=90)
check("the read's end is announced on the status line",
      done is not None and done[1] == "Read from VR-120 complete.", repr(told[-5:]))
said("object:state-changed:showing", lambda t: t[2] == Atspi.Role.NOTIFICATION and t[4] == 1)
pump(0.5)
check("the read's end is announced once in a notification, its progress not",
      notifications() == ["Read from VR-120 complete."], repr(notifications()))
values = [v for v, _, _ in progress_bars]
check("the progress bar sends its values as they grow",
      len(values) > 2 and values == sorted(values) and values[-1] > values[0], repr(values))
check("the progress bar is shown, outside the status bar (Orca is silent on progress bars "
      "without a size or in a status bar)",
      progress_bars and all(shown and not inside for _, inside, shown in progress_bars),
      repr(progress_bars[:3]))
end = time.time() + 90
while time.time() < end:
    pump(0.5)
    names = tab_names()
    if len(names) == 3:
        table = shown_table()
    if table and Atspi.Table.get_accessible_at(table, 2, 1).get_name() == "Bank 0 - 2, Freq, 162.40075":
        break
pump(1.0)
refocus()
check("the image read fills a tab of its own", len(tab_names()) == 3, repr(tab_names()))
check("the channels read from the receiver are shown",
      Atspi.Table.get_accessible_at(table, 2, 1).get_name() == "Bank 0 - 2, Freq, 162.40075",
      Atspi.Table.get_accessible_at(table, 2, 1).get_name())

sys.exit(1 if failures else 0)
